#include "exercises.h"

namespace exercitii {

void sums_of_two_squares(Console& /*con*/) {}

}  // namespace exercitii
