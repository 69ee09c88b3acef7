#include "web/contract.h"

#include <array>
#include <cstddef>

#include "console/events.h"
#include "console/facts.h"
#include "console/steps.h"
#include "menu/choices.h"
#include "menu/menu.h"
#include "web/screen.h"
#include "web/window.h"

namespace exercitii::web {

std::string json_string(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20) {
      constexpr std::string_view kHex = "0123456789abcdef";
      quoted += "\\u00";
      quoted += kHex[byte >> 4U];
      quoted += kHex[byte & 0xFU];
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

namespace {

// The names of an enum's values, in their order, as a JSON list.
template <std::size_t N>
std::string json_names(const std::array<std::string_view, N>& names) {
  std::string list = "[";
  for (const std::string_view name : names) {
    if (list.size() > 1) list += ',';
    list += json_string(name);
  }
  return list + "]";
}

// The kinds of steps, each with its name and its category, in the order of their values. The page
// gets each step's text already made (step_parts), so the texts of the kinds stay in the program.
// A kind whose text begins "În matematică" is named math_... (step_kinds.h).
std::string json_step_kinds() {
  std::string list = "[";
  for (const StepKindRow& row : kStepKinds) {
    if (list.size() > 1) list += ',';
    list += "{\"name\":" + json_string(row.name) + ",\"category\":" +
            json_string(kStepCategoryNames[static_cast<std::size_t>(row.category)]) + "}";
  }
  return list + "]";
}

// The kinds of facts, each with its name and the names of its values, in the order of their
// values.
std::string json_fact_kinds() {
  std::string list = "[";
  for (const FactKindRow& row : kFactKinds) {
    if (list.size() > 1) list += ',';
    list += "{\"name\":" + json_string(row.name) + ",\"values\":[";
    std::string_view names = row.values;
    for (std::size_t k = 0; !names.empty(); ++k) {
      const std::size_t blank = names.find(' ');
      if (k > 0) list += ',';
      list += json_string(names.substr(0, blank));
      names.remove_prefix(blank == std::string_view::npos ? names.size() : blank + 1);
    }
    list += "]}";
  }
  return list + "]";
}

// The number, the name and the line of each choice, taken from the table at compile time, so
// that the contract holds no routine of the table.
struct ChoiceRow {
  int number = 0;
  std::string_view name;
  std::string_view line;
};
constexpr std::array<ChoiceRow, kChoices.size()> kChoiceRows = [] {
  std::array<ChoiceRow, kChoices.size()> rows{};
  for (std::size_t k = 0; k < kChoices.size(); ++k)
    rows[k] = {kChoices[k].number, kChoices[k].name, kChoices[k].line};
  return rows;
}();

// The choices in the order of their numbers, the hidden one with an empty line.
std::string json_choices() {
  std::string list = "[";
  for (const ChoiceRow& choice : kChoiceRows) {
    if (list.size() > 1) list += ',';
    list += "{\"number\":" + std::to_string(choice.number) +
            ",\"name\":" + json_string(choice.name) + ",\"line\":" + json_string(choice.line) + "}";
  }
  return list + "]";
}

}  // namespace

std::string contract_json() {
  std::string keys;
  for (const Key::Row& row : Key::kKinds) {
    if (row.kind == Key::Kind::character) continue;
    if (!keys.empty()) keys += ',';
    keys += json_string(row.name) + ":" + std::to_string(row.code);
  }
  std::string endings;
  std::string statuses;
  std::string messages;
  for (const EndingRow& row : kEndings) {
    if (!endings.empty()) endings += ',';
    endings += json_string(row.name);
    if (row.status != kNoStatus) {
      if (!statuses.empty()) statuses += ',';
      statuses += json_string(row.name) + ":" + std::to_string(row.status);
    }
    if (!row.message.empty()) {
      if (!messages.empty()) messages += ',';
      messages += json_string(row.name) + ":" + json_string(row.message);
    }
  }
  return "{\"keys\":{" + keys + "},\"endings\":[" + endings + "],\"exit_statuses\":{" + statuses +
         "},\"ending_messages\":{" + messages + "},\"event_kinds\":" + json_names(kEventKindNames) +
         ",\"number_types\":" + json_names(kNumberTypeNames) +
         ",\"faults\":" + json_names(kFaultEventNames) + ",\"fact_kinds\":" + json_fact_kinds() +
         ",\"steps_title\":" + json_string(kStepsTitle) +
         ",\"step_categories\":" + json_names(kStepCategoryNames) +
         ",\"step_kinds\":" + json_step_kinds() + ",\"choices\":" + json_choices() +
         ",\"choice_prompt\":" + json_string(kChoicePrompt) +
         ",\"grid\":{\"columns\":" + std::to_string(kColumns) +
         ",\"rows\":" + std::to_string(kRows) + "}}";
}

}  // namespace exercitii::web
