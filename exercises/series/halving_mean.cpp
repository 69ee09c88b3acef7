#include "exercises.h"

namespace exercitii {

void halving_mean(Console& /*con*/) {}

}  // namespace exercitii
