// atanh x = sign(x) * ln((1 + a) / (1 - a)) / 2, where a = |x| < 1.
//
// Near 0 an odd polynomial. Elsewhere the quotient as a head and a tail, from a reciprocal that
// one step of Newton's method corrects; or, with fused operations, the two logarithms of 1 + a and
// 1 - a, each with the rounding error of its argument.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/inverse.h"
#include "explog/hyperbolic/log1p_raw_tables.h"

namespace vorn::explog::hyperbolic {
namespace {

constexpr double series_end = 0x1p-4;

// Coefficients of x^3 to x^13
constexpr double odd_terms[] = {0x1.5555555555555p-2, 0x1.9999999999b41p-3, 0x1.24924923f3911p-3,
                                0x1.c71c75514f583p-4, 0x1.7457e7eeb4b9cp-4, 0x1.3ed69611f41adp-4};

// (1 + a) / (1 - a) for 1/16 <= a < 1. The heads of a and of the reciprocal have 25 bits, so that
// the products of heads are exact.
VORN_INLINE Scaled ratio(double a) {
  const auto [a_hi, a_lo] = fp::split_by_clearing<28>(a);
  const double less = -1 + a_hi;  // exact, as is a_hi + 1
  const double inverse = -1 / (less + a_lo);
  const auto [q_hi, q_lo] = fp::split_by_clearing<28>(inverse);
  const double residual = (less * q_hi + 1) + (less * q_lo + a_lo * inverse);
  const double q_tail = q_lo + inverse * residual;
  const double more = a_hi + 1;
  return scaled(more * q_hi, more * q_tail + a_lo * (q_tail + q_hi));
}

template <class T>
VORN_RARE T atanh_rare(T x) {
  if (fp::is_nan(x)) return x + x;
  if (fp::abs(x) == 1) return report(Error::atanh_pole, fp::pole<T>(fp::sign_bit(x)), x);
  return report(Error::atanh_domain, fp::invalid<T>(), x);
}

VORN_INLINE double half_of(double x) { return fp::copy_sign(0.5, x); }

}  // namespace

// A NaN is made quiet by a product here, and by a sum in the other forms.
VORN_EXPORT double __libm_atanh_ex(double x) {
  if (!fp::magnitude_below<1.0>(x)) [[unlikely]]
    return fp::is_nan(x) ? fp::times_one(x) : atanh_rare(x);
  if (!fp::magnitude_below<series_end>(x)) {
    const auto [hi, lo] = log_of<Curvature::split>(ratio(fp::abs(x)));
    return (lo + hi) * half_of(x);
  }
  if (!fp::magnitude_below<0x1p-57>(x)) {
    const double x2 = x * x;
    const double x4 = x2 * x2;
    const double p =
        fp::horner_strided<1, 2>(x4, odd_terms) * x2 + fp::horner_strided<0, 2>(x4, odd_terms);
    return ((p * x) * x2) + x;
  }
  return fp::is_normal(x) ? nudged_outward<100>(x) : underflowing_outward(x);
}
VORN_ALIAS(__bwr_atanh, __libm_atanh_ex);

VORN_EXPORT double __libm_atanh_e7(double x) {
  if (!fp::magnitude_below<1.0>(x)) [[unlikely]]
    return atanh_rare(x);
  if (!fp::magnitude_below<series_end>(x))
    return rounded_log<Curvature::horner>(ratio(fp::abs(x))) * half_of(x);
  if (!fp::magnitude_below<0x1p-57>(x)) {
    const double x2 = x * x;
    const double x4 = x2 * x2;
    return x + x * (x2 * fp::horner_strided<0, 2>(x4, odd_terms) +
                    x4 * fp::horner_strided<1, 2>(x4, odd_terms));
  }
  return fp::is_normal(x) ? nudged_outward<100>(x) : underflowing_outward(x);
}

namespace {

// ln(y + lost) = f * ln 2 + raw_exponent::log1p_tbl[j] + ln(1 + r), where f is the exponent field
// of y = 2^e * m, c is the processor's estimate of 1/m on a grid of 2^-7 and j its row, and
// r = c * m - 1 + c * m_lo with m_lo = lost * 2^-e. The first part of r is exact; the head and tail
// of f * ln 2 plus the row are kept apart.
struct LogTerms {
  double r_hi;
  double r;
  double reciprocal;
  double m_lo;
  double ln_hi;
  double ln_lo;
};

VORN_INLINE VORN_AVX LogTerms log_terms(double y, double lost) {
  const auto [c, j] = grid_point<7>(y);
  const double field = fp::biased_exponent(y);
  const double m_lo = lost * fp::pow2(-fp::exponent(y));
  const double r_hi = fp::fma(c, significand(y), -1.0);
  const auto& [row_hi, row_lo] = raw_exponent::log1p_tbl[j];
  return {r_hi,
          fp::fma(c, m_lo, r_hi),
          c,
          m_lo,
          fp::fma(field, ln2_in_36_bits.hi, row_hi),
          fp::fma(field, ln2_in_36_bits.lo, row_lo)};
}

}  // namespace

// ln(1 + a) - ln(1 - a). The table's heads and the multiples of ln 2 lie on a grid of 2^-40, so
// their differences are exact. Below 2^-28 the directed roundings of 1 + a and 1 - a would leave
// an error of more than an ulp of the result; the series takes those.
VORN_EXPORT VORN_AVX double __libm_atanh_l9(double x) {
  if (!fp::magnitude_in<0x1p-28, 1.0>(x)) [[unlikely]]
    return __libm_atanh_e7(x);
  const double a = fp::abs(x);
  const auto [less, less_error] = fp::fast_two_difference(1.0, a);
  const auto [more, more_error] = fp::fast_two_sum(1.0, a);
  const LogTerms below = log_terms(less, less_error);
  const LogTerms above = log_terms(more, more_error);

  const double head_hi = above.ln_hi - below.ln_hi;
  const double head_lo = above.ln_lo - below.ln_lo;
  const double sum = head_hi + above.r_hi;
  const double difference = sum - below.r_hi;
  const double sum_error = (sum - head_hi) - above.r_hi;
  const double difference_error = below.r_hi + (difference - sum);

  const double upper = avx_tail<MulAdd::fused>(head_lo, above.r, above.r * above.r, avx_ln_series);
  const double lower = avx_tail<MulAdd::fused>(fp::fma(-above.reciprocal, above.m_lo, sum_error),
                                               below.r, below.r * below.r, avx_ln_series);
  const double v =
      difference + ((upper - lower) - fp::fma(below.reciprocal, below.m_lo, difference_error));
  return fp::copy_sign(v, x) * 0.5;
}

}  // namespace vorn::explog::hyperbolic
