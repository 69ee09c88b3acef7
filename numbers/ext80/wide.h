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

// The exact 128-bit product of two 64-bit words from the four products of their 32-bit halves,
// summed in 64-bit words: what WebAssembly computes, having no product of 64 by 64 bits into
// 128, instead of the library call that its compiler makes for a 128-bit product (a product of
// 128 by 128 bits through memory).
constexpr Wide multiply_by_halves(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow32 = 0xFFFFFFFFU;
  const std::uint64_t a0 = a & kLow32;
  const std::uint64_t a1 = a >> 32;
  const std::uint64_t b0 = b & kLow32;
  const std::uint64_t b1 = b >> 32;
  const std::uint64_t low = a0 * b0;
  // Neither sum can carry out of 64 bits: (2^32 - 1)^2 + 2 * (2^32 - 1) = 2^64 - 1.
  const std::uint64_t middle1 = a1 * b0 + (low >> 32);
  const std::uint64_t middle2 = a0 * b1 + (middle1 & kLow32);
  return {a1 * b1 + (middle1 >> 32) + (middle2 >> 32), (middle2 << 32) | (low & kLow32)};
}

// The exact 128-bit product of two 64-bit words: one instruction where the processor has it.
[[gnu::always_inline]] inline Wide multiply_wide(std::uint64_t a, std::uint64_t b) {
#if defined(__wasm__)
  return multiply_by_halves(a, b);
#else
  const U128 product = U128{a} * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#endif
}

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

// A significand placed `count` places right, as an addend is aligned: shift_right_jam of
// {significand, 0}, with the common case of fewer than 64 places exact in two words and no
// sticky bit to fold. The double shift of the low word gives 0 for no shift at all.
[[gnu::always_inline]] inline Wide align_right(std::uint64_t significand, std::uint32_t count) {
  if (count < 64) [[likely]]
    return {significand >> count, (significand << (63 - count)) << 1};
  return shift_right_jam({significand, 0}, count);
}

}  // namespace exercitii::ext80::detail
