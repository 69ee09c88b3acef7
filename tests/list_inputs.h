// Inputs and prompts of the exercises that read a list into a[0] to a[n-1].
#pragma once

#include <string>

namespace exercitii::testing {

// The prompts a[0]= to a[count-1]=.
inline std::string prompts(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "a[" + std::to_string(i) + "]=";
  return text;
}

// The numbers from `first` by `step`, `count` of them, one per line.
inline std::string typed_run(int first, int step, int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += std::to_string(first + i * step) + "\n";
  return text;
}

}  // namespace exercitii::testing
