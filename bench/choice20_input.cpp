// Writes the input of choice 20 with the count 16777216 and as many numbers, one a line, each of
// a few digits with three decimals as a user would type them (the numbers of
// long_runs_bench.cpp): the file that bench/read_speed.sh reads. An argument sets another count.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const unsigned long count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 16777216UL;
  std::string text = "20\n" + std::to_string(count) + "\n";
  unsigned state = 12345;
  for (unsigned long i = 0; i < count; ++i) {
    state = state * 1103515245U + 12345U;
    text +=
        std::to_string(1 + (state >> 8) % 99999) + "." + std::to_string(100 + (state >> 4) % 900);
    text += '\n';
  }
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
