// The terminal program's own texts, each written once, in Romanian with diacritics: the usage
// and the version, the messages of a refused command line, the messages of the endings, the
// request for Enter and the reasons of an input error. Where the locale is not UTF-8 they are
// written in ASCII (`localized`). The console's texts (the menu, the prompts, the answers and
// the fault reports) are not among them: they are the same bytes everywhere.
#pragma once

#include <string>
#include <string_view>

#include "menu/menu.h"

namespace exercitii {

// `text` as the locale shows it: as written where it is UTF-8, else without diacritics and with
// ASCII quotes.
std::string localized(std::string_view text, bool utf8);

// The first line of --help, also written after a refused command line.
std::string usage_line();
// --help: the synopsis, what the program does and how to run it, a line for each option.
std::string usage();
// --version: the name and version, the copyright and the licence.
std::string version();

// Why a command line is refused; each names the argument, quoted.
std::string unknown_option(std::string_view option);
std::string extra_argument(std::string_view argument);
std::string missing_value(std::string_view option, std::string_view value);
std::string unwanted_value(std::string_view option);
std::string not_together(std::string_view option, std::string_view other);
std::string requires_also(std::string_view option, std::string_view required,
                          std::string_view value);
// What a refused command line writes to standard error: the reason after the program's name,
// the usage line and where the help is.
std::string refusal(std::string_view program, std::string_view reason);

// The message of an ending that has one; the same as the ending's message of menu.h, which is
// without diacritics, with them. Empty for the endings without a message.
std::string_view ending_message(Ending ending);

// The reason of an input or output error: the text for an errno value.
std::string error_reason(int error);

// The request written after a report when the user is at a terminal.
inline constexpr std::string_view kPressEnter = "Apăsați Enter pentru a continua...";

}  // namespace exercitii
