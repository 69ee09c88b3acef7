#include "sheets/sheet.h"

#include <algorithm>
#include <map>
#include <utility>

#include "sheets/generator.h"
#include "sheets/problems.h"

namespace exercitii {

namespace {

// How many times a problem that repeats an earlier one is drawn again. The small ranges of some
// exercises (the sign of a number, a count of digits) hold a few hundred problems: a sheet of the
// most problems and versions may have to keep a repeat.
constexpr int kRedraws = 8;

}  // namespace

Sheet draw_sheet(const SheetRequest& request) {
  Sheet sheet;
  sheet.request = request;
  // The choice and the inputs of every problem drawn so far.
  std::vector<std::pair<int, std::vector<Typed>>> drawn;
  for (int v = 0; v < request.versions; ++v) {
    std::vector<Problem>& problems = sheet.versions.emplace_back();
    std::map<std::pair<int, bool>, std::uint64_t> index;
    for (const SheetItem& item : request.items) {
      for (int k = 0; k < item.problems + item.traps; ++k) {
        const bool trap = k >= item.problems;
        const std::uint64_t place = index[{item.choice, trap}]++;
        Generator g(problem_seed(request.seed, static_cast<std::uint64_t>(v),
                                 static_cast<std::uint64_t>(item.choice), trap, place));
        const auto repeats = [&](const Problem& p) {
          return std::any_of(drawn.begin(), drawn.end(), [&](const auto& earlier) {
            return earlier.first == p.choice && earlier.second == p.inputs;
          });
        };
        Problem problem = draw_problem(item.choice, trap, g);
        for (int again = 0; again < kRedraws && repeats(problem); ++again)
          problem = draw_problem(item.choice, trap, g);
        drawn.emplace_back(problem.choice, problem.inputs);
        problems.push_back(std::move(problem));
      }
    }
  }
  return sheet;
}

char version_letter(std::size_t v) {
  return static_cast<char>('A' + v);
}

}  // namespace exercitii
