// The tests' oracle: MPFR numbers of 384 bits.
//
// Every inexact result is rounded to odd. So a value that one operation produced can be rounded
// again, to any format and in any direction, and the outcome is that of a single rounding.
#pragma once

#include <cstdint>
#include <cstdlib>  // declares the _Float128 that MPFR's header uses
#define MPFR_WANT_FLOAT128
#include <mpfr.h>

#include <compare>
#include <concepts>
#include <string>
#include <vector>

namespace vorn::test {

class Real {
 public:
  static constexpr mpfr_prec_t precision = 384;

  Real();  // +0
  Real(const Real& other);
  Real(__float128 x);
  Real(std::integral auto n) : Real(static_cast<__float128>(n)) {}
  template <std::floating_point T>
  Real(T x) : Real(static_cast<__float128>(x)) {}
  explicit Real(const std::string& text);  // decimal or hexadecimal; throws if it is neither
  Real& operator=(const Real& other);
  ~Real() = default;

  mpfr_ptr get() { return value_; }
  mpfr_srcptr get() const { return value_; }

  // Rounded to nearest.
  explicit operator double() const;
  explicit operator long double() const;
  explicit operator __float128() const;
  long to_integer() const;

  bool is_nan() const;
  bool is_infinite() const;
  bool is_finite() const { return !is_nan() && !is_infinite(); }
  bool is_zero() const;
  bool sign_bit() const;
  long exponent() const;  // floor(log2 |x|), of a finite non-zero x

  // Marks a value that was rounded toward zero as inexact, if MPFR's ternary result says that it
  // is.
  void make_odd_if(int inexact);

 private:
  mpfr_t value_;
  mp_limb_t limbs_[precision / GMP_NUMB_BITS];
};

using Reals = std::vector<Real>;

// An MPFR function of these arguments: compute(mpfr_atan2, y, x), compute(mpfr_const_pi).
template <class Function, class... Arguments>
Real compute(Function* function, const Arguments&... arguments) {
  [[maybe_unused]] const auto raw = []<class T>(const T& argument) {
    if constexpr (std::same_as<T, Real>)
      return argument.get();
    else
      return argument;
  };
  Real result;
  result.make_odd_if(function(result.get(), raw(arguments)..., MPFR_RNDZ));
  return result;
}

Real operator-(const Real& x);
Real operator+(const Real& a, const Real& b);
Real operator-(const Real& a, const Real& b);
Real operator*(const Real& a, const Real& b);
Real operator/(const Real& a, const Real& b);
bool operator==(const Real& a, const Real& b);
std::partial_ordering operator<=>(const Real& a, const Real& b);

Real abs(const Real& x);
Real scaled(const Real& x, long exponent);  // x * 2^exponent
Real pi();

// log2 of the relative error of `value`; very negative if there is none. For the kernels' tests.
double log2_relative_error(const Real& value, const Real& exact);

}  // namespace vorn::test
