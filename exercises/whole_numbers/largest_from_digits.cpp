#include "exercises.h"

namespace exercitii {

void largest_from_digits(Console& /*con*/) {}

}  // namespace exercitii
