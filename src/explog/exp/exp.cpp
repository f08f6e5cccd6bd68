// e^x = 2^m * 2^(j/64) * e^r, where x = (64m + j) * ln2/64 + r and |r| <= ln2/128.
//
// The table gives 2^(j/64) as head * e^excess, so the result is scale + scale * p, with
// scale = 2^m * head and p = e^(r + excess) - 1. As |p| < 0.006, the last sum is the only rounding
// that matters.
#include <vorn/exp_log.h>

#include "explog/exp/exp_tables.h"
#include "fp/fp.h"
#include "frame/report.h"

namespace vorn::explog {
namespace {

using Double = fp::Format<double>;

constexpr double steps_per_unit = 0x1.71547652b82fep6;  // 64/ln2
constexpr double step_hi = 0x1.62e42fefap-7;            // ln2/64 to 36 bits: n * step_hi is exact
constexpr double step_lo = 0x1.cf79abc9e3b3ap-46;

// 2^m * head, for a biased m of which only the low 12 bits count.
VORN_INLINE double scale_of(uint64_t biased_m, const ExpStep& step) {
  return fp::from_bits(biased_m << Double::exponent_shift | step.fraction);
}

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

// head * factor + tail * factor with one rounding, where the sum is subnormal and the first product
// exact. Subnormals add as integers do.
double subnormal_sum(double head, double tail, double factor) {
  const double exact = head * factor;
  const double rounded = tail * factor;
  const uint64_t change = fp::magnitude_bits(rounded);
  const bool opposed = fp::sign_bit(rounded) != fp::sign_bit(exact);
  return fp::from_bits(opposed ? fp::bits(exact) - change : fp::bits(exact) + change);
}

// The result where it, or scale * p, can leave the normal range: 2^m is applied in two halves.
VORN_RARE double exp_extreme(double x, int m, const ExpStep& step, double p) {
  const double factor = fp::pow2(m >> 1);
  const double scale = scale_of(m - (m >> 1) + Double::bias, step);
  const int lost_bits = Double::min_exponent - m;
  if (lost_bits > Double::fraction_bits)
    return report(Error::exp_underflow, (scale * p + scale) * factor, x);

  // The head keeps only the bits that a subnormal result has room for.
  const double head = fp::from_bits(fp::bits(scale) & fp::shift_left(~uint64_t{0}, lost_bits));
  const double tail = scale * p + (scale - head);
  const double y = (tail + head) * factor;
  if (fp::is_normal(y)) return y;
  if (fp::is_infinite(y)) return report(Error::exp_overflow, y, x);
  return report(Error::exp_underflow, subnormal_sum(head, tail, factor), x);
}

// |x| >= 1024, or a NaN.
VORN_RARE double exp_out_of_range(double x) {
  if (fp::is_nan(x)) return x + x;
  if (fp::is_infinite(x)) return fp::sign_bit(x) ? 0 : x;
  if (fp::sign_bit(x)) return report(Error::exp_underflow, fp::underflow(), x);
  return report(Error::exp_overflow, fp::overflow(), x);
}

template <auto polynomial>
VORN_INLINE double exp_complete(double x) {
  if (!fp::magnitude_in<0x1p-54, 1024.0>(x)) [[unlikely]]
    return fp::magnitude_below<0x1p-54>(x) ? x + 1 : exp_out_of_range(x);

  const auto [n, steps] = fp::round_by_shifter(x * steps_per_unit);
  const double r = (x - n * step_hi) - n * step_lo;
  const ExpStep& step = exp_steps[steps & 63];
  const double p = polynomial(r, step.excess);

  constexpr int lowest_plain_m = Double::min_exponent + 128;  // leaves room for a tiny p
  const int m = steps >> 6;
  if (m < lowest_plain_m || m >= Double::max_exponent) [[unlikely]]
    return exp_extreme(x, m, step, p);
  const double scale = scale_of(m + Double::bias, step);
  return scale * p + scale;
}

// The fast algorithm, for arguments whose result is far from both ends of the range.

template <MulAdd mode>
VORN_INLINE double exp_ordinary(double x) {
  constexpr double biased_shifter = fp::shifter<double> + 64 * Double::bias;
  const double shifted = fp::fma(x, steps_per_unit, biased_shifter);  // 64m + j in the low bits
  const double n = shifted - biased_shifter;
  const double r = fp::fma(n, -step_lo, fp::fma(n, -step_hi, x));
  const ExpStep& step = exp_steps[fp::bits(shifted) % 64];

  constexpr double c2 = 0x1.fffffffffe5bcp-2;
  constexpr double c3 = 0x1.55555555541d3p-3;
  constexpr double c4 = 0x1.555570aa70f87p-5;
  constexpr double c5 = 0x1.111126eeb729ap-7;
  const double r2 = r * r;
  const double tail = mul_add<mode>(mul_add<mode>(c5, r, c4), r2, mul_add<mode>(c3, r, c2));
  const double p = mul_add<mode>(r2, tail, r + step.excess);

  const double scale = scale_of(fp::bits(shifted) >> 6, step);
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

VORN_EXPORT double __libm_exp_ex(double x) { return exp_complete<polynomial_of_degree_6>(x); }
VORN_ALIAS(__libm_exp_e7, __libm_exp_ex);
VORN_EXPORT VORN_AVX double __libm_exp_l9(double x) { return exp_windowed<MulAdd::fused>(x); }
VORN_EXPORT VORN_AVX double __libm_exp_z0(double x) { return exp_windowed<MulAdd::separate>(x); }

}  // namespace vorn::explog
