// The cases of the differential check as a file: operations with their operands and what the
// x87 unit made of them, written where the unit exists and replayed by the software format of a
// build for any processor, which must make the same of them.
//
// Every number in the file is little-endian, whatever the processor that writes or reads it:
// each is written and read a byte at a time. The file is
//   - the 8 bytes "ext80cas" and the version byte 1;
//   - the table of operations it was written from: their number (16 bits), then for each its
//     level and what it takes (a byte each, as in operations.h) and its name (a byte of length,
//     then the name); a reader refuses a file written from another table;
//   - the cases, each the place of its operation in the table (a byte), its operands (an
//     extended value is 16 bits of sign and exponent, then 64 of significand; one for a unary
//     operation, two for a binary one; a widening's source in 32 bits, 64 for a double; a
//     shortcut's extended operand, if it takes one, then its raw operands in 64 bits, 32 for a
//     single alone), then
//     the result: 16 bits of sign and exponent, 64 bits, then a byte each of fault flags, of
//     whether it is empty and of the fault thrown;
//   - the end: the byte 0xFF and the number of cases (64 bits), which tells a whole file from
//     one cut short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "verify/operands.h"
#include "verify/operations.h"

namespace exercitii::verify {

// A file that is not one of these, or not whole, or written from another table.
class CaseFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Case {
  std::size_t operation = 0;  // its place in `operations()`
  Operands operands;
  Result result;
};

class CaseWriter {
 public:
  // Writes the header to `out`, which stays open; `out` must be in binary mode.
  explicit CaseWriter(std::FILE* out);
  void write(const Case& c);
  // Writes the end; throws CaseFileError when any byte could not be written.
  void finish();
  std::uint64_t written() const { return count_; }

 private:
  void put(std::uint64_t value, int bytes);
  void flush_buffer();
  std::FILE* out_;
  std::vector<unsigned char> buffer_;
  std::uint64_t count_ = 0;
};

class CaseReader {
 public:
  // Reads and checks the header of `in`, which stays open.
  explicit CaseReader(std::FILE* in);
  // The next case, or nothing after the end, which must be whole: then every case was read.
  std::optional<Case> next();

 private:
  std::uint64_t get(int bytes);
  unsigned char byte();
  std::FILE* in_;
  std::vector<unsigned char> buffer_;
  std::size_t pos_ = 0;
  std::size_t size_ = 0;
  std::uint64_t count_ = 0;
};

}  // namespace exercitii::verify
