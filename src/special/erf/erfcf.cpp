// erfc(x) for a float, in double arithmetic with one rounding to float at the end.
//
// Below 1/2, 1 - erf(x) by a series; up to 3.75, rational functions of |x| - 1 and |x| - 2, those
// for negative x only as accurate as 2 - erfc(|x|) needs; from 3.75 on, e^(-x^2)/x times a
// polynomial in 1/x^2.
#include <vorn/error_gamma.h>

#include "explog/kernels.h"
#include "fp/fp.h"
#include "frame/report.h"
#include "special/erf/erfcf_tables.h"

namespace vorn::special::erf {
namespace {

// A polynomial as its odd and even parts, in s^2.
template <std::size_t size>
VORN_INLINE double by_parts(double s, double s2, const double (&c)[size]) {
  return fp::horner_strided<1, 2>(s2, c) * s + fp::horner_strided<0, 2>(s2, c);
}

template <std::size_t p_size, std::size_t q_size>
VORN_INLINE double quotient(double s, const double (&p)[p_size], const double (&q)[q_size]) {
  const double s2 = s * s;
  return by_parts(s, s2, p) / by_parts(s, s2, q);
}

VORN_INLINE double erfcf_small(double x) {
  const double x2 = x * x;
  const double x4 = x2 * x2;
  const double odd = (fp::horner_strided<1, 2>(x4, erfcf_series) * x2) * x + 1.0;
  const double even = fp::horner_strided<0, 2>(x4, erfcf_series) * x;
  return odd + even;
}

VORN_RARE float erfcf_underflow(float x, float result) {
  fp::raise_underflow<float>();
  return report(Error::erfc_underflow, result, x);
}

VORN_INLINE float erfcf_far(float x, double ax) {
  const double r = 1 / ax;
  const double e = __libm_exp_k32(-(ax * ax));
  const double u = r * r;
  const auto result = static_cast<float>((e * r) * by_parts(u, u * u, erfcf_asymptotic));
  if (x < 0) return 2.0f - result;
  if (!fp::is_normal(result)) [[unlikely]]
    return erfcf_underflow(x, result);
  return result;
}

}  // namespace

VORN_EXPORT float __libm_erfcf_ex(float x) {
  if (!fp::is_finite(x)) [[unlikely]]
    return fp::is_nan(x) ? x * 1.0f : fp::sign_bit(x) ? 2.0f : 0.0f;
  if (x >= erfcf_zero_from) [[unlikely]]
    return report(Error::erfc_underflow, fp::underflow<float>(), x);
  if (x <= erfcf_two_below) return 2.0f - fp::opaque(0x1p-100f);
  const double ax = fp::abs(x);
  if (ax >= 3.75) return erfcf_far(x, ax);
  if (ax >= 2) {
    const double s = ax - 2;
    if (x > 0) return static_cast<float>(quotient(s, erfcf_right_p, erfcf_right_q) + erfc_tail);
    return static_cast<float>((2 - erfc_tail) - quotient(s, erfcf_left_p, erfcf_left_q));
  }
  if (ax >= 0.5) {
    const double q = quotient(ax - 1, erfcf_middle_p, erfcf_middle_q);
    return static_cast<float>(x > 0 ? erfc_one + q : (2 - erfc_one) - q);
  }
  if (ax >= 0x1p-26) return static_cast<float>(erfcf_small(x));
  return 1.0f - x;
}

VORN_ALIAS(__bwr_erfcf, __libm_erfcf_ex);

}  // namespace vorn::special::erf
