// The two algorithms of tan.cpp, with shorter polynomials and in plain double arithmetic. Both use
// the nearest multiple of pi/32, and round to nearest until the result is narrowed.
#include <vorn/trig.h>

#include "fp/select.h"
#include "trig/radians/float_angle.h"
#include "trig/radians/tan_fit_tables.h"
#include "trig/radians/tan_tables.h"

namespace vorn::trig {
namespace {

// The complete algorithm: a Taylor polynomial, less the pole if that is near.

// The angle is x plus `low`, if there is one. `estimate` is x as a float.
template <std::same_as<double>... Low>
VORN_INLINE double by_series(float estimate, double x, Low... low) {
  constexpr float nodes_per_radian = 0x1.45f306p3f;
  constexpr fp::Pair<double> step = {0x1.921fb5448p-4, -0x1.e973dcb3b399dp-39};
  constexpr fp::Pair<double> finer_step = {0x1.921fb5444p-4, 0x1.68c234c4c6629p-43};
  const auto from_multiple = [&](double k, fp::Pair<double> unit) {
    return ((x - k * unit.hi) + ... + low) - k * unit.lo;
  };

  const float nodes = estimate * nodes_per_radian;
  const auto [k, node] = fp::round_by_shifter(nodes);
  const double r = from_multiple(k, step);
  const double from_pole = from_multiple(fp::round_to_place<4>(nodes), finer_step);

  const auto& [c, pole] = short_tangent_series[node & 31];
  const double r2 = r * r;
  const double high_terms = (c[7] * r + c[6]) * r2 + (c[5] * r + c[4]);
  const double low_terms = (c[3] * r + c[2]) * r2 + (c[1] * r + c[0]);
  return (high_terms * (r2 * r2) + low_terms) - (1 / from_pole) * pole;
}

VORN_INLINE double tanf_direct(float x) { return by_series(x, x); }

// |x| >= 2^16. Whole pairs of turns are removed, which leaves an angle of at most 2 pi.
VORN_INLINE double tanf_reduced(float x) {
  constexpr fp::Pair<double> step = {0x1.921fbp-6, 0x1.5110b4611a626p-28};  // pi/128
  const fp::Pair<double> steps = large_in_steps(x);
  const auto [head, rest] = fp::split_by_clearing<22>(fp::split_at_place<9>(steps.hi).lo);
  const double angle = head * step.hi;  // exact
  const double angle_lo = (steps.lo + rest) * pi_over_128 + head * step.lo;
  return by_series(static_cast<float>(angle), angle, angle_lo);
}

template <auto tan_of_large>
VORN_INLINE float tanf_complete(float x) {
  if (fp::magnitude_in<fp::min_normal<float>, 0x1p16f>(x)) [[likely]]
    return narrowed_from_nearest<tanf_direct>(x);
  if (!fp::is_finite(x)) return x * 0;
  if (!fp::is_normal(x)) return static_cast<float>(x * 0x1.00000004p0);
  return narrowed_from_nearest<tan_of_large>(x);
}

// The fast algorithm: a fitted factor, times or over the distance u from a zero or a pole.

template <MulAdd mode>
VORN_INLINE double tanf_ordinary(float x) {
  const double a = fp::abs(x);
  const auto [half_turns, node] = nearest_half_turns<32, mode>(a);
  const double r = float_distance_from<mode>(half_turns, a).fine;
  const auto& [offset, c] = short_tangent_fits[node & 31];
  const double u = r + offset;

  const double r2 = r * r;
  const double high = mul_add<mode>(mul_add<mode>(c[5], r, c[4]), r2, mul_add<mode>(c[3], r, c[2]));
  const double beside_zero = u * mul_add<mode>(high, r2, mul_add<mode>(r, c[1], c[0]));
  const double beside_pole = mul_add<mode>(high, r, c[1]) * (1 / u);

  // Computing both costs less than a branch that cannot be predicted.
  const bool near_pole = ((node + 8) & 16) != 0;
  return fp::negate_if(fp::sign_bit(x), fp::select(near_pole, beside_pole, beside_zero));
}

// Large arguments, infinities and NaNs are left to the complete algorithm.
template <MulAdd mode>
VORN_INLINE float tanf_windowed(float x) {
  if (fp::magnitude_in<0x1p-14f, 0x1p22f>(x)) [[likely]]
    return narrowed_from_nearest<tanf_ordinary<mode>>(x);
  if (!fp::magnitude_below<0x1p-14f>(x)) return __libm_tanf_e7(x);
  // x + x^3 in double, where the cube never underflows, so that only a subnormal x raises
  // underflow, and its rounding goes the caller's way for either sign.
  if (fp::is_subnormal(x)) fp::evaluate(x * x);
  const double u = x;
  return static_cast<float>(u + u * (u * u));
}

}  // namespace

VORN_EXPORT float __libm_tanf_ex(float x) { return tanf_complete<__libm_tan_ex>(x); }
VORN_EXPORT float __libm_tanf_e7(float x) { return tanf_complete<tanf_reduced>(x); }
VORN_EXPORT float __bwr_tanf(float x) { return tanf_complete<__bwr_tan>(x); }
VORN_EXPORT VORN_AVX float __libm_tanf_l9(float x) { return tanf_windowed<MulAdd::fused>(x); }
VORN_EXPORT float __libm_tanf_z0(float x) { return tanf_windowed<MulAdd::separate>(x); }

}  // namespace vorn::trig
