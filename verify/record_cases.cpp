// Writes cases of the differential check with what the x87 unit made of them (case_file.h), for
// a build without the unit to replay: every edge case of every operation, then `count` random
// operands of each, or one part of them, so that several parts written side by side make the
// whole.
//
// Usage: exercitii_verify_record FILE COUNT [PART PARTS]
//   FILE: where to write, - for the standard output. PART of PARTS (0 of 1 unless told): the
//   edge cases belong to part 0, and each part draws its share of the random ones from seeds of
//   its own, the same as `exercitii_verify_extended` draws them on as many threads.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "verify/case_file.h"
#include "verify/extended_diff.h"

namespace {

bool number(const char* text, std::uint64_t& value) {
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  return *text != '\0' && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  using namespace exercitii::verify;
  std::uint64_t count = 0;
  std::uint64_t part = 0;
  std::uint64_t parts = 1;
  if ((argc != 3 && argc != 5) || !number(argv[2], count) ||
      (argc == 5 &&
       (!number(argv[3], part) || !number(argv[4], parts) || part >= parts || parts > 0xFFFF))) {
    std::fprintf(stderr, "usage: exercitii_verify_record FILE COUNT [PART PARTS]\n");
    return 2;
  }
  const std::string path = argv[1];
  std::FILE* out = path == "-" ? stdout : std::fopen(path.c_str(), "wb");
  if (out == nullptr) {
    std::perror(path.c_str());
    return 2;
  }
  try {
    CaseWriter writer(out);
    const auto ops = operations();
    for (std::size_t i = 0; i < ops.size(); ++i) {
      auto record = [&](const Operands& operands) {
        writer.write({i, operands, run_hardware(ops[i], operands)});
      };
      if (part == 0) for_each_edge_case(ops[i], record);
      for_each_random_case(i, count, static_cast<unsigned>(part), static_cast<unsigned>(parts),
                           record);
    }
    writer.finish();
  } catch (const CaseFileError& e) {
    std::fprintf(stderr, "exercitii_verify_record: %s: %s\n", path.c_str(), e.what());
    return 2;
  }
  if (out != stdout && std::fclose(out) != 0) {
    std::perror(path.c_str());
    return 2;
  }
  return 0;
}
