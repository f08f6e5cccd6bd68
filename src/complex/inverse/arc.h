// The angle and the magnitude that cacos, cacosh and casinh share, in 80-bit arithmetic.
//
// For X >= 0 and Y > 0, R and S are the distances of X + iY from -1 and from 1, A = (R + S)/2 >= 1
// and B = X/A <= 1. Then acos(X + iY) = acos B - i acosh A. Where B is near 1 or A near 1, acos B
// and acosh A would lose their bits, so they come from forms that do not cancel. No intermediate of
// a double argument leaves the 80-bit range, and the caller has set 64-bit precision, under which
// the processor's square root rounds as __libm_square_root_x87 does.
#pragma once

#include <type_traits>

#include "complex/parts.h"
#include "complex/real.h"

namespace vorn::complex {

enum class Arc : uint8_t { cosine, sine };

template <class W = long double>
struct ArcParts {
  W angle;      // acos B or asin B
  W magnitude;  // acosh A
};

// In W, long double for the double functions; double serves the estimates of the float ones.
template <Arc arc, class W = long double>
VORN_INLINE ArcParts<W> arc_parts(double x, std::type_identity_t<W> y) {
  const auto root = [](W v) { return fp::sqrt(v); };
  const W y2 = y * y;
  const W xp1 = 1 + static_cast<W>(x);
  const W r = root(xp1 * xp1 + y2);
  const W xm1 = 1 - static_cast<W>(x);
  const W s = root(xm1 * xm1 + y2);
  const W a = W{0.5} * (r + s);
  const W b = x / a;

  // The crossovers of the angle and of the magnitude.
  constexpr W b_cross = arc == Arc::cosine ? W(0.6417L) : W(0.9L);
  constexpr W a_cross = 1.5;

  W angle;
  const bool direct = arc == Arc::cosine ? b < b_cross : b <= b_cross;
  if (direct) {
    angle = arc == Arc::cosine ? real::acos(b) : real::asin(b);
  } else {
    // sqrt(A^2 - X^2), without the cancellation.
    W opposite;
    if (x <= 1)
      opposite = root(W{0.5} * (a + x) * (y2 / (r + xp1) + (s + xm1)));
    else
      opposite = y * root(W{0.5} * ((a + x) / (r + xp1) + (a + x) / (s - xm1)));
    angle =
        arc == Arc::cosine ? real::atan2(opposite, static_cast<W>(x)) : real::atan(x / opposite);
  }

  W magnitude;
  if (a <= a_cross) {
    // A - 1, without the cancellation.
    const W a_minus_1 =
        x < 1 ? W{0.5} * (y2 / (r + xp1) + y2 / (s + xm1)) : W{0.5} * (y2 / (r + xp1) + (s - xm1));
    magnitude = real::log1p(a_minus_1 + root(a_minus_1 * (a + 1)));
  } else {
    magnitude = real::log(a + root(a * a - 1));
  }
  return {angle, magnitude};
}

// The float functions are the double ones rounded to float; in a direction the double function
// rounds to nearest and only the narrowing takes the direction, which leaves every part within
// 1.01 ulps of the value. For float parts, arc_parts in double has errors of at most 20 units of
// 2^-52 relative: 1 + X is exact or does not cancel, 1 - X is exact near 1 and does not cancel
// elsewhere, the forms that stand for A - 1 and for sqrt(A^2 - X^2) add positive terms alone,
// acos, asin, atan, atan2 and log1p enlarge relative errors at most twice where they are called,
// log by 1.04, and each is within 1.06 ulps. Where each part lies 256 ulps from every float and
// every midpoint of two, it rounds to float as the double result does, and both raise inexact
// alone. Below, log1p's argument exceeds Y / 3, and for a Y under 2^-48 the double function
// decides, since one variant of log1p raises underflow for arguments under 2^-57.
inline constexpr uint64_t estimate_margin = 256;
inline constexpr double smallest_estimated_y = 0x1p-48;

// s(v), +1 or -1 by the sign bit of v.
VORN_INLINE double sign_of(double v) { return fp::sign_bit(v) ? -1.0 : 1.0; }

// Runs `body` with the x87 at 64-bit precision, and raises underflow if a part is subnormal.
template <auto body>
VORN_INLINE Complex<double> in_extended(double x, double y) {
  Complex<double> result;
  if (fp::holds<fp::Mode::extended>()) [[likely]] {
    result = body(x, y);
  } else {
    const fp::ModeScope<fp::Mode::extended> scope;
    result = fp::opaque(body(fp::opaque(x), fp::opaque(y)));
  }
  const auto& [re, im] = result;
  if (fp::is_subnormal(re) || fp::is_subnormal(im)) [[unlikely]]
    fp::raise_underflow<long double>();
  return result;
}

// An inverse function: `special` where a part is zero, infinite or a NaN, and else `ordinary` in
// 80-bit arithmetic.
template <auto special, auto ordinary>
VORN_INLINE Complex<double> inverse(Complex<double> z) {
  const auto& [x, y] = z;
  if (!is_ordinary(x, y)) [[unlikely]]
    return special(x, y);
  return in_extended<ordinary>(x, y);
}

}  // namespace vorn::complex
