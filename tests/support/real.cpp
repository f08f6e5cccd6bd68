/*
 * Implements the 384-bit reference number over MPFR. Arithmetic goes through compute(), which
 * rounds toward zero and hands MPFR's ternary result to make_odd_if(); the conversions to narrower
 * types then round to nearest.
 */
#include "support/real.h"

#include <stdexcept>

namespace vorn::test {

// The limbs lie inside the object, so nothing needs mpfr_clear. A memberwise copy would point at
// the other object's limbs, hence the copy through mpfr_set.
Real::Real() { mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, precision, limbs_); }

Real::Real(const Real& other) : Real() { *this = other; }
Real::Real(__float128 x) : Real() { mpfr_set_float128(value_, x, MPFR_RNDN); }

Real::Real(const std::string& text) : Real() {
  char* end = nullptr;
  make_odd_if(mpfr_strtofr(value_, text.c_str(), &end, 0, MPFR_RNDZ));
  if (text.empty() || *end != '\0') throw std::runtime_error("not a number: " + text);
}

Real& Real::operator=(const Real& other) {
  if (this != &other) mpfr_set(value_, other.value_, MPFR_RNDN);
  return *this;
}

Real::operator double() const { return mpfr_get_d(value_, MPFR_RNDN); }
Real::operator long double() const { return mpfr_get_ld(value_, MPFR_RNDN); }
Real::operator __float128() const { return mpfr_get_float128(value_, MPFR_RNDN); }
long Real::to_integer() const { return mpfr_get_si(value_, MPFR_RNDN); }

bool Real::is_nan() const { return mpfr_nan_p(value_); }
bool Real::is_infinite() const { return mpfr_inf_p(value_); }
bool Real::is_zero() const { return mpfr_zero_p(value_); }
bool Real::sign_bit() const { return mpfr_signbit(value_); }
// MPFR's significand lies in [1/2, 1): 8 is 0.5 * 2^4, so its exponent 4 becomes 3.
long Real::exponent() const { return mpfr_get_exp(value_) - 1; }

void Real::make_odd_if(int inexact) {
  // A minimal precision of all 384 bits means that the last bit is already 1. Otherwise one step
  // away from zero sets it. An inexact zero becomes the smallest number of its sign.
  if (inexact == 0 || !is_finite() || mpfr_min_prec(value_) == precision) return;
  sign_bit() ? mpfr_nextbelow(value_) : mpfr_nextabove(value_);
}

Real operator-(const Real& x) { return compute(mpfr_neg, x); }
Real operator+(const Real& a, const Real& b) { return compute(mpfr_add, a, b); }
Real operator-(const Real& a, const Real& b) { return compute(mpfr_sub, a, b); }
Real operator*(const Real& a, const Real& b) { return compute(mpfr_mul, a, b); }
Real operator/(const Real& a, const Real& b) { return compute(mpfr_div, a, b); }

bool operator==(const Real& a, const Real& b) { return mpfr_equal_p(a.get(), b.get()); }

std::partial_ordering operator<=>(const Real& a, const Real& b) {
  // mpfr_cmp returns 0 for a NaN, which would pass for equality.
  if (a.is_nan() || b.is_nan()) return std::partial_ordering::unordered;
  return mpfr_cmp(a.get(), b.get()) <=> 0;
}

Real abs(const Real& x) { return compute(mpfr_abs, x); }
Real scaled(const Real& x, long exponent) { return compute(mpfr_mul_2si, x, exponent); }
Real pi() { return compute(mpfr_const_pi); }

double log2_relative_error(const Real& value, const Real& exact) {
  // Equal values, two zeros included, would give 0/0 or the logarithm of 0.
  if (value == exact) return -Real::precision;
  const Real error = abs((value - exact) / exact);
  return error.is_nan() ? Real::precision : static_cast<double>(compute(mpfr_log2, error));
}

}  // namespace vorn::test
