// How the console passes its output on: the bytes written, in order and whole, in pieces that
// each end with the literal that took the pending bytes to 8192 or more, the rest at a flush or
// before a read, so that memory stays bounded and a prompt is seen before its answer is typed.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "session.h"

namespace exercitii::testing {
namespace {

class PieceOutput : public OutputStream {
 public:
  void write(std::string_view bytes) override { pieces.emplace_back(bytes); }
  std::vector<std::string> pieces;
};

// `count` bytes that differ from their neighbours, from the byte `first` on: a piece copied to
// the wrong place, or a byte lost or doubled, shows.
std::string bytes_from(std::size_t first, std::size_t count) {
  std::string s;
  for (std::size_t i = first; i < first + count; ++i)
    s += static_cast<char>('a' + i % 23);
  return s;
}

struct Case {
  const char* name;
  std::vector<std::size_t> literals;  // the sizes of the literals written, in order
  std::vector<std::size_t> pieces;    // the sizes of the pieces passed on, the flush's last
};

class OutputPieces : public ::testing::TestWithParam<Case> {};

TEST_P(OutputPieces, AreTheLiteralsUpToEachThatReachesThePieceSize) {
  StringInput in("");
  PieceOutput out;
  RecordingBox box;
  Console con(in, out, box);
  std::string written;
  for (const std::size_t size : GetParam().literals) {
    const std::string literal = bytes_from(written.size(), size);
    con.write(literal);
    written += literal;
  }
  con.flush();
  std::vector<std::size_t> sizes;
  std::string passed;
  for (const std::string& piece : out.pieces) {
    sizes.push_back(piece.size());
    passed += piece;
  }
  EXPECT_EQ(sizes, GetParam().pieces);
  EXPECT_EQ(passed, written);
}

INSTANTIATE_TEST_SUITE_P(
    Console, OutputPieces,
    ::testing::Values(
        Case{"Nothing", {}, {}}, Case{"EmptyLiterals", {0, 0, 0}, {}},
        Case{"BelowThePieceWaitsForTheFlush", {8191}, {8191}},
        Case{"ThePieceSizeAtOnce", {8192}, {8192}},
        Case{"LiteralThatFillsThePiece", {4096, 4095, 1}, {8192}},
        Case{"LiteralThatPassesThePiece", {8000, 500, 7}, {8500, 7}},
        Case{"LongLiteralAfterPendingBytes", {10, 20000, 3}, {20010, 3}},
        Case{"LongLiteralAlone", {30000, 8191, 1}, {30000, 8192}},
        Case{"ShortLiteralsManyPieces", std::vector<std::size_t>(8000, 3), {8193, 8193, 7614}}),
    [](const ::testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

// A read passes the pending prompt on before it waits for input.
TEST(OutputPieces, AReadPassesOnThePrompt) {
  StringInput in("7\n");
  PieceOutput out;
  RecordingBox box;
  Console con(in, out, box);
  con.write("a=");
  Single a;
  con.read(a);
  EXPECT_EQ(out.pieces, std::vector<std::string>{"a="});
}

}  // namespace
}  // namespace exercitii::testing
