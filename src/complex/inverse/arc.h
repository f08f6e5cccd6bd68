// The angle and the magnitude that cacos, cacosh and casinh share, in 80-bit arithmetic.
//
// For X >= 0 and Y > 0, R and S are the distances of X + iY from -1 and from 1, A = (R + S)/2 >= 1
// and B = X/A <= 1. Then acos(X + iY) = acos B - i acosh A. Where B is near 1 or A near 1, acos B
// and acosh A would lose their bits, so they come from forms that do not cancel. No intermediate of
// a double argument leaves the 80-bit range, and the caller has set 64-bit precision, under which
// the processor's square root rounds as __libm_square_root_x87 does.
#pragma once

#include "complex/parts.h"
#include "complex/real.h"

namespace vorn::complex {

enum class Arc : uint8_t { cosine, sine };

struct ArcParts {
  long double angle;      // acos B or asin B
  long double magnitude;  // acosh A
};

template <Arc arc>
VORN_INLINE ArcParts arc_parts(double x, long double y) {
  const auto root = [](long double v) { return fp::sqrt(v); };
  const long double y2 = y * y;
  const long double xp1 = 1 + static_cast<long double>(x);
  const long double r = root(xp1 * xp1 + y2);
  const long double xm1 = 1 - static_cast<long double>(x);
  const long double s = root(xm1 * xm1 + y2);
  const long double a = 0.5L * (r + s);
  const long double b = x / a;

  // The crossovers of the angle and of the magnitude.
  constexpr long double b_cross = arc == Arc::cosine ? 0.6417L : 0.9L;
  constexpr long double a_cross = 1.5L;

  long double angle;
  const bool direct = arc == Arc::cosine ? b < b_cross : b <= b_cross;
  if (direct) {
    angle = arc == Arc::cosine ? real::acos(b) : real::asin(b);
  } else {
    // sqrt(A^2 - X^2), without the cancellation.
    long double opposite;
    if (x <= 1)
      opposite = root(0.5L * (a + x) * (y2 / (r + xp1) + (s + xm1)));
    else
      opposite = y * root(0.5L * ((a + x) / (r + xp1) + (a + x) / (s - xm1)));
    angle = arc == Arc::cosine ? real::atan2(opposite, static_cast<long double>(x))
                               : real::atan(x / opposite);
  }

  long double magnitude;
  if (a <= a_cross) {
    // A - 1, without the cancellation.
    const long double a_minus_1 =
        x < 1 ? 0.5L * (y2 / (r + xp1) + y2 / (s + xm1)) : 0.5L * (y2 / (r + xp1) + (s - xm1));
    magnitude = real::log1p(a_minus_1 + root(a_minus_1 * (a + 1)));
  } else {
    magnitude = real::log(a + root(a * a - 1));
  }
  return {angle, magnitude};
}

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
