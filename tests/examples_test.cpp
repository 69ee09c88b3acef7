// The examples for teachers: every file of prepared answers gives exactly the output kept beside
// it, and each group of exercises has one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program_runner.h"

namespace exercitii::testing {
namespace {

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ExamplesForTeachers, EachGivesTheOutputBesideIt) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(EXERCITII_EXAMPLES)) {
    const std::filesystem::path in = entry.path();
    if (in.extension() != ".in") continue;
    names.push_back(in.stem().string());
    SCOPED_TRACE(in.string());
    std::filesystem::path out = in;
    out.replace_extension(".out");
    ASSERT_TRUE(std::filesystem::exists(out));
    const ProgramRun run = run_program(contents(in));
    EXPECT_EQ(run.out, contents(out));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exit_status, 0);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ecuatii-si-geometrie", "numere-intregi",
                                             "siruri-si-serii", "sortare"}));
}

// The README beside the examples names each file with the exercise that it runs, the number on
// its first line.
TEST(ExamplesForTeachers, ReadmeNamesEachWithItsExercise) {
  const std::string readme = contents(std::filesystem::path(EXERCITII_EXAMPLES) / "README");
  for (const auto& entry : std::filesystem::directory_iterator(EXERCITII_EXAMPLES)) {
    const std::filesystem::path in = entry.path();
    if (in.extension() != ".in") continue;
    SCOPED_TRACE(in.string());
    const std::string input = contents(in);
    const std::string choice = input.substr(0, input.find('\n'));
    const std::size_t at = readme.find("  " + in.filename().string() + " ");
    ASSERT_NE(at, std::string::npos);
    const std::string line = readme.substr(at, readme.find('\n', at) - at);
    EXPECT_NE(line.find("exercise " + choice + ","), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace exercitii::testing
