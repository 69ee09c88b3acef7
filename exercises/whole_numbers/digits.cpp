#include "exercises.h"

namespace exercitii {

void number_from_digits(Console& /*con*/) {}

void count_digits(Console& /*con*/) {}

}  // namespace exercitii
