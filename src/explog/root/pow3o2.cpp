// x^(3/2) in double and float, by one of two methods:
//
// - 2^(3q) * (2^r * c)^(3/2) * (1 + t * p(t)), with the middle factor from a table (reduction.h);
// - x * s + x * (x - s^2) / 2s, where s is sqrt(x) by Newton's method from an estimate of
// 1/sqrt(x).
//
// Near the ends of the range every variant uses the table, and scales last.
#include <vorn/power.h>

#include "explog/interest/scaling.h"
#include "explog/root/pow3o2_tables.h"
#include "explog/root/reduction.h"
#include "fp/fp.h"
#include "frame/report.h"

namespace vorn::explog {
namespace {

template <class T>
struct Limits {
  T nonzero;   // smaller arguments have a power below half the smallest subnormal
  T normal;    // the first argument with a normal power
  T unscaled;  // from here up, 2^(3q) is normal
  T finite;    // the last argument with a finite power
};

constexpr Limits<double> limits = {0x1.428a2f98d728bp-717, 0x1.965fea53d6e3cp-682, 0x1p-680,
                                   0x1.965fea53d6e3cp682};
constexpr Limits<float> limits_f = {0x1p-101f, 0x1p-84f, 0x1p-83f, 0x1.428a2ep85f};

constexpr double outer_polynomial[] = {1.5,
                                       0.375,
                                       -0x1.000000000024ep-4,
                                       0x1.80000000016f2p-6,
                                       -0x1.7fffffa12d892p-7,
                                       0x1.bffffed69dbfdp-8,
                                       -0x1.20126fdb2336dp-8,
                                       0x1.8c275dde58ddep-9};
constexpr float outer_polynomial_f[] = {1.5f, 0.375f, -0.0625f, 0x1.8006ccp-6f, -0x1.8p-7f};

// x^(3/2) = (hi + lo) * 2^exponent.
template <MulAdd mode, class T>
VORN_INLINE fp::Scaled<fp::Pair<T>> pow3o2_unscaled(T x) {
  constexpr auto& p = by_format<T>(outer_polynomial, outer_polynomial_f);
  constexpr auto& powers = by_format<T>(three_halves_powers, three_halves_powers_f);
  const auto [q, row, t] = reduce_to_midpoint<2>(x);
  const auto& [hi, lo] = powers[row];
  return {{hi, mul_add<mode>(t * fp::horner<mode>(t, p), hi, lo)}, 3 * q};
}

template <MulAdd mode, class T>
VORN_INLINE T pow3o2_scaled_last(T x) {
  const auto [value, exponent] = pow3o2_unscaled<mode>(x);
  return (value.hi + value.lo) * fp::pow2<T>(exponent);
}

// A power among the subnormals is rounded once, or it could lose its underflow. The argument is
// lifted by an even power of 2, so that the power's lift is a whole power of 2 too.
template <MulAdd mode, class T>
VORN_INLINE T pow3o2_below_unscaled(T x) {
  constexpr int argument_lift = 60;
  const auto [value, exponent] = pow3o2_unscaled<mode>(x * fp::pow2<T>(argument_lift));
  return interest::scale_sum(value, exponent - argument_lift / 2 * 3);
}

// At x = 4^k the power is 2^(3k). For a normal x whose power is normal.
template <class T>
VORN_RARE T three_halves_at_power_of_two(T x, T computed) {
  const auto [q, r] = divide_exponent<2>(x);
  return exact_at_power_of_two(computed, r, fp::pow2<T>(3 * q));
}

template <class T>
VORN_INLINE T exact_where_whole(T x, T computed) {
  if (fp::bits(significand_of(x)) == fp::bits(T{1})) [[unlikely]]
    return three_halves_at_power_of_two(x, computed);
  return computed;
}

template <MulAdd mode, class T>
VORN_INLINE T pow3o2_rare(T x) {
  constexpr Limits<T> limit = by_format<T>(limits, limits_f);
  if (fp::is_nan(x)) return fp::times_one(x);
  if (fp::is_zero(x)) return 0;
  if (fp::sign_bit(x)) return report(Error::pow3o2_domain, fp::invalid<T>(), x);
  if (fp::is_infinite(x)) return x;
  if (x > limit.finite) return report(Error::pow3o2_overflow, x * x, x);
  if (x < limit.nonzero) return report(Error::pow3o2_underflow, x * x, x);

  // Beside the largest finite value the caller's direction, applied to every step, could take the
  // power past it; so there only the last sum follows that direction.
  if (x >= 1) {
    const auto [value, exponent] = fp::in_nearest<pow3o2_unscaled<mode, T>>(x);
    const T sum = value.hi + value.lo;
    const T y = sum * fp::pow2<T>(exponent);
    // The product by a power of two is exact unless it leaves the range, as it may upward.
    if (fp::abs(sum) > fp::max_finite<T> / fp::pow2<T>(exponent))
      return report(Error::pow3o2_overflow, y, x);
    return exact_where_whole(x, y);
  }
  if (x >= limit.unscaled) return exact_where_whole(x, pow3o2_scaled_last<mode>(x));

  // At x = 4^k the power rounded to nearest is 2^(3k), and it comes with the flags of that value:
  // a directed rounding could leave a unit below the smallest normal number, with underflow.
  const bool is_power_of_four = fp::fraction(x) == 0 && divide_exponent<2>(x).remainder == 0;
  const T y = is_power_of_four ? fp::in_nearest<pow3o2_below_unscaled<mode, T>>(x)
                               : pow3o2_below_unscaled<mode>(x);
  return x < limit.normal ? report(Error::pow3o2_underflow, y, x) : y;
}

// Out of line for the baseline forms; the fused one must be inlined into its AVX entry.
template <class T>
VORN_RARE T pow3o2_separate_rare(T x) {
  return pow3o2_rare<MulAdd::separate>(x);
}

VORN_INLINE double pow3o2_by_table(double x) {
  constexpr double p[] = {1.5,
                          0x1.80000000000c6p-2,
                          -0x1.00000000004d4p-4,
                          0x1.7fffffc21e7d7p-6,
                          -0x1.7fffff677ffeap-7,
                          0x1.c018c0c6839e2p-8,
                          -0x1.20173e4f13a7fp-8};
  const auto [q, row, t] = reduce_to_midpoint<2>(x);
  const double scale = fp::pow2(3 * q);
  const double hi = three_halves_powers[row].hi * scale;
  const double power = (fp::horner(t, p) * (hi * t) + three_halves_powers[row].lo * scale) + hi;
  if (fp::bits(significand_of(x)) == fp::bits(1.0)) [[unlikely]]
    return exact_at_power_of_two(power, row, scale);
  return power;
}

// Approximations of sqrt(x) and of 1 / 2sqrt(x), which Newton's method improves together.
template <class T>
struct Root {
  T value;
  T half_inverse;

  VORN_INLINE static Root from_inverse(T x, T inverse) { return {x * inverse, T{0.5} * inverse}; }

  // Both are too small by about this fraction.
  template <MulAdd mode>
  VORN_INLINE T shortfall() const {
    if constexpr (mode == MulAdd::fused)
      return fp::fma(-value, half_inverse, T{0.5});
    else
      return T{0.5} - value * half_inverse;
  }

  template <MulAdd mode>
  VORN_INLINE Root raised_by(T fraction) const {
    return {mul_add<mode>(value, fraction, value),
            mul_add<mode>(half_inverse, fraction, half_inverse)};
  }

  template <MulAdd mode>
  VORN_INLINE Root improved() const {
    return raised_by<mode>(shortfall<mode>());
  }
};

template <class T>
VORN_INLINE T fused_product(T x, Root<T> root) {
  const T residual = fp::fma(-root.value, root.value, x);
  return fp::fma(root.value, x, residual * (root.half_inverse * x));
}

VORN_INLINE double pow3o2_by_newton(double x) {
  constexpr MulAdd fused = MulAdd::fused;
  constexpr int float_shift = fp::Format<double>::fraction_bits - fp::Format<float>::fraction_bits;
  const auto [q, r] = divide_exponent<2>(x);
  const float reduced =
      fp::from_bits<float>(fp::bits(fp::pow2<float>(r)) | fp::fraction(x) >> float_shift);
  const auto rough =
      Root<double>::from_inverse(x, fp::reciprocal_sqrt_estimate(reduced) * fp::pow2(-q));

  // A step of third order takes the 11 bits of the estimate to 32, and a plain one does the rest.
  const double e = rough.shortfall<fused>();
  return exact_where_whole(
      x, fused_product(x, rough.raised_by<fused>(e * fp::fma(1.5, e, 1.0)).improved<fused>()));
}

// `inverse` is 1/sqrt(x) to 11 bits. Heads of 12 bits make the leading products exact.
VORN_INLINE float pow3o2f_by_newton(float x, float inverse) {
  const auto [s, half_inverse] = Root<float>::from_inverse(x, inverse).improved<MulAdd::separate>();
  const auto [s_hi, s_lo] = fp::split_by_clearing<12>(s);
  const auto [x_hi, x_lo] = fp::split_by_clearing<12>(x);
  const float residual = ((x - s_hi * s_hi) - s_hi * s_lo) - s_lo * s;
  return exact_where_whole(
      x, s_hi * x_hi + (s_lo * x_hi + (s * x_lo + residual * (half_inverse * x))));
}

// Below about 2^-52, or 2^-610 in double, the last products of Newton's method can underflow where
// the power does not, and so can the table's tail once scaled by 2^(3q). Lifted by an even power of
// 2 every step scales exactly, the estimate too, and so the power keeps its bits. The lifted
// arguments lie outside the windows, so that the usual ones pay nothing for them.
VORN_INLINE bool in_window(float x) { return fp::positive_in<0x1p-32f, 0x1.000002p84f>(x); }
VORN_INLINE bool is_liftable(float x) { return fp::positive_in<0x1p-68f, 0x1p-32f>(x); }
constexpr float lift_f = 0x1p64f;
constexpr float lift_f_back = 0x1p-96f;

VORN_INLINE bool in_window(double x) { return fp::positive_in<0x1p-600, 0x1.00001p681>(x); }
VORN_INLINE bool is_liftable(double x) { return fp::positive_in<0x1p-646, 0x1p-600>(x); }
constexpr double lift = 0x1p128;
constexpr double lift_back = 0x1p-192;

VORN_INLINE float pow3o2f_by_estimate(float x) {
  return pow3o2f_by_newton(x, fp::reciprocal_sqrt_estimate(x));
}

// The estimate is replaced by the reciprocal of the correctly rounded root, cut to 11 bits.
VORN_INLINE float pow3o2f_by_root(float x) {
  return pow3o2f_by_newton(x, fp::clear_low_bits<11>(1 / fp::sqrt(x)));
}

VORN_INLINE float pow3o2f_fused(float x) {
  const auto rough = Root<float>::from_inverse(x, fp::reciprocal_sqrt_estimate(x));
  return exact_where_whole(x, fused_product(x, rough.improved<MulAdd::fused>()));
}

}  // namespace

VORN_EXPORT double __libm_pow3o2_ex(double x) {
  if (fp::positive_in<0x1p-600, 0x1p682>(x)) [[likely]]
    return pow3o2_by_table(x);
  if (is_liftable(x)) return pow3o2_by_table(x * lift) * lift_back;
  return pow3o2_separate_rare(x);
}
VORN_ALIAS(__bwr_pow3o2, __libm_pow3o2_ex);

VORN_EXPORT VORN_AVX double __libm_pow3o2_l9(double x) {
  if (in_window(x)) [[likely]]
    return pow3o2_by_newton(x);
  if (is_liftable(x)) return pow3o2_by_newton(x * lift) * lift_back;
  return pow3o2_rare<MulAdd::fused>(x);
}

VORN_EXPORT float __libm_pow3o2f_ex(float x) {
  if (in_window(x)) [[likely]]
    return pow3o2f_by_estimate(x);
  if (is_liftable(x)) return pow3o2f_by_estimate(x * lift_f) * lift_f_back;
  return pow3o2_separate_rare(x);
}

VORN_EXPORT float __bwr_pow3o2f(float x) {
  if (in_window(x)) [[likely]]
    return pow3o2f_by_root(x);
  if (is_liftable(x)) return pow3o2f_by_root(x * lift_f) * lift_f_back;
  return pow3o2_separate_rare(x);
}

VORN_EXPORT VORN_AVX float __libm_pow3o2f_l9(float x) {
  if (in_window(x)) [[likely]]
    return pow3o2f_fused(x);
  if (is_liftable(x)) return pow3o2f_fused(x * lift_f) * lift_f_back;
  return pow3o2_separate_rare(x);
}

}  // namespace vorn::explog
