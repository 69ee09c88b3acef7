// The answers of an exercise as a pupil gives them: the forms in which the program writes its
// answer, and the reading of a written answer into those forms and the numbers in them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace exercitii {

// One way in which an exercise writes (a part of) its answer. `text` is the program's text, with
// "{name}" where a number stands, named as the program names it ("x1={x1}x2={x2}"), or "{}" for
// a number without a name. `words` are the words of a pupil who gives that answer, in Romanian
// with diacritics; empty where the numbers say it all. A `repeated` form is written once for
// each item of a list, one or more times ("{} " for each number of a sorted list).
struct Form {
  std::string_view text;
  std::string_view words;
  bool repeated = false;
};

// An answer is written in parts, one after the other, each in one of its forms.
using Part = std::span<const Form>;

// A number of a written answer: the name of its place in the form and the number as written.
struct Slot {
  std::string_view name;
  std::string value;
};

// One part of a written answer: the form it is written in and its numbers, in order (for a
// repeated form, those of each repetition one after the other).
struct ReadPart {
  const Form* form = nullptr;
  std::vector<Slot> slots;
};

// The numbers that the console writes: an optional "-", digits, optionally a point and digits,
// optionally "e", a sign and digits. Returns how many bytes at the start of `text` form one,
// taking as many as can belong to it; 0 when none does.
std::size_t number_length(std::string_view text);

// Reads `answer` as the parts, each in the first of its forms with which the whole answer can be
// read; nullopt when it cannot be read so.
std::optional<std::vector<ReadPart>> read_answer(std::span<const Part> parts,
                                                 std::string_view answer);

// The names of the numbers of a form, in order: "x1={x1}x2={x2}" has x1 and x2.
std::vector<std::string_view> slot_names(const Form& form);

}  // namespace exercitii
