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

// e^z again where the line leaves it undecided, from the step's root without its lowering and a
// cubic for the rest of the step. The logarithm's error, some 2^-45 of the power, is what remains.
VORN_INLINE double exp_again(double z) {
  constexpr double steps_per_unit = 0x1.71547652b82fep11;
  constexpr double ln2_per_step = 0x1.62e42fefa39efp-12;
  constexpr double lowering = 0x1.ffffffc27dd9ep-1;
  const double position = z * steps_per_unit;
  const auto [n, steps] = fp::round_by_shifter(position - 0.5);
  const double root = powrf_2048th_roots[steps & 2047] / lowering;
  const double u = (position - n) * ln2_per_step;
  const double growth = u + (u * u) * (0.5 + u * (1.0 / 6));
  return fp::add_to_exponent(root + root * growth, steps >> 11);
}

// For a power from 2^125.8 up or from 2^-125.8 down. The line errs by some 2^-27 of the power,
// which could put the value on the wrong side of the largest float, of 2^128, of the midpoint
// between them, or of 2^-126. 2^128 itself, a power of a power of two, is told apart.
VORN_RARE float powrf_at_limit(float x, float y, double z) {
  const double power = exp_again(z);
  const float result = static_cast<float>(power);
  if (power < 0x1p127) return result;
  const bool is_top_power = fp::fraction(x) == 0 && fp::exponent(x) * double{y} == 128;  // exact
  const bool overflows = fp::is_infinite(result) || power >= 0x1p128 || is_top_power;
  return overflows ? report(Error::powr_overflow, fp::overflow<float>(), x, y) : result;
}

template <MulAdd mode, auto reciprocal, auto complete>
VORN_INLINE float powrf_fast(float x, float y) {
  // The line passes just below 1 at z = 0, where the result must be exact. Beyond e^+-87.25 lie
  // the largest float and the smallest normal one, and the powers are taken again.
  constexpr double line_limit = 0x1.5dp6;
  constexpr double limit = 0x1.9fe37p6;  // ln 2^150
  const double z = ln_of<mode, reciprocal>(x) * y;
  if (!fp::magnitude_in<fp::min_normal<double>, line_limit>(z)) [[unlikely]] {
    if (fp::is_zero(z)) return 1;
    return fp::magnitude_below<limit>(z) ? powrf_at_limit(x, y, z) : complete(x, y);
  }
  return static_cast<float>(exp_of<mode>(z));
}

template <MulAdd mode, auto reciprocal, auto complete>
VORN_INLINE float powrf_windowed(float x, float y) {
  if (!fp::positive_in<fp::min_normal<float>, fp::max_finite<float>>(x) || !fp::is_finite(y))
      [[unlikely]]
    return complete(x, y);
  // The line passes a little below the powers of two too, which a directed rounding would leave a
  // unit below the value, or among the subnormals beside 2^-126. Rounding to nearest gives them,
  // and such a power raises inexact anyway, so the direction is learnt by arithmetic.
  if (fp::fraction(x) == 0 && is_binary_power(x, y) && fp::is_directed()) [[unlikely]]
    return fp::in_nearest<powrf_fast<mode, reciprocal, complete>>(x, y);
  return powrf_fast<mode, reciprocal, complete>(x, y);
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
