// x^y = e^(y * ln x), for x >= 0.
//
// A positive normal x is served in double. With x = 2^e * m and r an integer close to 1024/m,
//
//   ln x = e * ln 2 - ln(r/1024) + ln(1 + t),  where t = m * r/1024 - 1 is exact.
//
// The exponential has so many steps to the octave, 2048, that a straight line spans each.
//
// Other bases go to powr_complete.h, in float. Its product of 12-bit heads can leave |z| near 1/20,
// where the cubic for 2^z is short: a subnormal base can be 1.5 ulps off, or 16.5 in a directed
// mode, where the power nears 2^128.
#include <vorn/power.h>

#include "explog/power/powr_complete.h"
#include "explog/power/powrf_tables.h"

namespace vorn::explog {
namespace {

struct Scheme {
  static constexpr float log2_e = 0x1.71p0f;
  static constexpr float log2_series[] = {0x1.d4c6d2p-11f, -0x1.6386bap-2f, 0x1.48ded2p-3f,
                                          -0x1.563d42p-4f};
  static constexpr float exp2_series[] = {0x1.62e43p-1f, 0x1.ebfbep-3f, 0x1.c6b08ep-5f};
  static constexpr int subnormal_lift = 64;
  static constexpr int lowest_computed_exponent = -159;

  VORN_INLINE static Stages<float> reduce(float x) {
    return reduce_in_stages<17, 14>(x, powrf_stage1, powrf_stage2, powrf_stage3);
  }

  VORN_INLINE static fp::Pair<float> tabulated(const Stages<float>& x) {
    const auto first = fp::fast_two_sum(static_cast<float>(x.e), x.first.hi);
    const auto second = fp::fast_two_sum(first.hi, x.second.hi);
    const auto third = fp::fast_two_sum(second.hi, x.third.hi);
    return {third.hi, first.lo + second.lo + third.lo + x.first.lo + x.second.lo + x.third.lo};
  }

  VORN_INLINE static fp::Pair<float> root_of_two(int j) { return powrf_128th_roots[j]; }
};

[[gnu::noinline]] float complete_separate(float x, float y) {
  return powr_complete<Scheme, MulAdd::separate>(x, y);
}

[[gnu::noinline]] VORN_AVX float complete_fused(float x, float y) {
  return powr_complete<Scheme, MulAdd::fused>(x, y);
}

// Three ways to r = 1/v. It is rounded to nearest in every mode, or it could leave the table.

VORN_INLINE fp::Integral<double> by_division(float v) { return fp::round_to_nearest(1.0 / v); }

VORN_INLINE fp::Integral<double> by_estimate(float v) {
  return fp::round_to_nearest<double>(fp::reciprocal_estimate(v));
}

VORN_INLINE fp::Integral<double> by_estimate_sse41(float v) {
  const float r = fp::round_sse41<fp::Toward::nearest>(fp::reciprocal_estimate(v));
  return {r, static_cast<int32_t>(r)};
}

template <MulAdd mode, auto reciprocal>
VORN_INLINE double ln_of(float x) {
  constexpr double ln2 = 0x1.62e42fefa39efp-1;
  constexpr double c2 = -0x1.ffffffffff81fp-2;
  constexpr double c3 = 0x1.55555555543c5p-2;
  const float v = fp::with_exponent(x, -10);
  const auto [r, integer] = reciprocal(v);
  const double t = mul_add<mode>(r, v, -1);

  // From m = sqrt(2) on the table serves m/2, so that nothing cancels just below 1.
  const int e = fp::exponent(x) + (integer <= 724);
  return ((t + mul_add<mode>(c3, t, c2) * (t * t)) + powrf_ln_grid[integer - 512]) + e * ln2;
}

template <MulAdd mode>
VORN_INLINE double exp_of(double z) {
  constexpr double steps_per_unit = 0x1.71547652b82fep11;
  constexpr double slope = 0x1.62f3904051fa1p-12;
  const double position = z * steps_per_unit;
  const auto [n, steps] = fp::round_by_shifter(position - 0.5);
  const double root = powrf_2048th_roots[steps & 2047];
  return fp::add_to_exponent(mul_add<mode>(root, (position - n) * slope, root), steps >> 11);
}

// For a power above the largest float, to which it may yet round.
VORN_RARE float powrf_near_overflow(float x, float y, double power) {
  const float result = static_cast<float>(power);
  const bool overflows = fp::is_infinite(result) || power >= 0x1p128;
  return overflows ? report(Error::powr_overflow, result, x, y) : result;
}

template <MulAdd mode, auto reciprocal, auto complete>
VORN_INLINE float powrf_windowed(float x, float y) {
  if (!fp::positive_in<fp::min_normal<float>, fp::max_finite<float>>(x) || !fp::is_finite(y))
      [[unlikely]]
    return complete(x, y);

  // The line passes just below 1 at z = 0, where the result must be exact.
  constexpr double limit = 0x1.9fe37p6;  // ln 2^150
  const double z = ln_of<mode, reciprocal>(x) * y;
  if (!fp::magnitude_in<fp::min_normal<double>, limit>(z)) [[unlikely]]
    return fp::is_zero(z) ? 1 : complete(x, y);

  const double power = exp_of<mode>(z);
  if (power > fp::max_finite<float>) [[unlikely]]
    return powrf_near_overflow(x, y, power);
  return static_cast<float>(power);
}

}  // namespace

VORN_EXPORT float __libm_powrf_ex(float x, float y) {
  return powrf_windowed<MulAdd::separate, by_estimate, complete_separate>(x, y);
}

VORN_EXPORT VORN_AVX float __libm_powrf_l9(float x, float y) {
  return powrf_windowed<MulAdd::fused, by_estimate_sse41, complete_fused>(x, y);
}

VORN_EXPORT float __bwr_powrf(float x, float y) {
  return powrf_windowed<MulAdd::separate, by_division, complete_separate>(x, y);
}

}  // namespace vorn::explog
