/*
 * Runs the number parsers over a caller's buffer. Each read wraps the bytes in a fresh source that
 * the parser advances, then takes the byte count from that source and the value and failure from
 * the parser's status. Nothing is kept between calls.
 */
#include "numbers/buffer_reads.h"

#include "numbers/number_reader.h"
#include "numbers/real_format.h"

namespace exercitii {

namespace {

// The parsers' byte source over a caller's buffer, all of it at hand from the start; its end is
// the end of the input.
class BufferSource {
 public:
  explicit BufferSource(std::string_view bytes) : bytes_(bytes), next_(bytes.data()) {}
  detail::ByteWindow window() const { return {next_, bytes_.data() + bytes_.size()}; }
  // An empty window at the buffer's end, as there is nothing more to fetch; the position stays
  // put, so `taken` counts only what `take_to` accepted.
  detail::ByteWindow refill() const {
    const char* end = bytes_.data() + bytes_.size();
    return {end, end};
  }
  void take_to(const char* next) { next_ = next; }
  std::size_t taken() const { return static_cast<std::size_t>(next_ - bytes_.data()); }

 private:
  std::string_view bytes_;
  const char* next_;
};

}  // namespace

BufferRead<std::int16_t> read_int16(std::string_view bytes) {
  BufferSource in(bytes);
  const Parsed<Int32> r = parse_integer(in);
  BufferRead<std::int16_t> result;
  result.taken = in.taken();
  result.failed = r.status != ReadStatus::ok;
  // The number is parsed at 32 bits and narrowed only here, so exceeding the 16-bit range does not
  // set `failed`.
  if (!result.failed) result.value = r.value.low16().value();
  return result;
}

BufferRead<std::int32_t> read_int32(std::string_view bytes) {
  BufferSource in(bytes);
  const Parsed<Int32> r = parse_integer(in);
  BufferRead<std::int32_t> result;
  result.taken = in.taken();
  result.failed = r.status != ReadStatus::ok;
  // Unlike in the other two reads, a failure other than the end of the input still delivers a
  // value, with `failed` set.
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
