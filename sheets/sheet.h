// A worksheet: its problems in each version, drawn from the seed, and their keys; and the three
// texts made of it: the worksheet, the key and the lines that a pupil types.
#pragma once

#include <string>
#include <vector>

#include "sheets/key.h"
#include "sheets/problem.h"
#include "sheets/request.h"

namespace exercitii {

struct Sheet {
  SheetRequest request;
  // versions[v] holds the problems of version v (A, B, ...), in the order of the list: for each
  // item its problems, then its traps.
  std::vector<std::vector<Problem>> versions;
};

// Draws the problems of every version. Each problem has a generator of its own (problem_seed);
// one that comes out the same as an earlier problem of the same choice, in this version or an
// earlier one, is drawn again from the same generator, up to a few times.
Sheet draw_sheet(const SheetRequest& request);

// The letter of version v: A, B, ...
char version_letter(std::size_t v);

// The worksheet: for each version, on a page of its own, its title, a line for the pupil's name
// and the numbered problems, each with room for the answer. Pages are parted by a form feed.
std::string worksheet_text(const Sheet& sheet);

// The key: for each version, on a page of its own, what the program writes for each problem,
// read into the parts of its answer, and how the sheet is made again.
std::string key_text(const Sheet& sheet);

// The worksheet, then the key on the pages after it.
std::string worksheet_and_key_text(const Sheet& sheet);

// For each problem, in the order of the worksheet, the lines that a pupil types for it: one
// problem per paragraph, the paragraphs parted by an empty line.
std::string inputs_text(const Sheet& sheet);

// The answer of a problem as the key gives it: the words and the numbers of its parts, or what
// ended the run, without the text written by the program.
std::string key_answer(const Problem& problem, const ProgramAnswer& answer);

}  // namespace exercitii
