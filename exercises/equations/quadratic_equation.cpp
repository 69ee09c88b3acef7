#include "exercises.h"

namespace exercitii {

void quadratic_equation(Console& /*con*/) {}

}  // namespace exercitii
