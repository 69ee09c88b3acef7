#include "exercises.h"

namespace exercitii {

void circle(Console& /*con*/) {}

void first_degree_equation(Console& /*con*/) {}

}  // namespace exercitii
