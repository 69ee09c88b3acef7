// The value behind an `Exact`, for the sources of this library only: they alone see Boost.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <memory>
#include <utility>

#include "exact/exact.h"

namespace exercitii {

namespace detail {
// One whole type and one rational type, each instantiated once for the whole library.
using Whole = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;
}  // namespace detail

struct Exact::Value {
  detail::Rational r;
};

// An `Exact` made from a rational, and the rational of an `Exact`.
struct ExactAccess {
  static Exact make(detail::Rational r) {
    return Exact(std::make_shared<const Exact::Value>(Exact::Value{std::move(r)}));
  }
  static const detail::Rational& of(const Exact& x) {
    static const detail::Rational kZero;
    return x.v_ != nullptr ? x.v_->r : kZero;
  }
};

}  // namespace exercitii
