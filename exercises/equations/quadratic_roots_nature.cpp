#include "exercises.h"

namespace exercitii {

void quadratic_roots_nature(Console& /*con*/) {}

}  // namespace exercitii
