// atan2(y, x)/pi in float, by the methods of half_turns.h. The fast one has sectors of its own,
// which leave a reduced quotient of at most 3/8, and only divides in double.
#include <vorn/invtrig.h>

#include "invtrig/atan/half_turns.h"

namespace vorn::invtrig::half_turns {
namespace {

VORN_INLINE const Sector<float>& sector_of(float height, float width) {
  return atanpif_sectors[(height >= 0.375f * width) + (height >= 0.72f * width) +
                         (height >= 1.75f * width) + (height > 2.6875f * width)];
}

// n/d = n * r * (1 + e) * (1 + e^2) to 44 bits, where r * d = 1 - e.
template <Seed seed>
VORN_INLINE double wide_quotient(float n, float d) {
  const double r = rough_reciprocal<seed>(d);
  const double product = r * d;
  const double first = 2 - product;
  const double second = product * product + (first - product);
  return second * first * r * n;
}

template <Seed seed, MulAdd mode>
VORN_INLINE float fast_angle(float height, float width) {
  const auto& [run, rise, base] = sector_of(height, width);
  const double q = wide_quotient<seed>(run * height - rise * width, run * width + rise * height);
  const double linear = q * inverse_pi;
  const auto linear_hi = static_cast<float>(linear);
  const auto linear_lo = static_cast<float>(linear - linear_hi);

  constexpr float c[] = {-0x1.5554d8p-2f, 0x1.995476p-3f, -0x1.1e9c9cp-3f, 0x1.5c2652p-4f};
  const auto t = static_cast<float>(q);
  const float rest =
      mul_add<mode>(series_in_halves<mode>(t * t, c), linear_hi, base.lo + linear_lo);
  const auto [sum, error] = fp::fast_two_sum(base.hi, linear_hi);
  return sum + (error + rest);
}

VORN_INLINE double sum_of(const Pair& angle) { return angle.hi + angle.lo; }

// atan q for q below 2^-53: q less a hair, which only the directions toward zero see. The
// narrowing of its product with 1/pi raises underflow where a float cannot hold that.
VORN_INLINE double tiny_radians(double q) { return q * (1 - q); }

// From this difference of the exponents on, either way, atan q is q to far below the last place of
// a float.
constexpr int float_linear_gap = 26;

// atan2(y, x)/pi in double, for finite operands that are not zero. Beside 1 and 1/2 the angle
// would lose to its product with a rounded 1/pi the side on which it lies: there it is 1 or 1/2
// less the quotient over pi, with the sign of y from the start.
template <MulAdd mode>
VORN_INLINE double signed_turns(double y, double x) {
  if (fp::abs(y) == fp::abs(x)) return fp::copy_sign(fp::sign_bit(x) ? 0.75 : 0.25, y);
  const int gap = fp::exponent(y) - fp::exponent(x);
  if (gap <= -float_linear_gap && fp::sign_bit(x))
    return fp::copy_sign(1.0, y) + (y / x) * inverse_pi;
  if (gap <= -linear_gap) return fp::copy_sign(tiny_radians(fp::abs(y) / x), y) * inverse_pi;
  if (gap >= float_linear_gap) return fp::copy_sign(0.5, y) - (x / y) * inverse_pi;
  return fp::copy_sign(sum_of(angle_in_radians<mode, MulAdd::separate>(y, x)), y) * inverse_pi;
}

// The angles of zeros and infinities are written exactly.
template <MulAdd mode>
VORN_INLINE float atan2pi_complete(float raw_y, float raw_x) {
  const float y = fp::times_one(raw_y);
  const float x = fp::times_one(raw_x);
  if (either_is_nan(y, x)) return propagate_nan(y, x);
  if (!is_special_point(y, x)) return static_cast<float>(signed_turns<mode>(y, x));

  const float angle = fp::copy_sign(0.25f * static_cast<float>(special_eighths(y, x)), y);
  return fp::is_zero(y) && fp::is_zero(x) ? report(Error::atan2pi_zeros, angle, raw_y, raw_x)
                                          : angle;
}

// Beyond this difference of the exponents, either way, the product of the fourth power of the fast
// method's reduced quotient, which may be as small as 2^-(gap + 1), with a coefficient of about
// 2^-3.5 could underflow beside a normal result.
constexpr int widest_fast_gap = 29;

VORN_INLINE bool is_moderate_gap(float y, float x) {
  return static_cast<unsigned>(fp::exponent(y) - fp::exponent(x) + widest_fast_gap) <=
         2 * widest_fast_gap;
}

// The diagonals are exact, and the fast method would raise inexact on its way to them.
template <Seed seed, MulAdd mode>
VORN_INLINE float atan2pi_by(float y, float x) {
  if (fp::magnitude_in<0x1p-103f, 0x1p123f>(y) && fp::magnitude_in<0x1p-103f, 0x1p123f>(x) &&
      fp::abs(y) != fp::abs(x) && is_moderate_gap(y, x)) [[likely]]
    return in_quadrant(fast_angle<seed, mode>(fp::abs(y), fp::abs(x)), y, x);
  return atan2pi_complete<mode>(y, x);
}

}  // namespace

VORN_EXPORT float __libm_atan2pif_ex(float y, float x) {
  return atan2pi_by<Seed::estimate, MulAdd::separate>(y, x);
}

VORN_EXPORT float __bwr_atan2pif(float y, float x) {
  return atan2pi_by<Seed::division, MulAdd::separate>(y, x);
}

VORN_EXPORT VORN_AVX float __libm_atan2pif_l9(float y, float x) {
  return atan2pi_by<Seed::estimate, MulAdd::fused>(y, x);
}

}  // namespace vorn::invtrig::half_turns
