// The wide integers of the format's internals: the 128-bit product and radicand, and a 128-bit
// value in two 64-bit words for the alignment of addends and the subnormal results.
#pragma once

#include <cstdint>

namespace exercitii::ext80::detail {

// Every compiler the program is built with has 128-bit integers: GCC and Clang on 64-bit
// processors, and Clang on WebAssembly.
__extension__ using U128 = unsigned __int128;

// hi * 2^64 + lo; in 64-bit words because WebAssembly has no 128-bit shifts or additions.
struct Wide {
  std::uint64_t hi;
  std::uint64_t lo;
};

// The one shift with a sticky bit: v shifted right by `count`, every bit shifted out folded into
// the lowest bit, so that a rounding decision taken later still sees that the value lay above
// the truncated one. With v.lo known to be zero, as for a significand being aligned, the
// compiler drops the work on the low word.
[[gnu::always_inline]] inline Wide shift_right_jam(Wide v, std::uint32_t count) {
  if (count == 0) return v;
  if (count < 64) {
    const bool lost = (v.lo << (64 - count)) != 0;
    return {v.hi >> count, (v.hi << (64 - count)) | (v.lo >> count) | (lost ? 1U : 0U)};
  }
  if (count == 64) return {0, v.hi | (v.lo != 0 ? 1U : 0U)};
  if (count < 128) {
    const bool lost = (v.hi << (128 - count)) != 0 || v.lo != 0;
    return {0, (v.hi >> (count - 64)) | (lost ? 1U : 0U)};
  }
  return {0, (v.hi | v.lo) != 0 ? 1U : 0U};
}

}  // namespace exercitii::ext80::detail
