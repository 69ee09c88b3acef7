// Input that no user types by hand: numbers of a million digits, a million blank lines or
// letters, NUL bytes and bytes from 128 up. Each run gives the defined answer, in time that grows
// linearly with the input and memory that does not grow with it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/console.h"
#include "program_runner.h"
#include "session.h"

namespace exercitii::testing {
namespace {

constexpr std::size_t kMillion = 1000000;

using namespace std::string_view_literals;

// An input made of a head, a piece repeated `count` times and a tail; it is built when the test
// runs, not when the test program starts.
struct Pattern {
  std::string_view head;
  std::string_view piece;
  std::size_t count;
  std::string_view tail;

  std::string bytes() const {
    std::string s;
    s.reserve(head.size() + count * piece.size() + tail.size());
    s.append(head);
    for (std::size_t k = 0; k < count; ++k) {
      s.append(piece);
    }
    s.append(tail);
    return s;
  }
};

struct Case {
  const char* name;
  Pattern input;
  const char* answer;  // what follows the menu and its prompt
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class HostileInput : public ::testing::TestWithParam<Case> {};

TEST_P(HostileInput, EndsNormallyWithTheDefinedAnswer) {
  const ProgramRun run = run_program(GetParam().input.bytes());
  EXPECT_EQ(run.out, kMenuText + GetParam().answer);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// Digits accumulate modulo 2^32 however many there are; 10^k is 0 modulo 2^32 from k = 32 on,
// and a million nines are 10^1000000 - 1, that is -1.
INSTANTIATE_TEST_SUITE_P(
    MillionDigitIntegers, HostileInput,
    ::testing::Values(
        Case{"ChoiceWrapsToItsLastDigits", {"1", "0", kMillion, "9\n3\n4\n"}, "a=b=4"},
        Case{"NinesReadAsMinusOne", {"22\n1\n", "9", kMillion, "\n"}, "n=a[0]=-1 "},
        Case{"NegatedNinesReadAsOne", {"22\n1\n-", "9", kMillion, "\n"}, "n=a[0]=1 "},
        Case{"Hexadecimal", {"22\n1\n0x", "F", kMillion, "\n"}, "n=a[0]=-1 "},
        Case{"Octal", {"22\n1\n0", "7", kMillion, "\n"}, "n=a[0]=-1 "},
        Case{"LeadingZerosKeepTheValue", {"22\n1\n", "0", kMillion, "17\n"}, "n=a[0]=15 "}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    MillionDigitReals, HostileInput,
    ::testing::Values(
        Case{"ReadsAsTheLargestSingle", {"9\n", "9", kMillion, "\n1\n"}, "a=b=3.402823e+38"},
        Case{"NegativeReadsAsMinusTheLargest", {"9\n-", "9", kMillion, "\n-1\n"}, "a=b=-1"},
        Case{"AllAfterThePointReadsAsZero",
             {"24\n2\n0.", "0", kMillion, "1\n1\n"},
             "n=a[0]=a[1]=RAP=0"},
        Case{"ExponentReadsAsTheLargest", {"9\n1e", "9", kMillion, "\n5\n"}, "a=b=3.402823e+38"},
        Case{"NegativeExponentReadsAsZero", {"9\n1e-", "9", kMillion, "\n5\n"}, "a=b=5"}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    MillionBlanksAndLetters, HostileInput,
    ::testing::Values(
        Case{"BlankLinesBeforeTheChoice", {"", "\n", kMillion, "9\n3\n4\n"}, "a=b=4"},
        Case{"EveryKindOfBlankBetweenNumbers", {"9\n3", " \t\n\v\f\r", kMillion, "4"}, "a=b=4"},
        Case{"OnlyBlankLines", {"", "\n", kMillion, ""}, ""},
        Case{"LettersAsTheChoice", {"", "x", kMillion, ""}, ""},
        Case{"LettersWhereANumberIsRead", {"9\n", "x", kMillion, "\n"}, "a=b=0"}),
    case_name);

// NUL and every byte from 128 up are neither blanks nor digits: a read that meets one fails.
INSTANTIATE_TEST_SUITE_P(
    NulAndHighBytes, HostileInput,
    ::testing::Values(Case{"NulBeforeANumber", {"9\n"sv, "\0"sv, 1, "3\n4\n"sv}, "a=b=0"},
                      Case{"NulEndsANumber", {"9\n3"sv, "\0"sv, 1, "4\n"sv}, "a=b=3"},
                      Case{"NulAsTheChoice", {""sv, "\0"sv, 1, "9\n"sv}, ""},
                      Case{"MillionNuls", {""sv, "\0"sv, kMillion, ""sv}, ""},
                      Case{"MillionHighBytes", {"", "\xff\x80\xb5", kMillion, ""}, ""}),
    case_name);

TEST(HostileBytes, NoHighByteIsABlankOrADigit) {
  for (int byte = 128; byte <= 255; ++byte) {
    const char b = static_cast<char>(byte);
    SCOPED_TRACE("byte " + std::to_string(byte));
    EXPECT_EQ(run_session_on(std::string("9\n") + b + "5\n7\n").out, kMenuText + "a=b=0");
    EXPECT_EQ(run_session_on(std::string("9\n5") + b + "7\n").out, kMenuText + "a=b=5");
    EXPECT_EQ(run_session_on(std::string(1, b) + "9\n3\n4\n").out, kMenuText);
  }
}

struct WideCase {
  Pattern input;
  std::int32_t value32;
  std::int16_t value16;
};

void PrintTo(const WideCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.input.head)) << ", " << c.input.count << " times "
      << ::testing::PrintToString(std::string(c.input.piece)) << ", "
      << ::testing::PrintToString(std::string(c.input.tail));
}

class MillionDigitRead : public ::testing::TestWithParam<WideCase> {};

TEST_P(MillionDigitRead, KeepsTheValueModuloTwoToThe32) {
  const WideCase& c = GetParam();
  const std::string input = c.input.bytes();
  RecordingBox box;
  StringOutput out;
  StringInput in32(input);
  Console con32(in32, out, box);
  Int32 v32;
  con32.read(v32);
  EXPECT_EQ(v32.value(), c.value32);
  EXPECT_FALSE(con32.failed());

  StringInput in16(input);
  Console con16(in16, out, box);
  Int16 v16;
  con16.read(v16);
  EXPECT_EQ(v16.value(), c.value16);
}

INSTANTIATE_TEST_SUITE_P(
    Wraps, MillionDigitRead,
    ::testing::Values(WideCase{{"", "9", kMillion, ""}, -1, -1},
                      WideCase{{"-", "9", kMillion, ""}, 1, 1},
                      WideCase{{"1", "0", kMillion, "65537\n"}, 65537, 1},
                      WideCase{{"1", "0", kMillion, "2147483648\n"}, -2147483647 - 1, 0},
                      WideCase{{"0x", "0", kMillion, "7fffffff"}, 2147483647, -1},
                      WideCase{{"0", "7", kMillion, "1"}, -7, -7}));

// The program on `input`, measured while it waits for more: once everything is written and the
// output ends with `waiting_at` (a prompt, shown before the read waits), the peak resident memory
// of the program is taken from /proc; then its input ends. The peak is that of the program's own
// image: the rusage of a child counts the memory of the test process it was forked from.
struct Measured {
  std::string out;
  int exit_status = -1;
  double cpu_seconds = 0;
  long peak_kb = -1;
};

long peak_resident_kb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

Measured run_measured(const std::string& input, std::string_view waiting_at) {
  int in_pipe[2];
  int out_pipe[2];
  if (pipe2(in_pipe, O_CLOEXEC) != 0 || pipe2(out_pipe, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe");
  const char* const program = testing::program_under_test();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    dup2(in_pipe[0], STDIN_FILENO);
    dup2(out_pipe[1], STDOUT_FILENO);
    execl(program, "exercitii", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  signal(SIGPIPE, SIG_IGN);
  fcntl(in_pipe[1], F_SETFL, O_NONBLOCK);

  Measured m;
  std::size_t sent = 0;
  bool open = true;
  char buffer[65536];
  auto waiting = [&] { return sent == input.size() && m.out.ends_with(waiting_at); };
  while (open && !waiting()) {
    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {sent < input.size() ? in_pipe[1] : -1, POLLOUT, 0}};
    if (poll(fds, 2, -1) < 0) continue;
    if (fds[0].revents != 0) {
      const ssize_t n = read(out_pipe[0], buffer, sizeof buffer);
      if (n > 0) {
        m.out.append(buffer, static_cast<std::size_t>(n));
      } else {
        open = false;
      }
    }
    if (fds[1].revents != 0) {
      const ssize_t n = write(in_pipe[1], input.data() + sent, input.size() - sent);
      if (n > 0) sent += static_cast<std::size_t>(n);
      if (n < 0 && errno != EAGAIN) sent = input.size();
    }
  }
  if (open) m.peak_kb = peak_resident_kb(pid);
  close(in_pipe[1]);
  for (ssize_t n; (n = read(out_pipe[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0) m.out.append(buffer, static_cast<std::size_t>(n));
    if (n < 0 && errno != EINTR) break;
  }
  close(out_pipe[0]);
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) throw std::runtime_error("wait4");
  }
  if (WIFEXITED(status)) m.exit_status = WEXITSTATUS(status);
  m.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  return m;
}

// The same kind of input at two sizes, sixteen times apart: the larger may take about sixteen
// times the processor time and no more memory. A console that kept the whole input, or read it
// in quadratic time, fails by a wide margin.
struct ScalingCase {
  const char* name;
  Pattern input;           // its count is replaced by the two sizes
  const char* waiting_at;  // the prompt after the long part
  const char* answer;      // the whole output after the menu, once the input ends there
};

void PrintTo(const ScalingCase& c, std::ostream* os) {
  *os << c.name;
}

class InputSize : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(InputSize, LinearTimeBoundedMemory) {
  const ScalingCase& c = GetParam();
  Pattern input = c.input;
  input.count = kMillion;
  const Measured small = run_measured(input.bytes(), c.waiting_at);
  input.count = 16 * kMillion;
  const Measured large = run_measured(input.bytes(), c.waiting_at);
  EXPECT_EQ(small.out, kMenuText + c.answer);
  EXPECT_EQ(large.out, kMenuText + c.answer);
  EXPECT_EQ(small.exit_status, 0);
  EXPECT_EQ(large.exit_status, 0);
  ASSERT_GT(small.peak_kb, 0);
  ASSERT_GT(large.peak_kb, 0);
  EXPECT_LT(large.peak_kb - small.peak_kb, 4 * 1024)
      << large.peak_kb << " kB against " << small.peak_kb << " kB for 15 MB more input";
  EXPECT_LT(large.cpu_seconds, 64 * small.cpu_seconds + 0.5)
      << "16 times the input took " << large.cpu_seconds << " s against " << small.cpu_seconds;
}

std::string scaling_name(const ::testing::TestParamInfo<ScalingCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, InputSize,
    ::testing::Values(ScalingCase{"DigitsOfTheChoice", {"1", "0", 0, "9\n"}, "a=", "a=b=0"},
                      ScalingCase{"DigitsOfAReal", {"9\n", "9", 0, "\n"}, "b=", "a=b=3.402823e+38"},
                      ScalingCase{"FractionDigits", {"9\n-0.", "0", 0, "1\n"}, "b=", "a=b=0"},
                      ScalingCase{"BlankLines", {"", "\n", 0, "9\n"}, "a=", "a=b=0"}),
    scaling_name);

}  // namespace
}  // namespace exercitii::testing
