/*
 * Turns cases into bytes and back through a buffer of 1 MiB, which put() fills for the writer and
 * byte() empties for the reader. The constructors deal with the header, so the reader has compared
 * the table with its own operations() before a place in it is used. write() and next() must keep
 * the same fields in the same order, since nothing in a case marks where a field starts. Each side
 * counts its cases, and finish() stores the count that next() compares at the end.
 */
#include "verify/case_file.h"

#include <cstring>

namespace exercitii::verify {

namespace {

constexpr char kMagic[8] = {'e', 'x', 't', '8', '0', 'c', 'a', 's'};
constexpr unsigned char kVersion = 1;
constexpr unsigned char kEnd = 0xFF;
constexpr std::size_t kBufferSize = std::size_t{1} << 20;

// The bytes of the raw operands of each kind of operation: a widening's source, or the two
// 32-bit halves of a shortcut's.
int raw_bytes(Takes takes) {
  // Both callers ask takes_raw() first, so the 8 of the default counts just for kinds that have
  // raw operands.
  switch (takes) {
    case Takes::int32_bits:
    case Takes::single_bits:
    case Takes::one_single:
      return 4;
    default:
      return 8;
  }
}

}  // namespace

CaseWriter::CaseWriter(std::FILE* out) : out_(out) {
  buffer_.reserve(kBufferSize);
  for (const char c : kMagic)
    put(static_cast<unsigned char>(c), 1);
  put(kVersion, 1);
  const auto ops = operations();
  // The place of an operation takes a byte, and 0xFF marks the end.
  if (ops.size() >= kEnd) throw CaseFileError("too many operations for a file of cases");
  put(ops.size(), 2);
  for (const Operation& op : ops) {
    put(static_cast<std::uint8_t>(op.level), 1);
    put(static_cast<std::uint8_t>(op.takes), 1);
    const std::size_t length = std::strlen(op.name);
    // The length has one byte, so a name may have at most 255 characters.
    put(length, 1);
    for (std::size_t k = 0; k < length; ++k)
      put(static_cast<unsigned char>(op.name[k]), 1);
  }
}

void CaseWriter::put(std::uint64_t value, int bytes) {
  // The low byte goes first: put(0x1234, 2) appends 0x34, then 0x12. Bits above the given number
  // of bytes are dropped.
  for (int k = 0; k < bytes; ++k)
    buffer_.push_back(static_cast<unsigned char>(value >> (8 * k)));
  if (buffer_.size() >= kBufferSize) flush_buffer();
}

void CaseWriter::flush_buffer() {
  if (std::fwrite(buffer_.data(), 1, buffer_.size(), out_) != buffer_.size()) {
    throw CaseFileError("the cases cannot be written");
  }
  buffer_.clear();
}

void CaseWriter::write(const Case& c) {
  const Operation& op = operations()[c.operation];
  // The place is not checked here: the caller must give one that is in operations().
  put(c.operation, 1);
  const int extended = extended_operands(op.takes);
  if (extended >= 1) {
    put(c.operands.a.sign_exponent, 2);
    put(c.operands.a.significand, 8);
  }
  if (extended == 2) {
    put(c.operands.b.sign_exponent, 2);
    put(c.operands.b.significand, 8);
  }
  if (takes_raw(op.takes)) put(c.operands.raw, raw_bytes(op.takes));
  put(c.result.sign_exponent, 2);
  put(c.result.bits, 8);
  put(c.result.flags, 1);
  put(c.result.empty ? 1 : 0, 1);
  put(static_cast<std::uint64_t>(c.result.thrown), 1);
  ++count_;
}

// To be called once, after the last case: without it the bytes still in buffer_ never reach the
// stream. The fflush() brings out errors that fwrite() could not see while the stream held the
// bytes.
void CaseWriter::finish() {
  put(kEnd, 1);
  put(count_, 8);
  flush_buffer();
  if (std::fflush(out_) != 0) throw CaseFileError("the cases cannot be written");
}

CaseReader::CaseReader(std::FILE* in) : in_(in), buffer_(kBufferSize) {
  for (const char c : kMagic) {
    if (byte() != static_cast<unsigned char>(c)) {
      throw CaseFileError("not a file of cases of the extended format");
    }
  }
  if (byte() != kVersion) throw CaseFileError("a file of cases of another version");
  const auto ops = operations();
  // A different number of operations skips the loop, and the first entry that differs ends it.
  bool same = get(2) == ops.size();
  for (std::size_t i = 0; same && i < ops.size(); ++i) {
    const auto level = byte();
    const auto takes = byte();
    std::string name(byte(), '\0');
    for (char& c : name)
      c = static_cast<char>(byte());
    same = level == static_cast<std::uint8_t>(ops[i].level) &&
           takes == static_cast<std::uint8_t>(ops[i].takes) && name == ops[i].name;
  }
  if (!same) throw CaseFileError("the cases were written from another table of operations");
}

unsigned char CaseReader::byte() {
  if (pos_ == size_) {
    // A short read is no error; a read of nothing is, whether the file ended or could not be read.
    size_ = std::fread(buffer_.data(), 1, buffer_.size(), in_);
    pos_ = 0;
    if (size_ == 0) throw CaseFileError("the file of cases is cut short");
  }
  return buffer_[pos_++];
}

std::uint64_t CaseReader::get(int bytes) {
  std::uint64_t value = 0;
  for (int k = 0; k < bytes; ++k)
    value |= std::uint64_t{byte()} << (8 * k);
  return value;
}

std::optional<Case> CaseReader::next() {
  const auto ops = operations();
  Case c;
  c.operation = byte();
  if (c.operation == kEnd) {
    if (get(8) != count_) throw CaseFileError("the file of cases lost some of them");
    // Bytes after the end may be left in buffer_ or, when the end fell on the buffer's last byte,
    // still be in the stream, so both are looked at.
    if (pos_ != size_ || std::fgetc(in_) != EOF) {
      throw CaseFileError("the file of cases goes on after its end");
    }
    return std::nullopt;
  }
  if (c.operation >= ops.size()) throw CaseFileError("a case of no operation of the table");
  const Operation& op = ops[c.operation];
  const int extended = extended_operands(op.takes);
  // Braces evaluate their items from left to right, so the 2 bytes are read before the 8; function
  // arguments would not promise that order.
  if (extended >= 1) c.operands.a = {static_cast<std::uint16_t>(get(2)), get(8)};
  if (extended == 2) c.operands.b = {static_cast<std::uint16_t>(get(2)), get(8)};
  if (takes_raw(op.takes)) c.operands.raw = get(raw_bytes(op.takes));
  c.result.sign_exponent = static_cast<std::uint16_t>(get(2));
  c.result.bits = get(8);
  c.result.flags = static_cast<unsigned>(get(1));
  c.result.empty = get(1) != 0;
  c.result.thrown = static_cast<int>(get(1));
  ++count_;
  return c;
}

}  // namespace exercitii::verify
