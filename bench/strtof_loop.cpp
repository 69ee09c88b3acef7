// The floor that bench/read_speed.sh measures choice 20 against: a plain C loop that reads
// standard input in pieces of 64 KiB, as the console does, and converts every number in it with
// strtof. Writes the count of numbers and the last one.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

int main() {
  constexpr std::size_t kPiece = 65536;
  static char buffer[2 * kPiece + 1];
  std::size_t held = 0;
  unsigned long count = 0;
  float last = 0;
  for (;;) {
    const ssize_t n = read(0, buffer + held, kPiece);
    if (n < 0) return 1;
    held += static_cast<std::size_t>(n);
    // Only whole lines are converted; the rest waits for the next piece, unless the input ended.
    std::size_t whole = held;
    if (n > 0) {
      while (whole > 0 && buffer[whole - 1] != '\n')
        --whole;
    }
    const char kept = buffer[whole];
    buffer[whole] = '\0';
    const char* p = buffer;
    for (;;) {
      char* end = nullptr;
      const float v = std::strtof(p, &end);
      if (end == p) break;
      last = v;
      ++count;
      p = end;
    }
    buffer[whole] = kept;
    std::memmove(buffer, buffer + whole, held - whole);
    held -= whole;
    if (n == 0) break;
  }
  std::printf("%lu %g\n", count, static_cast<double>(last));
  return 0;
}
