// ln z = ln|z| + i arg z in float, computed in double and rounded once.
//
// ln|z| = ln(s)/2 for s = x^2 + y^2, whose squares are exact in double: from a table of reciprocals
// r_j and their logarithms, ln s = E ln2 - ln r_j + ln(1 + (m r_j - 1)) with a cubic. Near the unit
// circle s - 1 is summed with the rounding error of s, found to nearest, and a polynomial gives
// ln(1 + u)/2. The angle is atan |y/x| from a table of arctangents at sixteen points a binade,
// turned into the right quadrant.
#include <algorithm>

#include "complex/log/clogf_tables.h"
#include "complex/parts.h"
#include "explog/kernels.h"

namespace vorn::complex {
namespace {

inline constexpr double ln2 = 0x1.62e42fefa39efp-1;
inline constexpr double near_one = 0.03;

// Angles as the sum of two floats, each sum raising inexact.
struct FloatAngle {
  float hi;
  float lo;
};
inline constexpr FloatAngle half_pi = {0x1.921fb4p0f, 0x1.4442d0p-24f};
inline constexpr FloatAngle whole_pi = {0x1.921fb4p1f, 0x1.4442d0p-23f};
inline constexpr FloatAngle quarter_pi = {0x1.921fb4p-1f, 0x1.4442d0p-25f};

VORN_INLINE float sum_of(FloatAngle angle) { return fp::opaque(angle.hi) + angle.lo; }

// The top 16 bits of a double's encoding.
VORN_INLINE uint32_t top_bits(double v) { return static_cast<uint32_t>(fp::bits(v) >> 48); }

// ln s, for a positive normal s away from 1, halved.
VORN_INLINE double half_log(double s) {
  const int j = static_cast<int>(fp::fraction(s) >> 44);
  const double m = fp::with_exponent(s, 0);
  const double u = m * __libm_double_rcp_table_256[j] - 1;
  const double p = ((0x1.5555a6890dd1p-2 * u - 0x1.00001e7362febp-1) * u + 1.0) * u;
  return 0.5 * (p + (fp::exponent(s) * ln2 + __libm_logf_table_256[j]));
}

// ln(1 + u)/2 for |u| < 2^-21, where the series to u^3 lies within a relative 2^-64 of it. Its
// first term is u/2 exactly, and rounded in the caller's direction it stays on the side of the
// series that the direction asks for: the fit below starts 2^-38.3 above 1/2, which could carry a
// value just below a power of two across it, and the float past it. The value is never exact, so a
// float result below the normal range is tiny and inexact even where this double is a float.
VORN_INLINE double half_log_beside_one(double u) {
  const double v = fp::horner(u, 0.5, -0.25, 0x1.5555555555555p-3) * u;
  if (fp::magnitude_below<0x1p-126>(v)) fp::raise_underflow<float>();
  return v;
}

// ln(x^2 + y^2)/2 where that sum is near 1: the rounding error of s joins s - 1, which is exact.
// Beside the circle that error carries the value, and it is exact only when the sum rounds to
// nearest: rounded upward or downward, it could be off by the ulp of 1.
VORN_INLINE double half_log_near_one(double xx, double yy) {
  const auto [s, error] = fp::in_nearest<fp::two_sum<double>>(xx, yy);
  const double u = (s - 1) + error;
  if (fp::magnitude_below<0x1p-21>(u)) [[unlikely]]
    return half_log_beside_one(u);
  constexpr double c[] = {0x1.00000000032b6p-1, -0x1.fffffd0d128a6p-3, 0x1.5555511eb2cccp-3,
                          -0x1.00322d16e93b2p-3, 0x1.99fdf6777bad7p-4};
  return fp::horner(u, c[0], c[1], c[2], c[3], c[4]) * u;
}

// How the angle atan |y/x| turns into atan2(y, x).
struct Quadrant {
  bool flip;      // the signs of x and y differ
  double offset;  // -pi for a negative x, and else 0
  float sign;     // that of y
};

VORN_INLINE Quadrant quadrant_of(float x, float y) {
  return {fp::sign_bit(x) != fp::sign_bit(y), fp::sign_bit(x) ? -0x1.921fb54442d18p1 : 0, y};
}

VORN_INLINE float angle(double r, Quadrant quadrant) {
  const auto [flip, offset, sign] = quadrant;
  const auto turned = [flip](double v) { return fp::negate_if(flip, v); };
  const uint32_t h = top_bits(r);
  if (h < 0x3bf0) [[unlikely]] {
    const double angle = turned(r + offset);
    // Underflow, or inexact alone.
    const float small =
        fp::magnitude_below<0x1p-126>(r + offset) ? fp::min_normal<float> : 0x1.000002p0f;
    fp::evaluate(fp::opaque(small) * small);
    return static_cast<float>(angle);
  }
  if (h < 0x3fa0) {
    const double r2 = r * r;
    const double r4 = r2 * r2;
    return static_cast<float>(
        turned((r + offset) + ((0.2 * r) * r4 + (-0x1.5555555555555p-2 * r) * r2)));
  }
  if (h > 0x43ff) [[unlikely]]
    return fp::copy_sign(sum_of(half_pi), sign);

  const uint32_t i = std::min(h - 0x3fa0, uint32_t{176}) + 1;
  const double t = fp::from_bits((fp::bits(r) & 0x7fff'0000'0000'0000) | 0x0000'8000'0000'0000);
  const double v = t < 64 ? (r - t) / (1 + r * t) : (0 - 64.0) / (r * 64 + 0);
  const double v_turned = turned(v);
  const double base = turned(arctangents[i] + offset);
  return static_cast<float>((v * v) * (-0x1.5555555555555p-2 * v_turned) + (v_turned + base));
}

// ln a for a finite non-zero magnitude a.
VORN_INLINE float log_of_part(float a) {
  if (a == 1) return 0;  // +0 in every direction, where the terms would give -0 downward
  uint32_t h = fp::bits(a) >> 16;
  uint32_t bias = 0x3f3f;
  if (h < 0x80) {
    a *= 0x1p64f;
    h = fp::bits(a) >> 16;
    bias = 0x5f3f;
  }
  const double m = 1 + static_cast<double>(fp::fraction(a)) * 0x1p-23;
  const uint32_t j = ((fp::fraction(a) >> 16) + 1) >> 1;
  const int e = static_cast<int32_t>(h - bias) >> 7;
  const double u = m * log_reciprocals[j] - 1;
  const double u2 = u * u;
  const double u3 = u * u2;
  return static_cast<float>((log_of_64ths[j] + e * ln2) +
                            ((u - 0.5 * u2) + u3 * (0x1.5555555555555p-2 - 0.25 * u)));
}

VORN_INLINE Complex<float> ordinary(double wx, double wy, Quadrant quadrant) {
  const double r = fp::abs(wy / wx);
  const double xx = wx * wx;
  const double yy = wy * wy;
  const double s = xx + yy;
  const double re = fp::abs(s - 1) < near_one ? half_log_near_one(xx, yy) : half_log(s);
  const float im = angle(r, quadrant);
  return Complex<float>{static_cast<float>(re), im};
}

VORN_RARE Complex<float> clogf_rare(float x, float y) {
  const double wx = fp::is_finite(x) ? widen_exactly(x) : x;
  const double wy = fp::is_finite(y) ? widen_exactly(y) : y;
  if (is_finite_nonzero(wx) && is_finite_nonzero(wy)) return ordinary(wx, wy, quadrant_of(x, y));

  if (fp::is_nan(y)) {
    const float q = y * y;
    if (fp::is_nan(x)) return Complex<float>{x * x, q * q};
    return Complex<float>{fp::is_infinite(x) ? fp::infinity<float> : q, q};
  }
  if (fp::is_infinite(y)) {
    float im;
    if (fp::is_nan(x))
      im = static_cast<float>(wx + wx);
    else if (fp::is_finite(x))
      im = sum_of(half_pi);
    else if (!fp::sign_bit(x))
      im = sum_of(quarter_pi);
    else
      im = sum_of(half_pi) + sum_of(quarter_pi);
    return Complex<float>{fp::infinity<float>, fp::copy_sign(im, y)};
  }
  if (fp::is_zero(y)) {
    if (fp::is_nan(x)) {
      const auto undefined = static_cast<float>(wx + wx);
      return Complex<float>{undefined, undefined};
    }
    const float im = fp::sign_bit(x) ? fp::copy_sign(sum_of(whole_pi), y) : y;
    if (fp::is_zero(x)) return Complex<float>{fp::pole<float>(true), im};
    if (fp::is_infinite(x)) return Complex<float>{fp::infinity<float>, im};
    return Complex<float>{log_of_part(fp::abs(x)), im};
  }
  // x is zero, infinite or a NaN, and y finite and non-zero.
  if (fp::is_zero(x))
    return Complex<float>{log_of_part(fp::abs(y)), fp::copy_sign(sum_of(half_pi), y)};
  if (fp::is_nan(x)) {
    const auto undefined = static_cast<float>(wx + wx);
    return Complex<float>{undefined, undefined};
  }
  return Complex<float>{fp::infinity<float>,
                        fp::sign_bit(x) ? fp::copy_sign(sum_of(whole_pi), y) : zero_signed_as(y)};
}

}  // namespace

VORN_EXPORT Complex<float> __libm_clogf_ex(Complex<float> z) {
  const auto& [x, y] = z;
  if (fp::is_normal(x) && fp::is_normal(y)) [[likely]]
    return ordinary(x, y, quadrant_of(x, y));
  return clogf_rare(x, y);
}

}  // namespace vorn::complex
