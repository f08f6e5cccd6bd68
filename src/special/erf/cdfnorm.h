// Phi(x) = erfc(-x/sqrt(2))/2, the normal distribution function, in pairs of doubles for a double
// or float x.
//
// The lower tail Phi(-|x|) is a block polynomial in pairs; beyond 2^(3/2) - 1 it is
// e^(x^2/2) Phi(-|x|) times e^(-x^2/2). For x > 0 the result is 1 - Phi(-x), for x < 0 it may be
// subnormal, and in both cases it is rounded once.
#pragma once

#include "frame/report.h"
#include "special/erf/cdfnorm_tables.h"
#include "special/erf/tails.h"

namespace vorn::special::erf {

struct CdfnormLimits {
  double zero_below;
  double one_above;
};

// 1 - (hi + lo) scale
VORN_INLINE double one_minus(Pair<double> value, double scale) {
  const double h = -(value.hi * scale);
  const double l = -(value.lo * scale);
  const auto [a, a_error] = fp::fast_two_sum(1.0, h);
  const auto [b, b_error] = fp::two_sum(a, l);
  return (b_error + a_error) + b;
}

template <class T, CdfnormLimits limits>
VORN_INLINE T cdfnorm_of(T argument) {
  if (!fp::is_finite(argument)) [[unlikely]]
    return fp::is_nan(argument) ? argument * argument : fp::sign_bit(argument) ? 0 : 1;
  const double x = argument;
  if (fp::magnitude_below<0x1p-70>(x)) return static_cast<T>(0.5 + x);
  if (x > limits.one_above) return static_cast<T>(1.0 - fp::opaque(0x1.0000000000001p-1022));
  if (x < limits.zero_below) [[unlikely]]
    return report(Error::cdfnorm_underflow, fp::underflow<T>(), argument);

  const double ax = fp::abs(x);
  const unsigned k = tail_block_index(ax);
  Pair<double> value = evaluate_tail(cdfnorm_blocks[k], ax);
  int m = 0;
  if (k >= first_scaled_block) {
    const fp::Scaled<Pair<double>> e = exp_of_square<-0.5>(x);
    value = times_exp(value, e.value);
    m = e.exponent;
  }
  if (x > 0) return static_cast<T>(one_minus(value, fp::pow2(m)));
  // For a float, the double before the last rounding is normal.
  if (std::same_as<T, float> || x >= cdfnorm_subnormal_below)
    return static_cast<T>((value.lo + value.hi) * fp::pow2(m));
  return static_cast<T>(to_subnormal(value, m));
}

}  // namespace vorn::special::erf
