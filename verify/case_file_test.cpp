// The file of cases that builds for other processors replay: its bytes the same on every
// processor, read back as written, and the replayer's verdict on whole, wrong and broken files.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "verify/case_file.h"
#include "verify/extended_diff.h"

namespace exercitii::verify {
namespace {

using Bytes = std::vector<unsigned char>;

// Tests name their operations, so that they hold wherever these stand in the table. An unknown
// name fails the test but still returns a place, and the caller goes on.
std::size_t place_of(const std::string& name) {
  const auto ops = operations();
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].name == name) return i;
  }
  ADD_FAILURE() << "no operation " << name;
  return 0;
}

// A directory of the test's own, made under TMPDIR (or /tmp) with a name no other process can
// take, and removed with everything in it when the test ends; a test writes nowhere else.
class Scratch {
 public:
  Scratch() {
    const char* tmpdir = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; otherwise the directory would be made at the root.
    std::string pattern = std::string(tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp") +
                          "/exercitii_case_file.XXXXXX";
    // mkdtemp() writes the name it chose over the X's, so it needs the string's own characters,
    // and pattern holds the real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
      ADD_FAILURE() << "mkdtemp " << pattern << ": " << std::strerror(errno);
      // dir_ stays empty here, which tells the destructor that there is nothing to remove.
      return;
    }
    dir_ = pattern;
  }
  ~Scratch() {
    // With an error code, remove_all() does not throw for a file it cannot remove, which in a
    // destructor would end the test program.
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  // A copy would remove the directory while the other object still used it.
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  std::string path(const std::string& name) const { return dir_ + "/" + name; }

 private:
  std::string dir_;
};

Bytes read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot open " << path;
    return {};
  }
  // Stream iterators over the buffer take each byte as it is, where formatted reading would skip
  // white space.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing comes before the check because the last bytes may be written just then, and a failure
  // of that sets the state of the stream.
  out.close();
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

// The bytes of a file of `cases`, as the writer makes it.
Bytes written(const std::vector<Case>& cases) {
  const Scratch scratch;
  const std::string path = scratch.path("written");
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) {
    ADD_FAILURE() << "cannot open " << path << ": " << std::strerror(errno);
    return {};
  }
  CaseWriter writer(out);
  for (const Case& c : cases)
    writer.write(c);
  writer.finish();
  // The file must be closed before it is read back, and the close may itself report a failed
  // write. The bytes are in memory by the time scratch removes the directory.
  if (std::fclose(out) != 0) ADD_FAILURE() << "cannot write " << path;
  return read_bytes(path);
}

// The header: the name and version, then the table.
std::size_t header_size() {
  // 8 bytes of name, 1 of version and 2 for the number of operations. Each operation then adds its
  // level, what it takes and the length of its name, 3 bytes, and the name itself: "add" takes 6.
  std::size_t size = 8 + 1 + 2;
  for (const Operation& op : operations())
    size += 3 + std::string(op.name).size();
  return size;
}

TEST(CaseFile, NumbersAreLittleEndianOnEveryProcessor) {
  // The bytes of the result's bits all differ, so any other order of them would show. The operand
  // is the number just above 1.
  const Case c{place_of("square_root"),
               {{0x3FFF, 0x8000000000000001U}, {}, 0},
               {0x1234, 0x0102030405060708U, 1, false, 2}};
  const Bytes bytes = written({c});
  // The case takes 24 bytes: 1 for the operation, 2 + 8 for its one operand, 2 + 8 for the result
  // and 3 for flags, empty and thrown. The end takes 9: the mark and a count of 8 bytes.
  ASSERT_EQ(bytes.size(), header_size() + 24 + 9);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 9),
            (Bytes{'e', 'x', 't', '8', '0', 'c', 'a', 's', 1}));
  // The writer refuses a table of 255 operations or more, so the high byte of their number is 0.
  EXPECT_EQ(Bytes(bytes.begin() + 9, bytes.begin() + 11),
            (Bytes{static_cast<unsigned char>(operations().size()), 0}));
  const Bytes expected = {static_cast<unsigned char>(c.operation),
                          0xFF,
                          0x3F,  // sign and exponent
                          0x01,
                          0x00,
                          0x00,
                          0x00,
                          0x00,
                          0x00,
                          0x00,
                          0x80,  // significand
                          0x34,
                          0x12,  // the result's sign and exponent
                          0x08,
                          0x07,
                          0x06,
                          0x05,
                          0x04,
                          0x03,
                          0x02,
                          0x01,  // its bits
                          0x01,
                          0x00,
                          0x02,  // flags, not empty, thrown
                          0xFF,
                          0x01,
                          0x00,
                          0x00,
                          0x00,
                          0x00,
                          0x00,
                          0x00,
                          0x00};  // the end, one case
  EXPECT_EQ(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(header_size()), bytes.end()),
            expected);
}

TEST(CaseFile, ReadsBackEveryKindOfCase) {
  // The cases cover two operands and one, raw operands of 4 and of 8 bytes, an empty result, flags
  // and a thrown fault. Nothing here computes the operations, so a result need not be the true
  // one; it has to come back unchanged. The raw 0x80000000 has its top bit set, so a sign extended
  // by mistake in reading would show.
  const std::vector<Case> cases = {
      {place_of("add"),
       {{0x3FFF, 0x8000000000000000U}, {0xC000, 0xC000000000000001U}, 0},
       {0x4000, 0xA000000000000000U, 0, false, 0}},
      {place_of("divide"),
       {{0x3FFF, 0x8000000000000000U}, {0x0000, 0}, 0},
       {0x7FFF, 0x8000000000000000U, ext80::kDivideByZero, false, 2}},
      {place_of("from_int32"), {{}, {}, 0x80000000U}, {0xC01E, 0x8000000000000000U, 0, false, 0}},
      {place_of("from_double"),
       {{}, {}, 0x7FF0000000000001U},
       {0x7FFF, 0xC000000000000800U, ext80::kInvalid, false, 0}},
      {place_of("finite_sum"),
       {{0x7FFE, 0xFFFFFFFFFFFFFFFFU}, {0x7FFE, 0xFFFFFFFFFFFFFFFFU}, 0},
       {0, 0, 0, true, 0}},
      {place_of("to_int16"), {{0x7FFF, 0xC000000000000000U}, {}, 0}, {0, 0, 0, false, 1}},
  };
  const Scratch scratch;
  const std::string path = scratch.path("kinds");
  write_bytes(path, written(cases));
  std::FILE* in = std::fopen(path.c_str(), "rb");
  ASSERT_NE(in, nullptr) << path << ": " << std::strerror(errno);
  CaseReader reader(in);
  for (const Case& c : cases) {
    const auto read = reader.next();
    ASSERT_TRUE(read.has_value()) << operations()[c.operation].name;
    EXPECT_EQ(read->operation, c.operation);
    EXPECT_EQ(read->operands.a, c.operands.a);
    // An operand that the operation does not take is not in the file, so it has to be zero in the
    // case written as well as in the one read.
    EXPECT_EQ(read->operands.b, c.operands.b);
    EXPECT_EQ(read->operands.raw, c.operands.raw);
    EXPECT_EQ(read->result, c.result) << operations()[c.operation].name;
  }
  // This call reads the end, so it also checks the count of cases and that no byte follows.
  EXPECT_FALSE(reader.next().has_value());
  std::fclose(in);
}

struct Replayed {
  int status;
  std::string out;
  std::string err;
};

// Runs the replayer as a program of its own, through the shell, with its two outputs sent to files
// in the scratch directory. The quotes keep a path with blanks in one piece.
Replayed replay(const Bytes& file) {
  const Scratch scratch;
  const std::string path = scratch.path("replayed");
  write_bytes(path, file);
  const std::string out = scratch.path("out");
  const std::string err = scratch.path("err");
  const std::string command = std::string("\"") + EXERCITII_VERIFY_REPLAY + "\" \"" + path +
                              "\" >\"" + out + "\" 2>\"" + err + "\"";
  const int status = std::system(command.c_str());
  const Bytes o = read_bytes(out);
  const Bytes e = read_bytes(err);
  // A replayer ended by a signal gives -1, which no test expects, so a crash cannot pass for a
  // refusal.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(o.begin(), o.end()),
          std::string(e.begin(), e.end())};
}

// Cases as the unit makes them: one 1 + 1, one square root of -1.
std::vector<Case> unit_cases() {
  std::vector<Case> cases;
  // 0x3FFF is the exponent of 1, and the top bit of 0xBFFF is the sign, which makes it -1. The
  // square root takes one operand, so the empty second one is not written.
  for (const auto& [name, a, b] :
       {std::tuple{"add", Extended{0x3FFF, ext80::kIntegerBit},
                   Extended{0x3FFF, ext80::kIntegerBit}},
        std::tuple{"square_root", Extended{0xBFFF, ext80::kIntegerBit}, Extended{}}}) {
    const std::size_t i = place_of(name);
    // The result comes from run_hardware() on the same operands as the case holds, not from a
    // value written out here.
    cases.push_back({i, {a, b, 0}, run_hardware(operations()[i], {a, b, 0})});
  }
  return cases;
}

// The lines of the operations replayed, the first two once each.
std::string tally(const char* mismatches_of_add) {
  std::string text;
  for (const Operation& op : operations()) {
    const std::string name = op.name;
    const bool once = name == "add" || name == "square_root";
    text += name + ": " + (once ? "1" : "0") + " replayed, " +
            (name == "add" ? mismatches_of_add : "0") + " mismatches\n";
  }
  return text;
}

TEST(Replay, WholeFileOfTheUnitsCasesAgrees) {
  const Replayed run = replay(written(unit_cases()));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, tally("0") + "total: 2 cases replayed, 0 mismatches\n");
}

TEST(Replay, ResultOtherThanTheUnitsIsAMismatch) {
  std::vector<Case> cases = unit_cases();
  // Case 0 is 1 + 1, whose result 2 has the significand 8000000000000000. Flipping its lowest bit
  // stores 8000000000000001, while the software still makes 2 of the operands, so exactly this
  // case disagrees.
  cases[0].result.bits ^= 1;
  const Replayed run = replay(written(cases));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "mismatch: add(3fff:8000000000000000, 3fff:8000000000000000): software "
            "4000:8000000000000000 flags 0 thrown 0, x87 4000:8000000000000001 flags 0 thrown "
            "0\n" +
                tally("1") + "total: 2 cases replayed, 1 mismatches\n");
}

// Files that are not whole cases of this table are refused, whatever their cases.
struct Broken {
  // Also the last part of the test's name, so it must be unique and made of letters and digits.
  const char* what;
  // Changes the bytes of a whole file in place.
  std::function<void(Bytes&)> damage;
  const char* report;
};

// GoogleTest finds this by the type of its argument and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Broken& broken, std::ostream* os) {
  *os << broken.what;
}

class ReplayRefuses : public ::testing::TestWithParam<Broken> {};

TEST_P(ReplayRefuses, BrokenFile) {
  Bytes file = written(unit_cases());
  GetParam().damage(file);
  const Replayed run = replay(file);
  EXPECT_EQ(run.status, 2);
  // Even when the damage lies after the last case, as in LostCases, no tally may come out: a
  // broken file gives no partial verdict.
  EXPECT_EQ(run.out, "");
  const std::string report = std::string(": ") + GetParam().report + "\n";
  // Compares just the end of the error output, as what precedes the report is not pinned. The
  // min() keeps the start of substr() in range when the output is shorter than the report, which
  // then fails as unequal.
  EXPECT_EQ(run.err.substr(run.err.size() - std::min(run.err.size(), report.size())), report);
}

// The offsets follow the layout. Byte 8 is the version, and the table starts at 11, so 11 + 3 is
// the first letter of the first name. Cutting 12 bytes takes the end, 9 bytes, and the last 3 of
// the second case. The count fills the last 8 bytes, low byte first, so setting the first of them
// turns 2 cases into 3. The byte at header_size() is the first case's operation, and the size of
// the table is the lowest place that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Files, ReplayRefuses,
    ::testing::Values(
        Broken{"Empty", [](Bytes& f) { f.clear(); }, "the file of cases is cut short"},
        Broken{"OtherFormat", [](Bytes& f) { f[0] = 'E'; },
               "not a file of cases of the extended format"},
        Broken{"OtherVersion", [](Bytes& f) { f[8] = 2; }, "a file of cases of another version"},
        Broken{"OtherTable", [](Bytes& f) { f[11 + 3] = 'A'; },
               "the cases were written from another table of operations"},
        Broken{"CutShort", [](Bytes& f) { f.resize(f.size() - 12); },
               "the file of cases is cut short"},
        Broken{"LostCases", [](Bytes& f) { f[f.size() - 8] = 3; },
               "the file of cases lost some of them"},
        Broken{"GoesOnAfterItsEnd", [](Bytes& f) { f.push_back(0); },
               "the file of cases goes on after its end"},
        Broken{"NoSuchOperation",
               [](Bytes& f) { f[header_size()] = static_cast<unsigned char>(operations().size()); },
               "a case of no operation of the table"}),
    [](const ::testing::TestParamInfo<Broken>& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace exercitii::verify
