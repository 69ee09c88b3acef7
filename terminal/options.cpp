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
    line.given[*row] = true;
    if (option.replaces_run && !line.answer) line.answer = *row;
  }
  return line;
}

}  // namespace exercitii
