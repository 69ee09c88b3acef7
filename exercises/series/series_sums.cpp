#include "exercises.h"

namespace exercitii {

void reciprocal_squares_sum(Console& /*con*/) {}

void fraction_series_sum(Console& /*con*/) {}

void three_reciprocals(Console& /*con*/) {}

}  // namespace exercitii
