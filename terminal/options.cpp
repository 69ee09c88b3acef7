#include "terminal/options.h"

#include "terminal/texts.h"

namespace exercitii {

namespace {

// The row named `name`, matched whole.
std::optional<std::size_t> row_named(std::string_view name, std::span<const OptionRow> table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].name == name) return i;
  }
  return std::nullopt;
}

// Why the options given do not make a run or a sheet: options of both, two alternatives of a
// sheet, or an option of a sheet without one that a sheet requires. Empty where they do.
std::string combination_error(const CommandLine& line, std::span<const OptionRow> table) {
  const auto first_given = [&](auto&& wanted) -> std::optional<std::size_t> {
    for (const std::size_t row : line.order) {
      if (wanted(table[row])) return row;
    }
    return std::nullopt;
  };
  const std::optional<std::size_t> of_sheet =
      first_given([](const OptionRow& r) { return r.goes == Goes::sheet; });
  if (!of_sheet) return "";
  const std::optional<std::size_t> of_run =
      first_given([](const OptionRow& r) { return r.goes == Goes::run; });
  if (of_run) return not_together(table[*of_run].name, table[*of_sheet].name);
  const auto alternative = [](const OptionRow& r) {
    return r.goes == Goes::sheet && !r.required && r.value.empty();
  };
  const std::optional<std::size_t> one = first_given(alternative);
  for (const std::size_t row : line.order) {
    if (one && row != *one && alternative(table[row]))
      return not_together(table[*one].name, table[row].name);
  }
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (table[row].goes == Goes::sheet && table[row].required && !line.given[row])
      return requires_also(table[*of_sheet].name, table[row].name, table[row].value);
  }
  return "";
}

}  // namespace

CommandLine read_command_line(std::span<const char* const> args, std::span<const OptionRow> table) {
  CommandLine line;
  line.given.assign(table.size(), false);
  line.values.assign(table.size(), "");
  const auto refuse = [&line](std::string error) {
    line.error = std::move(error);
    line.answer.reset();
    return line;
  };
  for (std::size_t at = 0; at < args.size(); ++at) {
    const std::string_view arg = args[at];
    if (arg == "--") {
      if (at + 1 < args.size()) return refuse(extra_argument(args[at + 1]));
      break;
    }
    // "-" alone is no option: by custom it names standard input, a file, which the program
    // takes none of.
    if (arg.size() < 2 || arg[0] != '-') return refuse(extra_argument(arg));
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const std::optional<std::size_t> row =
        arg.starts_with("--") ? row_named(name, table) : std::nullopt;
    if (!row) return refuse(unknown_option(arg.starts_with("--") ? name : arg));
    const OptionRow& option = table[*row];
    if (option.value.empty()) {
      if (equals != std::string_view::npos) return refuse(unwanted_value(option.name));
    } else if (equals != std::string_view::npos) {
      line.values[*row] = std::string(arg.substr(equals + 1));
    } else if (at + 1 < args.size()) {
      line.values[*row] = args[++at];
    } else {
      return refuse(missing_value(option.name, option.value));
    }
    if (!line.given[*row]) line.order.push_back(*row);
    line.given[*row] = true;
    if (option.goes == Goes::answer && !line.answer) line.answer = *row;
  }
  if (!line.answer) line.error = combination_error(line, table);
  return line;
}

}  // namespace exercitii
