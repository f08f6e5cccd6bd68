// (x + iy) / (u + iv) = ((xu + yv) + i(yu - xv)) / (u^2 + v^2)
//
// The double form is Smith's: it cancels the larger of u and v from the fraction, so that no square
// is formed. A part may still cancel, so errors are small only against the quotient's modulus.
#include <algorithm>

#include "complex/parts.h"

namespace vorn::complex {
namespace {

VORN_INLINE Complex<double> smith_quotient(double x, double y, double u, double v) {
  if (__builtin_isgreaterequal(fp::abs(u), fp::abs(v))) {
    const double ratio = v / u;
    const double divisor = v * ratio + u;
    return Complex<double>{(x + y * ratio) / divisor, (y + (0 - x) * ratio) / divisor};
  }
  const double ratio = u / v;
  const double divisor = u * ratio + v;
  return Complex<double>{(x * ratio + y) / divisor, (y * ratio + (0 - x)) / divisor};
}

// The power of two that takes an operand to where the sums above neither overflow nor lose bits to
// underflow.
VORN_INLINE int safe_scale(double x, double y) {
  const double larger = fp::from_bits(std::max(fp::magnitude_bits(x), fp::magnitude_bits(y)));
  if (fp::magnitude_in<0x1p-969, 0x1p1023>(larger)) [[likely]]
    return 0;
  return fp::magnitude_below<1.0>(larger) ? 106 : -1;
}

VORN_RARE Complex<double> scaled_quotient(double x, double y, double u, double v) {
  const double above = fp::pow2(safe_scale(x, y));
  const double below = fp::pow2(safe_scale(u, v));
  const auto [re, im] = smith_quotient(x * above, y * above, u * below, v * below);
  const double back = below / above;
  return Complex<double>{re * back, im * back};
}

}  // namespace

VORN_EXPORT Complex<double> cdiv(Complex<double> a, Complex<double> b) {
  const auto& [x, y] = a;
  const auto& [u, v] = b;
  if (safe_scale(x, y) != 0 || safe_scale(u, v) != 0) [[unlikely]]
    return scaled_quotient(x, y, u, v);
  return smith_quotient(x, y, u, v);
}

// In double, no product of floats leaves the range.
VORN_EXPORT Complex<float> cdivf(Complex<float> a, Complex<float> b) {
  const auto [x, y] = widen(a);
  const auto [u, v] = widen(b);
  const double reciprocal = 1 / (u * u + v * v);
  return narrow(Complex<double>{(u * x + v * y) * reciprocal, (u * y - v * x) * reciprocal});
}

}  // namespace vorn::complex
