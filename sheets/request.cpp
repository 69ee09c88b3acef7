/*
 * Reads the texts of a request strictly, into numbers or a message of refusal. The numbers pass
 * through digits_value, which takes no sign, space or empty text and marks a value over its bound
 * as the bound plus one, so its callers test the range afterwards. The list is read item by item
 * up to the first one refused, and its total is judged last.
 */
#include "sheets/request.h"

#include <optional>

#include "sheets/problems.h"

namespace exercitii {

namespace {

std::string quoted(std::string_view text) {
  return "„" + std::string(text) + "”";
}

// The value of a text of decimal digits, at most `most + 1` however long it is; nullopt for a
// text that is empty or holds anything but digits.
std::optional<std::uint64_t> digits_value(std::string_view text, std::uint64_t most) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // Capping inside the loop keeps the product from overflowing while later characters are still
    // checked: with most = 50, "999" goes 9, 51, 51, and "999x" gives nullopt.
    if (value > most) value = most + 1;
  }
  return value;
}

std::string item_refused(std::string_view item) {
  return quoted(item) +
         " din lista exercițiilor nu este de forma exercițiu:probleme sau "
         "exercițiu:probleme+capcane, ca 6:5 sau 6:3+2";
}

}  // namespace

std::variant<std::vector<SheetItem>, std::string> read_sheet_list(std::string_view text) {
  if (text.empty()) return "lista exercițiilor este goală: dați-o ca 6:5,18:3+2";
  std::vector<SheetItem> items;
  int total = 0;
  // The <= lets a comma at the end yield one more, empty item, which is refused: "6:5," leaves
  // from at 4, the size of the text.
  for (std::size_t from = 0; from <= text.size();) {
    const std::size_t comma = std::min(text.find(',', from), text.size());
    const std::string_view item = text.substr(from, comma - from);
    from = comma + 1;
    const std::size_t colon = item.find(':');
    if (colon == std::string_view::npos) return item_refused(item);
    // "6:3+2" has its colon at 1 and its plus at 3, so the problems take 3 - 1 - 1 = 1 character.
    // A plus before the colon stays in the choice and is refused there.
    const std::size_t plus = item.find('+', colon);
    const std::string_view counts = item.substr(colon + 1);
    // The bound 1000 only caps the value: "2000:1" is read as 1001 and gets the message about the
    // range, not the one about the form.
    const std::optional<std::uint64_t> choice = digits_value(item.substr(0, colon), 1000);
    const std::optional<std::uint64_t> problems = digits_value(
        counts.substr(0, plus == std::string_view::npos ? counts.size() : plus - colon - 1),
        kMostOfOneItem);
    const std::optional<std::uint64_t> traps =
        plus == std::string_view::npos ? 0 : digits_value(item.substr(plus + 1), kMostOfOneItem);
    if (!choice || !problems || !traps) return item_refused(item);
    if (*choice < kFirstSheetChoice || *choice > kLastSheetChoice) {
      return quoted(item) + " din lista exercițiilor: exercițiile sunt de la " +
             std::to_string(kFirstSheetChoice) + " la " + std::to_string(kLastSheetChoice);
    }
    const std::uint64_t asked = *problems + *traps;
    if (asked == 0) return quoted(item) + " din lista exercițiilor nu cere nicio problemă";
    // Each count can be within the bound and their sum beyond it, as in "6:40+20".
    if (asked > kMostOfOneItem) {
      return quoted(item) + " din lista exercițiilor cere mai mult de " +
             std::to_string(kMostOfOneItem) + " de probleme";
    }
    items.push_back(
        {static_cast<int>(*choice), static_cast<int>(*problems), static_cast<int>(*traps)});
    total += static_cast<int>(asked);
  }
  if (total > kMostProblems) {
    return "lista exercițiilor cere " + std::to_string(total) +
           " de probleme, iar o fișă are cel mult " + std::to_string(kMostProblems);
  }
  return items;
}

std::variant<std::uint64_t, std::string> read_seed(std::string_view text) {
  const std::optional<std::uint64_t> seed = digits_value(text, kLargestSeed);
  if (!seed || *seed > kLargestSeed) {
    return "sămânța " + quoted(text) + " nu este un număr întreg de la 0 la " +
           std::to_string(kLargestSeed);
  }
  return *seed;
}

std::variant<int, std::string> read_versions(std::string_view text) {
  const std::optional<std::uint64_t> versions = digits_value(text, kMostVersions);
  // Zero passes digits_value, so the lower bound needs its own test.
  if (!versions || *versions < 1 || *versions > kMostVersions) {
    return "numărul de variante " + quoted(text) + " nu este un număr întreg de la 1 la " +
           std::to_string(kMostVersions);
  }
  return static_cast<int>(*versions);
}

std::string list_text(const std::vector<SheetItem>& items) {
  std::string text;
  for (const SheetItem& item : items) {
    if (!text.empty()) text += ',';
    text += std::to_string(item.choice) + ":" + std::to_string(item.problems);
    // Zero traps are left out, so "6:5+0" is written back as "6:5".
    if (item.traps > 0) {
      text += '+';
      text += std::to_string(item.traps);
    }
  }
  return text;
}

}  // namespace exercitii
