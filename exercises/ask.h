// The step that opens almost every exercise: write a prompt, then read the number typed after it.
#pragma once

#include <string_view>

#include "console/console.h"

namespace exercitii {

// Writes `prompt`, such as "a=", and reads a number of v's type into `v` with the console's read.
template <typename Number>
inline void ask(Console& con, std::string_view prompt, Number& v) {
  con.write(prompt);
  con.read(v);
}

}  // namespace exercitii
