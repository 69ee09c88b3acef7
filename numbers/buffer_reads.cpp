#include "numbers/numbers.h"

#include "numbers/number_reader.h"
#include "numbers/real_format.h"

namespace exercitii {

namespace {

// The parsers' byte source over a caller's buffer.
class BufferSource {
 public:
  explicit BufferSource(std::string_view bytes) : bytes_(bytes) {}
  int peek() const { return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_]) : -1; }
  void take() { ++pos_; }
  std::size_t taken() const { return pos_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

BufferRead<std::int16_t> read_int16(std::string_view bytes) {
  BufferSource in(bytes);
  const Parsed<Int32> r = parse_integer(in);
  BufferRead<std::int16_t> result;
  result.taken = in.taken();
  result.failed = r.status != ReadStatus::ok;
  if (!result.failed) result.value = r.value.low16().value();
  return result;
}

BufferRead<std::int32_t> read_int32(std::string_view bytes) {
  BufferSource in(bytes);
  const Parsed<Int32> r = parse_integer(in);
  BufferRead<std::int32_t> result;
  result.taken = in.taken();
  result.failed = r.status != ReadStatus::ok;
  if (r.status != ReadStatus::end_of_input) result.value = r.value.value();
  return result;
}

BufferRead<float> read_single(std::string_view bytes) {
  BufferSource in(bytes);
  const Parsed<Single> r = parse_real(in);
  BufferRead<float> result;
  result.taken = in.taken();
  result.failed = r.status != ReadStatus::ok;
  if (!result.failed) result.value = r.value.value();
  return result;
}

std::string write_real(float x) {
  return format_real(Single::from_float(x));
}

}  // namespace exercitii
