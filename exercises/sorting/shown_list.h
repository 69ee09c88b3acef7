// The list of a sort as a step shows it.
#pragma once

#include <string>

namespace exercitii {

// In parentheses, the texts of the `count` numbers in order, `number(k)` the k-th: the first and
// the last 12 of a longer list around "…", as a list of reads is shown.
template <class NumberText>
std::string shown_list(int count, NumberText number) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    if (count > 24 && k == 12) {
      text += ", …";
      k = count - 12;
    }
    if (!text.empty()) text += ", ";
    text += number(k);
  }
  return "(" + text + ")";
}

}  // namespace exercitii
