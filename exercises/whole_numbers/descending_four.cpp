#include "exercises.h"

namespace exercitii {

void descending_four(Console& /*con*/) {}

}  // namespace exercitii
