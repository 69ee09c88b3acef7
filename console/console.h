// The console through which every exercise talks to the user: it writes literals and numbers,
// reads numbers, keeps the failed state of the input, shows what was written before a read waits,
// and shows the report of a square root taken of a negative number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "numbers/integers.h"
#include "numbers/reals.h"

namespace exercitii {

// Where the bytes of the console input come from.
class InputStream {
 public:
  virtual ~InputStream() = default;
  // Replaces the contents of `buffer` with the next bytes of input, waiting for them if needed;
  // false when the input has ended.
  virtual bool fill(std::string& buffer) = 0;
};

// Where the bytes of the console output go. A stream that cannot take them throws `OutputError`.
class OutputStream {
 public:
  virtual ~OutputStream() = default;
  virtual void write(std::string_view bytes) = 0;
};

// Thrown when the console output cannot be written; the run ends at once.
class OutputError : public std::exception {
 public:
  const char* what() const noexcept override { return "the console output cannot be written"; }
};

// A modal message: `show` returns once the user has acknowledged it.
class ErrorBox {
 public:
  virtual ~ErrorBox() = default;
  virtual void show(std::string_view text) = 0;
};

class Console {
 public:
  Console(InputStream& in, OutputStream& out, ErrorBox& box) : in_(in), out_(out), box_(box) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Write a literal, byte for byte.
  void write(std::string_view literal);
  void write(const char* literal) { write(std::string_view(literal)); }
  // Write an integer.
  void write(Int16 v);
  void write(Int32 v);
  // Write a real.
  void write(Single x);
  // Write a line break: the byte 10.
  void line_break();

  // The three reads. Once the input has failed, a read does nothing. On success the variable
  // gets the value read; otherwise it keeps its value, except that a 32-bit read of bytes that
  // form no number sets it to 0.
  void read(Int16& v);
  void read(Int32& v);
  void read(Single& x);

  // Take a square root. The argument goes through double precision; zero of either sign comes
  // back unchanged; a negative argument shows the domain error report and gives a quiet NaN.
  Ext sqrt(Ext x);

  bool failed() const { return failed_; }

  // Shows everything written so far.
  void flush();
  // Shows a report and waits for its acknowledgement, with everything written before it shown.
  void report(std::string_view text);

  // The byte source the parsers read from: the next byte, or -1 at the end of input.
  int peek() {
    if (pos_ < input_.size()) return static_cast<unsigned char>(input_[pos_]);
    return peek_after_refill();
  }
  void take() { ++pos_; }

 private:
  int peek_after_refill();

  InputStream& in_;
  OutputStream& out_;
  ErrorBox& box_;
  std::string pending_;
  std::string input_;
  std::size_t pos_ = 0;
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace exercitii
