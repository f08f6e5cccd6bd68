// e^x = 2^m * 2^(j/64) * e^r, where x = (64m + j) * ln2/64 + r and |r| <= ln2/128.
//
// The table gives 2^(j/64) as head * e^excess, so the result is scale + scale * p, with
// scale = 2^m * head and p = e^(r + excess) - 1. As |p| < 0.006, the last sum is the only rounding
// that matters.
//
// The baseline rounds 64m + j in the caller's direction, which doubles the reach of r, and its
// polynomial of degree 6 holds over that. The reproducible form's of degree 5 does not, so there
// the count is rounded to nearest in every direction, by arithmetic that is the same on every
// processor.
#include <vorn/exp_log.h>

#include "explog/exp/by64ths.h"
#include "explog/exp/range.h"

namespace vorn::explog {
namespace {

// The complete algorithm, in the caller's rounding direction.

// e^r - 1 + excess
VORN_INLINE double polynomial_of_degree_6(double r, double excess) {
  constexpr double c2 = 0x1.ffffffffffffep-2;
  constexpr double c3 = 0x1.5555555548ba1p-3;
  constexpr double c4 = 0x1.55555555b9e25p-5;
  constexpr double c5 = 0x1.11115c090cf0fp-7;
  constexpr double c6 = 0x1.6c15ce328986p-10;
  const double r2 = r * r;
  const double r3 = r * r2;
  return (((r + excess) + r3 * r2 * (c5 + c6 * r)) + r3 * (c3 + c4 * r)) + r2 * c2;
}

VORN_RARE double exp_rare(double x, int m, uint64_t fraction, double p) {
  return checked(exp_errors, grow_rare(m, fraction, p), x);
}

template <auto polynomial, Count count>
VORN_INLINE double exp_complete(double x) {
  if (!fp::magnitude_in<0x1p-54, 1024.0>(x)) [[unlikely]]
    return fp::magnitude_below<0x1p-54>(x) ? x + 1 : exp_rare_range(exp_errors, x);

  const auto [steps, r] = reduce_by<nullptr, count>(ln2_by_64, x);
  const auto& [fraction, excess] = exp_steps[steps & 63];
  const double p = polynomial(r.hi, excess);

  const int m = steps >> 6;
  if (m < lowest_plain_m || m >= fp::Format<double>::max_exponent) [[unlikely]]
    return exp_rare(x, m, fraction, p);
  return grow(m, fraction, p);
}

// The fast algorithm, for arguments whose result is far from both ends of the range.

template <MulAdd mode>
VORN_INLINE double exp_ordinary(double x) {
  const double shifted = fp::fma(x, ln2_by_64.per_unit, biased_shifter);
  const double n = shifted - biased_shifter;
  const double r = fp::fma(n, -ln2_by_64.lo, fp::fma(n, -ln2_by_64.hi, x));
  const auto& [fraction, excess] = exp_steps[fp::bits(shifted) % 64];

  constexpr double c2 = 0x1.fffffffffe5bcp-2;
  constexpr double c3 = 0x1.55555555541d3p-3;
  constexpr double c4 = 0x1.555570aa70f87p-5;
  constexpr double c5 = 0x1.111126eeb729ap-7;
  const double r2 = r * r;
  const double tail = mul_add<mode>(mul_add<mode>(c5, r, c4), r2, mul_add<mode>(c3, r, c2));
  const double p = mul_add<mode>(r2, tail, r + excess);

  const double scale = scale_of(fp::bits(shifted) >> 6, fraction);
  return mul_add<mode>(scale, p, scale);
}

// Overflow, underflow and NaN are left to the complete algorithm.
template <MulAdd mode>
VORN_INLINE double exp_windowed(double x) {
  if (fp::magnitude_in<0x1p-55, 640.0>(x)) [[likely]]
    return fp::in_nearest<exp_ordinary<mode>>(x);
  return fp::magnitude_below<0x1p-55>(x) ? x + 1 : __libm_exp_e7(x);
}

}  // namespace

VORN_EXPORT double __libm_exp_ex(double x) {
  return exp_complete<polynomial_of_degree_6, Count::in_callers_direction>(x);
}
VORN_ALIAS(__libm_exp_e7, __libm_exp_ex);
VORN_EXPORT VORN_AVX double __libm_exp_l9(double x) { return exp_windowed<MulAdd::fused>(x); }
VORN_EXPORT VORN_AVX double __libm_exp_z0(double x) { return exp_windowed<MulAdd::separate>(x); }
VORN_EXPORT double __bwr_exp(double x) {
  return exp_complete<exp_polynomial_of_degree_5, Count::to_nearest>(x);
}

}  // namespace vorn::explog
