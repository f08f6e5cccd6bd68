// The tangent. tangent.h has the mathematics of the complete algorithm.
//
// The fast one measures the argument from the nearest zero or pole, as u, and takes that out of the
// function: tan x is u * (tan(u) / u) or (-u * cot u) / u. Both factors are smooth and close to 1
// in magnitude, and a table has a polynomial for them around each multiple of pi/128.
#include <vorn/trig.h>

#include "fp/select.h"
#include "trig/radians/tan_fit_tables.h"
#include "trig/radians/tangent.h"
#include "trig/reduction/window.h"

namespace vorn::trig {
namespace {

constexpr double tiny_limit = 0x1p-29;
constexpr double small_limit = 0x1.ap-4;

// The complete algorithm, in the caller's rounding direction.

VORN_INLINE double tan_small(double x) {
  if (!fp::is_normal(x)) {
    fp::evaluate(x * x);  // underflows, unless x is zero
    return x;
  }
  if (fp::magnitude_below<tiny_limit>(x)) return (x + x * 0x1p55) * 0x1p-55;

  constexpr double fit[] = {0x1.5555555555612p-2, 0x1.1111111092746p-3, 0x1.ba1ba52c4c8abp-5,
                            0x1.664a0bf847a43p-6, 0x1.2609ab8fe4d77p-7};
  const double x2 = x * x;
  return x + (x * x2) * fp::horner(x2, fit);
}

template <RoundingRule round, LowPart low_part>
VORN_INLINE double tan_complete(double x) {
  if (fp::magnitude_in<small_limit, tangent_direct_limit>(x)) [[likely]] {
    const auto [head, tail] = tangent<round, LowPart::none>({x, 0}, 0);
    return tail + head;
  }
  if (fp::magnitude_below<small_limit>(x)) return tan_small(x);
  if (!fp::is_finite(x)) return x * 0;

  constexpr fp::Pair<double> quarter_pi = {0x1.921fbp-1, 0x1.5110b4611a626p-23};
  const auto [quadrants, remainder] = reduce_by_window<Sector::quadrant>(x, quarter_pi);
  const auto [head, tail] = tangent<round, low_part>(remainder, quadrants);
  return tail + head;
}

// The fast algorithm.

template <MulAdd mode>
VORN_INLINE double change_of(const TangentFit& fit, double r) {
  const double(&c)[8] = fit.change;
  const double r2 = r * r;
  const double low = mul_add<mode>(mul_add<mode>(c[3], r, c[2]), r2, mul_add<mode>(c[1], r, c[0]));
  const double high = mul_add<mode>(mul_add<mode>(c[7], r, c[6]), r2, mul_add<mode>(c[5], r, c[4]));
  return mul_add<mode>(r2 * r2, high, low);
}

// u * (value + r * change)
template <MulAdd mode>
VORN_INLINE double beside_zero(fp::Pair<double> u, fp::Pair<double> value, double r,
                               double change) {
  const double tails = mul_add<mode>(u.lo, value.hi, u.hi * value.lo);
  return fp::fma(u.hi, value.hi, mul_add<mode>(r * u.hi, change, tails));
}

// (value + change) / u
template <MulAdd mode>
VORN_INLINE double beside_pole(fp::Pair<double> u, double value, double change) {
  const double reciprocal = 1 / u.hi;
  const double residual = mul_add<mode>(-u.lo, reciprocal, fp::fma(-u.hi, reciprocal, 1.0));
  return mul_add<mode>(reciprocal, value, fp::fma(residual, value, change) * reciprocal);
}

template <MulAdd mode>
VORN_INLINE double tan_ordinary(double x) {
  const double a = fp::abs(x);
  const auto [half_turns, node] = nearest_half_turns<128, mode>(a);
  const auto [r, r_lo] = distance_from(half_turns, a);
  const TangentFit& fit = tangent_fits[node & 127];
  const double change = change_of<mode>(fit, r);
  const auto [u_hi, error] = fp::fast_two_sum(fit.offset.hi, r);
  const fp::Pair<double> u = {u_hi, error + (r_lo + fit.offset.lo)};

  // Computing both costs less than a branch that cannot be predicted.
  const bool near_pole = ((node + 32) & 64) != 0;
  const double result = fp::select(near_pole, beside_pole<mode>(u, fit.value.hi, change),
                                   beside_zero<mode>(u, fit.value, r, change));
  return fp::negate_if(fp::sign_bit(x), result);
}

// Large arguments, infinities and NaNs are left to the complete algorithm.
template <MulAdd mode>
VORN_INLINE double tan_windowed(double x) {
  if (fp::magnitude_in<tiny_limit, 0x1p17>(x)) [[likely]]
    return fp::in_nearest<tan_ordinary<mode>>(x);
  if (!fp::magnitude_below<tiny_limit>(x)) return __libm_tan_e7(x);
  if (fp::is_subnormal(x)) fp::evaluate(x * x);  // underflows
  return x;
}

}  // namespace

VORN_EXPORT double __libm_tan_ex(double x) { return tan_complete<ties_away, LowPart::folded>(x); }
VORN_EXPORT double __libm_tan_e7(double x) {
  return tan_complete<ties_away, LowPart::by_derivative>(x);
}
VORN_EXPORT double __bwr_tan(double x) { return tan_complete<ties_to_even, LowPart::folded>(x); }
VORN_EXPORT VORN_AVX double __libm_tan_l9(double x) { return tan_windowed<MulAdd::fused>(x); }
VORN_EXPORT VORN_AVX double __libm_tan_z0(double x) { return tan_windowed<MulAdd::separate>(x); }

}  // namespace vorn::trig
