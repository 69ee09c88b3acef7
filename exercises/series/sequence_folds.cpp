#include "exercises.h"

namespace exercitii {

void remainder_count(Console& /*con*/) {}

void nonzero_product(Console& /*con*/) {}

void odd_sum_even_product(Console& /*con*/) {}

}  // namespace exercitii
