#include "exercises.h"

namespace exercitii {

void triangle_sides(Console& /*con*/) {}

}  // namespace exercitii
