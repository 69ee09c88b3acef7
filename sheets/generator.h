// The generator of a worksheet's numbers: the same seed gives the same numbers on every processor
// and in every build, since it uses nothing but 64-bit unsigned integer arithmetic, which wraps
// the same everywhere. No floating point and no library generator take part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace exercitii {

// The finaliser of SplitMix64 (Steele, Lea and Flood, "Fast splittable pseudorandom number
// generators", 2014), a bijection of 64-bit values in which every bit of the input changes about
// half of the bits of the output: two shifted xors and two multiplications by odd constants.
constexpr std::uint64_t mix64(std::uint64_t z) {
  z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
  z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
  return z ^ (z >> 31U);
}

// The increment of SplitMix64's state: the odd number nearest to 2^64 divided by the golden ratio.
inline constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15U;

// SplitMix64: the state advances by kGoldenGamma and each output is the finaliser of the new
// state. Its period is 2^64.
class Generator {
 public:
  explicit constexpr Generator(std::uint64_t seed) : state_(seed) {}

  // The next 64 bits.
  constexpr std::uint64_t next() {
    state_ += kGoldenGamma;
    return mix64(state_);
  }

  // A value from 0 to n - 1, each equally likely, for n >= 1. The 2^64 outputs fall into n
  // classes of equal size once the lowest (2^64 mod n) of them are set aside: an output below that
  // threshold is drawn again, so no remainder is more likely than another.
  constexpr std::uint64_t below(std::uint64_t n) {
    const std::uint64_t threshold = (UINT64_C(0) - n) % n;  // 2^64 mod n
    for (;;) {
      const std::uint64_t r = next();
      if (r >= threshold) return r % n;
    }
  }

  // A whole number from `low` to `high`, both included, each equally likely; low <= high.
  constexpr std::int64_t between(std::int64_t low, std::int64_t high) {
    const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    const std::uint64_t offset = span == UINT64_MAX ? next() : below(span + 1);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + offset);
  }

  // True in `k` cases out of `n`.
  constexpr bool chance(std::uint64_t k, std::uint64_t n) { return below(n) < k; }

  // One of `values`, each equally likely; `values` is not empty.
  template <typename T>
  constexpr T pick(std::span<const T> values) {
    return values[static_cast<std::size_t>(below(values.size()))];
  }
  template <typename T>
  constexpr T pick(std::initializer_list<T> values) {
    return pick(std::span<const T>(values.begin(), values.size()));
  }

 private:
  std::uint64_t state_;
};

// The seed of one problem's own generator: the sheet's seed, the version, the choice, whether the
// problem is a trap, and its place among the problems of that choice and kind. Each problem thus
// has numbers of its own, which do not change when other exercises are added to the sheet or
// when the list is given in another order.
constexpr std::uint64_t problem_seed(std::uint64_t seed, std::uint64_t version,
                                     std::uint64_t choice, bool trap, std::uint64_t index) {
  std::uint64_t s = seed;
  for (const std::uint64_t part : {version, choice, index * 2U + (trap ? 1U : 0U)})
    s = mix64(s + kGoldenGamma) ^ part;
  return mix64(s + kGoldenGamma);
}

}  // namespace exercitii
