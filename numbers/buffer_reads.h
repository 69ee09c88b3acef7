// The reads of the console on a caller's own buffer, and "write a real" on a plain float, with no
// console, stream or state behind them: for code that holds its own bytes and values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace exercitii {

// What one read makes of the bytes at the start of a buffer, whose end counts as the end of the
// input. `value` is empty when the variable read into would keep its value; `failed` tells that
// the read fails (the console's input would be failed from then on); `taken` counts the bytes the
// read takes, blanks included.
template <class T>
struct BufferRead {
  std::optional<T> value;
  std::size_t taken = 0;
  bool failed = false;
};

BufferRead<std::int16_t> read_int16(std::string_view bytes);
BufferRead<std::int32_t> read_int32(std::string_view bytes);
BufferRead<float> read_single(std::string_view bytes);

// The text of a single real. Throws `RealFault` for a NaN (invalid) or an infinity (overflow).
std::string write_real(float x);

}  // namespace exercitii
