#include "exercises.h"

namespace exercitii {

void sort_by_exchange(Console& /*con*/) {}

void sort_by_minimum(Console& /*con*/) {}

}  // namespace exercitii
