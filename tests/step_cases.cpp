/*
 * Loads the step cases from the .txt files of the directory EXERCITII_STEP_CASES into one list.
 * The paths are sorted first, then each file is read line by line, its cases appended to the
 * shared vector and their input decoded from C escapes to bytes. An unreadable file, a stray line
 * or a bad escape throws, so no partial list is returned.
 */
#include "step_cases.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace exercitii::testing {

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::runtime_error(std::string("not a hexadecimal digit: ") + c);
}

// The bytes of a line written as C writes a string.
std::string unescaped(std::string_view text) {
  std::string bytes;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '\\') {
      bytes += text[k];
      continue;
    }
    if (++k == text.size()) throw std::runtime_error("a backslash ends the input");
    switch (text[k]) {
      case 'n':
        bytes += '\n';
        break;
      case 't':
        bytes += '\t';
        break;
      case 'r':
        bytes += '\r';
        break;
      case '\\':
        bytes += '\\';
        break;
      case 'x':
        // k is on the 'x', so the second digit is at k + 2. For \x1a the byte is 1 * 16 + 10 = 26.
        if (k + 2 >= text.size()) throw std::runtime_error("\\x needs two digits");
        bytes += static_cast<char>(hex_digit(text[k + 1]) * 16 + hex_digit(text[k + 2]));
        k += 2;
        break;
      default:
        throw std::runtime_error(std::string("an unknown escape: \\") + text[k]);
    }
  }
  return bytes;
}

void read_file(const std::filesystem::path& file, std::vector<StepCase>& cases) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  constexpr std::string_view kInput = "input: ";
  const std::string stem = file.stem().string();
  int count = 0;
  // The case being filled, or null between cases. It points into the vector, whose growth could
  // move the elements, so cases are added only while it is null.
  StepCase* open = nullptr;
  for (std::string line; std::getline(in, line);) {
    if (open == nullptr) {
      if (line.empty() || line.starts_with('#')) continue;
      if (!line.starts_with(kInput))
        throw std::runtime_error(file.string() + ": a line outside a case: " + line);
      cases.push_back(
          {stem + "_" + std::to_string(++count), unescaped(line.substr(kInput.size())), ""});
      open = &cases.back();
    } else if (line.empty()) {
      open = nullptr;
    } else {
      // getline drops the line break, so it is put back. A "#" line inside a case is kept as
      // expected text.
      open->expected += line + "\n";
    }
  }
}

}  // namespace

std::vector<StepCase> step_cases() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(EXERCITII_STEP_CASES)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  // A directory is listed in no specified order.
  std::sort(files.begin(), files.end());
  std::vector<StepCase> cases;
  for (const auto& file : files)
    read_file(file, cases);
  return cases;
}

}  // namespace exercitii::testing
