// Multiplication: the exact 128-bit product of the significands, rounded once.
#pragma once

#include <bit>
#include <cstdint>

#include "numbers/ext80/format.h"
#include "numbers/ext80/from_narrow.h"
#include "numbers/ext80/internals.h"
#include "numbers/ext80/round.h"
#include "numbers/ext80/wide.h"

namespace exercitii::ext80 {

// a * b, rounded; zero times infinity is the invalid operation.
[[gnu::always_inline]] inline Extended multiply(Extended a, Extended b, unsigned& flags) {
  const bool sign = sign_of(a) != sign_of(b);
  if (!detail::both_normal(a, b)) [[unlikely]] {
    if (is_unsupported(a) || is_unsupported(b)) return detail::invalid(flags);
    if (is_nan(a) || is_nan(b)) return detail::propagate_nan(a, b, flags);
    if (is_infinite(a) || is_infinite(b)) {
      return is_zero(a) || is_zero(b) ? detail::invalid(flags) : detail::infinity(sign);
    }
    if (is_zero(a) || is_zero(b)) return detail::zero(sign);
  }
  const detail::Unpacked ua = detail::unpack(a);
  const detail::Unpacked ub = detail::unpack(b);
  // Two significands in [1, 2) give a product in [1, 4): 126 or 127 bits after the top one.
  detail::Wide product = detail::multiply_wide(ua.significand, ub.significand);
  std::int32_t exponent = ua.exponent + ub.exponent - kBias + 1;
  if ((product.hi >> 63) == 0) {
    product = {(product.hi << 1) | (product.lo >> 63), product.lo << 1};
    exponent -= 1;
  }
  return detail::round_and_pack(sign, exponent, product.hi, product.lo, flags);
}

// The product of two singles widened, multiply(from_single_bits(x), from_single_bits(y)),
// without widening either first. For two normal singles the product of their 24-bit significands
// has at most 48 bits and is exact, so the rounded product is that exact value, normalized; the
// exponent stays far inside the extended range. Every other pair is widened, silently as `Ext`
// widens a single, and multiplied.
[[gnu::always_inline]] inline Extended multiply_single_bits(std::uint32_t x, std::uint32_t y,
                                                            unsigned& flags) {
  const SingleBits a{x};
  const SingleBits b{y};
  if (a.is_normal() && b.is_normal()) [[likely]] {
    const std::uint64_t product = std::uint64_t{a.significand()} * b.significand();
    // product * 2^(ea - 150) * 2^(eb - 150), the product's top bit moved to bit 63.
    const int shift = std::countl_zero(product);
    return detail::pack(
        a.sign() != b.sign(),
        static_cast<std::int32_t>(a.exponent() + b.exponent()) + (kBias - 237) - shift,
        product << shift);
  }
  unsigned widening_flags = 0;
  return multiply(from_single_bits(x, widening_flags), from_single_bits(y, widening_flags), flags);
}

}  // namespace exercitii::ext80
