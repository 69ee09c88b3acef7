// Replays the cases that the x87 unit made (case_file.h) on the software format of this build,
// for any processor: each operation is run on the recorded operands and must make the same
// result bits, fault flags and fault. Writes the cases replayed and the mismatches per
// operation, the first ten mismatches of each in full, and on the standard error the time it
// took; exits 1 when there is any mismatch, 2 when the file cannot be read, is not whole or was
// written from another table of operations.
//
// Usage: exercitii_verify_replay FILE   (- for the standard input)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "verify/case_file.h"
#include "verify/operations.h"

int main(int argc, char** argv) {
  using namespace exercitii::verify;
  if (argc != 2) {
    std::cerr << "usage: exercitii_verify_replay FILE\n";
    return 2;
  }
  const std::string path = argv[1];
  std::FILE* in = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
  if (in == nullptr) {
    std::perror(path.c_str());
    return 2;
  }
  const auto ops = operations();
  std::vector<std::uint64_t> replayed(ops.size());
  std::vector<std::uint64_t> mismatches(ops.size());
  const auto start = std::chrono::steady_clock::now();
  try {
    CaseReader reader(in);
    while (const auto c = reader.next()) {
      const Operation& op = ops[c->operation];
      ++replayed[c->operation];
      const Result software = run_software(op, c->operands);
      if (software == c->result) continue;
      if (mismatches[c->operation]++ < 10) {
        std::cout << "mismatch: " << describe(op, c->operands, {software, c->result}) << '\n';
      }
    }
  } catch (const CaseFileError& e) {
    std::cerr << "exercitii_verify_replay: " << path << ": " << e.what() << '\n';
    return 2;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::uint64_t total = 0;
  std::uint64_t total_mismatches = 0;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    std::cout << ops[i].name << ": " << replayed[i] << " replayed, " << mismatches[i]
              << " mismatches\n";
    total += replayed[i];
    total_mismatches += mismatches[i];
  }
  std::cout << "total: " << total << " cases replayed, " << total_mismatches << " mismatches\n";
  std::cerr << "replayed in " << elapsed.count() << " s\n";
  return total_mismatches == 0 ? 0 : 1;
}
