// What the page and the program share, as the program hands it to the page at the start of each
// run: every list made from the one list macro or table of the C++ side, so that the page's
// scripts never spell a value of their own (web/page/contract.js checks the names they use).
// Plain C++, so that the native tools of the tests write the same contract as the page gets.
#pragma once

#include <string>
#include <string_view>

namespace exercitii::web {

// `text` as a JSON string, quoted.
std::string json_string(std::string_view text);

// The contract, as JSON: the code of each key that is not a character, by its name; the names of
// the endings, with the exit status of each that has one and the message of each that the
// terminal writes; the names of the event kinds, the number types and the faults, each list in
// the order of its enum's values, which are the numbers that the program hands over; the kinds of
// facts, each with the names of its values; the heading of the steps of a solution with the kinds
// of steps, each with its name and category; the choices, each with its number, its name and its
// line in the menu, and the prompt of the choice; and the size of the console window's grid.
std::string contract_json();

}  // namespace exercitii::web
