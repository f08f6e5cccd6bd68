// The exponential kernels in the 80-bit format. They follow reductionl.h, but the argument is a
// pair and may reach 2^22, so the reduced argument is gathered by exact sums.
#include <climits>

#include "explog/exp/kernels.h"
#include "explog/exp/reductionl.h"

namespace vorn::explog {
namespace {

// The high part has 32 significant bits, so its product with a count of steps below 2^31 is exact
// in the 64-bit significand.
constexpr Step<long double> precise_log10_2_by_256 = {0x1.a934f0979a3715fcp9L, 0x1.3441350ap-10L,
                                                      -0x1.0c0219dc1da994fep-47L};

constexpr long double negligible = 0x1p-200L;

VORN_INLINE Reduced<long double> reduce_pair(const Step<long double>& step, libm_k80_pair x) {
  const auto [n, steps] = fp::round_by_shifter(x.hi * step.per_unit);
  const auto [rough, first_error] = fp::two_sum(x.hi - n * step.hi, n * -step.lo);
  // A full two_sum, since cancellation can leave rough smaller than x.lo. The count n comes from
  // x.hi alone.
  const auto [r, second_error] = fp::two_sum(rough, x.lo);
  return {steps, {r, second_error + first_error}};
}

// Stores 2^(steps/256) * (1 + growth) as a normalised pair, and returns its power of two.
VORN_INLINE int store_power(libm_k80_pair* out, int32_t steps, libm_k80_pair growth) {
  const Unscaled<long double> power = advance_by_256ths(steps, growth);
  *out = fp::fast_two_sum(power.value.hi, power.value.lo);
  return power.m;
}

VORN_INLINE int store_power(libm_k80_pair* out, const PowerSeries<long double, 6>& base,
                            Reduced<long double> x) {
  // The low part of r joins the tail, which leaves the head short.
  const auto [head, tail] = fp::split<49>(x.r.hi);
  return store_power(out, x.steps, growth_of(base, x.r.hi, {head, tail + x.r.lo}));
}

// For an x beyond a kernel's limit, or a NaN.
VORN_RARE int store_saturated(libm_k80_pair* out, long double x) {
  // This test comes first because a NaN may carry a sign bit too.
  if (fp::is_nan(x)) {
    *out = {x, 0};
    return INT_MIN;
  }
  *out = {fp::sign_bit(x) ? 0 : fp::infinity<long double>, 0};
  return fp::sign_bit(x) ? INT_MIN : INT_MAX;
}

// b^x for an x so small that a short series of b^x - 1 is enough.
template <auto growth>
VORN_INLINE libm_k80_pair power_near_one(long double x) {
  if (fp::magnitude_below<negligible>(x)) return {1, 0};
  return fp::fast_two_sum(1.0L, growth(x));
}

VORN_INLINE long double exp2m1_quartic(long double x) {
  static constexpr long double c[] = {0x1.62e42fefa39ef358p-1L, 0x1.ebfbdff82c58ea86p-3L,
                                      0x1.c6b08d70f8cff7fp-5L, 0x1.3b2ab6fc1e0ad9ccp-7L};
  return series(x, c);
}

VORN_INLINE long double exp10m1_quadratic(long double x) {
  // The cubic term left out, about 2.03 * x^3, is below 2^-106 for |x| < 2^-36.
  return x * fp::horner(x, 0x1.26bb1bbb5551582ep1L, 0x1.53524c73cea68874p1L);
}

}  // namespace

// The return value is the power of two in the main range and 0 near zero, but for a saturated x or
// a NaN it is out->hi itself.
VORN_EXPORT long double __libm_expl_k80(libm_k80_pair* out, const libm_k80_pair* in) {
  if (fp::magnitude_in<0x1p-25L, 0x1p22L>(in->hi)) [[likely]] {
    const auto [steps, r] = reduce_pair(precise_ln2_by_256, *in);
    return store_power(out, steps, {r.hi, curvature(r.hi) + r.lo});
  }
  // What arrives here is below 2^-25, at least 2^22, or a NaN, so 1.0 merely separates the ends,
  // and the negated test catches the NaN.
  if (!fp::magnitude_below<1.0L>(in->hi)) {
    store_saturated(out, in->hi);
    return out->hi;
  }
  libm_k80_pair power = power_near_one<expm1_cubic>(in->hi);
  // Near 0 the slope of e^x is about 1, so in->lo can be added unscaled.
  if (!fp::magnitude_below<negligible>(in->hi)) power.lo += in->lo;
  *out = power;
  return 0;
}

VORN_EXPORT int __libm_exp2l_k80(libm_k80_pair* out, const libm_k80_pair* in) {
  if (fp::magnitude_in<0x1p-14L, 0x1p22L>(in->hi)) [[likely]] {
    const auto [n, steps] = fp::round_by_shifter(in->hi * 256);
    // Steps of 1/256 are exact in binary, so one two_sum suffices. For in->hi = 1.3, n = 333 and
    // 1.3 - 333/256 = -0.00078125.
    return store_power(out, exp2l_series, {steps, fp::two_sum(in->hi - n * 0x1p-8, in->lo)});
  }
  if (!fp::magnitude_below<1.0L>(in->hi)) return store_saturated(out, fp::times_one(in->hi));
  *out = power_near_one<exp2m1_quartic>(in->hi);
  return 0;
}

VORN_EXPORT int __libm_exp10l_k80(libm_k80_pair* out, const libm_k80_pair* in) {
  // The limit is half that of the other kernels: at about 850.4 steps per unit, 2^21 gives 1.78e9
  // steps, which fit the int32_t of store_power, while 2^22 would pass 2^31.
  if (fp::magnitude_in<0x1p-36L, 0x1p21L>(in->hi)) [[likely]]
    return store_power(out, exp10l_series, reduce_pair(precise_log10_2_by_256, *in));
  if (!fp::magnitude_below<1.0L>(in->hi)) return store_saturated(out, in->hi);
  *out = power_near_one<exp10m1_quadratic>(in->hi);
  return 0;
}

}  // namespace vorn::explog
