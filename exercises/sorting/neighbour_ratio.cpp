#include "exercises.h"

namespace exercitii {

void neighbour_ratio(Console& /*con*/) {}

}  // namespace exercitii
