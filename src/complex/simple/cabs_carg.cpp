// The polar coordinates of a complex value. Errors are hypot's and atan2's to report.
#include <vorn/invtrig.h>
#include <vorn/power.h>

#include "complex/parts.h"

namespace vorn::complex {
namespace {

// The float magnitude is hypot's double result rounded to float. For float parts the squares are
// exact in double, so r = sqrt(x^2 + y^2), with its sum and its root rounded once each, is within
// 2 ulps of |z|; each variant of hypot is within 1.01 ulps of it in every direction. Where r lies
// more than 8 ulps from every float and from every midpoint of two, the two round to the same
// float, and both raise inexact and nothing else beyond what that rounding raises. Elsewhere, and
// below the normal floats, where fewer bits are kept, hypot itself decides.
//
// The sum and the root here are inexact only where hypot's own arithmetic is, as long as it does
// not return the larger part unchanged, which it does only for parts more than 32 binades apart.
constexpr int widest_gap = 30;
constexpr uint64_t margin = 8;

VORN_INLINE bool are_close(double x, double y) {
  const int gap = fp::biased_exponent(x) - fp::biased_exponent(y);
  return static_cast<unsigned>(gap + widest_gap) <= 2 * widest_gap;
}

}  // namespace

VORN_EXPORT double cabs(Complex<double> z) { return __libm_hypot(__imag__ z, __real__ z); }
VORN_EXPORT float cabsf(Complex<float> z) {
  const auto [x, y] = parts_of(widen(z));
  if (are_close(x, y)) [[likely]] {
    const double root = fp::sqrt(x * x + y * y);
    if (settles_float_rounding<margin>(root)) [[likely]]
      return static_cast<float>(root);
  }
  return static_cast<float>(cabs(widen(z)));
}
VORN_EXPORT long double cabsl(Complex<long double> z) {
  return __libm_hypotl(__imag__ z, __real__ z);
}

VORN_EXPORT double carg(Complex<double> z) { return __libm_atan2(__imag__ z, __real__ z); }
VORN_EXPORT float cargf(Complex<float> z) { return static_cast<float>(carg(widen(z))); }
VORN_EXPORT long double __libm_cargl_ex(Complex<long double> z) {
  return __libm_atan2l(__imag__ z, __real__ z);
}

}  // namespace vorn::complex
