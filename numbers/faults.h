// The arithmetic faults of a run. They are exceptions so that an operation never returns a wrong
// value; only the entry of a run catches them, reports them and ends the run.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace exercitii {

// The three real faults that end a run with exit status 3.
enum class RealFaultKind { invalid, divide_by_zero, overflow };

// The full text of the report of a real fault, such as "Floating Point: Overflow".
std::string real_fault_report(RealFaultKind kind);

// The text of the report of a square root taken of a negative number: "%s: %s error" filled with
// "sqrt" and "DOMAIN", followed by a line break.
inline constexpr std::string_view kSqrtDomainReport = "sqrt: DOMAIN error\n";

class RealFault : public std::exception {
 public:
  explicit RealFault(RealFaultKind kind) : kind_(kind) {}
  RealFaultKind kind() const { return kind_; }
  const char* what() const noexcept override;

 private:
  RealFaultKind kind_;
};

// A 16-bit or 32-bit division or remainder by zero, or -32768 / -1 in 16 bits.
class IntegerDivideFault : public std::exception {
 public:
  const char* what() const noexcept override;
};

}  // namespace exercitii
