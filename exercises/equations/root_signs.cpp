#include "exercises.h"

namespace exercitii {

void root_signs(Console& /*con*/) {}

}  // namespace exercitii
