// What a worksheet is asked to hold: the exercises with their counts of problems and traps, the
// seed and the number of versions, read from the texts that a user gives them, such as
// "6:5,18:3+2", "42" and "2".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace exercitii {

// One item of the list: "6:5" is five problems of exercise 6, "6:3+2" three problems and then
// two traps, "6:0+2" two traps alone.
struct SheetItem {
  int choice = 0;
  int problems = 0;
  int traps = 0;

  friend bool operator==(const SheetItem&, const SheetItem&) = default;
};

struct SheetRequest {
  std::vector<SheetItem> items;
  std::uint64_t seed = 0;
  int versions = 1;
};

// The bounds of a request: a sheet that still fits a few pages, and the letters A to Z.
inline constexpr int kMostOfOneItem = 50;
inline constexpr int kMostProblems = 100;
inline constexpr int kMostVersions = 26;
inline constexpr std::uint64_t kLargestSeed = 4294967295U;

// Each reads a text, or says why it is refused, in Romanian with diacritics, naming the text.
std::variant<std::vector<SheetItem>, std::string> read_sheet_list(std::string_view text);
std::variant<std::uint64_t, std::string> read_seed(std::string_view text);
std::variant<int, std::string> read_versions(std::string_view text);

// The list as read, in the same syntax: "6:5,18:3+2".
std::string list_text(const std::vector<SheetItem>& items);

}  // namespace exercitii
