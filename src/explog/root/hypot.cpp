// sqrt(x^2 + y^2) in double and float, without overflow or underflow in the squares.
//
// Most variants work in the next wider format, which has the range. The other scales the larger
// operand into [1, 2), takes a 26-bit root q and corrects it by the exact residual
// R = x^2 + y^2 - q^2: the result is q + c - c^2/2q, with c = R/2q.
#include <vorn/power.h>

#include <algorithm>

#include "explog/root/tiny_root.h"
#include "fp/fp.h"
#include "frame/report.h"

namespace vorn::explog {
namespace {

using Double = fp::Format<double>;
using Float = fp::Format<float>;

template <class Wide, class T>
VORN_INLINE Wide wide_hypot(T x, T y) {
  return fp::sqrt(Wide{x} * x + Wide{y} * y);
}

// An infinite operand wins over a NaN.
template <class T>
VORN_RARE T resolve_non_finite(T x, T y, T result) {
  if (fp::is_infinite(x) || fp::is_infinite(y)) return fp::infinity<T>;
  return fp::is_nan(result) ? result : report(Error::hypot_overflow, result, x, y);
}

// A narrowed result at the largest finite value or beyond. The narrowing overflows in every
// direction from the next power of two on, and to the nearest or upward before it.
template <class Wide, class T>
VORN_RARE T at_end_of_range(T x, T y, Wide wide, T result) {
  if (!fp::is_finite(result)) return resolve_non_finite(x, y, result);
  if (fp::abs(wide) < fp::pow2<Wide>(fp::Format<T>::max_exponent + 1)) return result;
  return report(Error::hypot_overflow, result, x, y);
}

template <class Wide, class T>
VORN_INLINE T hypot_by_widening(T x, T y) {
  const Wide wide = wide_hypot<Wide>(x, y);
  const T result = static_cast<T>(wide);
  return fp::magnitude_below<fp::max_finite<T>>(result) ? result
                                                        : at_end_of_range(x, y, wide, result);
}

// The encodings of the two magnitudes.
struct Operands {
  uint64_t large;
  uint64_t small;

  VORN_INLINE static Operands of(double x, double y) {
    const uint64_t a = fp::magnitude_bits(x);
    const uint64_t b = fp::magnitude_bits(y);
    return {std::max(a, b), std::min(a, b)};
  }

  // More than 32 binades, to the nearest sixteenth of one.
  VORN_INLINE bool far_apart() const { return (large >> 48) - (small >> 48) > 32 * 16; }
};

// Where the smaller operand is more than 32 binades below the larger, the root exceeds the larger
// by less than 2^-11 of its last place. To nearest that is the larger, as `nearest` gives it; in
// another direction the larger plus the smallest normal number rounds as the root does, to the
// largest finite value or beyond. Below 2^-968 that sum would not round, so it is taken 128 binades
// higher.
// The root is then inexact, and tiny wherever the larger is subnormal, even where no step of the
// sum rounds.
template <auto nearest>
VORN_RARE double far_apart_root(double x, double y, Operands operands) {
  if (operands.small != 0 && operands.large < Double::min_normal) fp::raise_underflow();
  if (!fp::is_directed<fp::Probe::mxcsr>()) return nearest(x, y);
  const double large = fp::from_bits(operands.large);
  if (operands.small == 0) return large;
  const double sliver = fp::opaque(fp::min_normal<double>);
  if (large < 0x1p-968) return (large * 0x1p128 + sliver) * 0x1p-128;
  const double result = large + sliver;
  return fp::is_finite(result) ? result : report(Error::hypot_overflow, result, x, y);
}

VORN_INLINE double larger_magnitude(double x, double y) {
  const Operands operands = Operands::of(x, y);
  if (operands.small != 0) fp::raise_inexact();
  return fp::from_bits(operands.large);
}

// x^2 - square, for a `square` that is x^2 to working precision.
VORN_INLINE double squaring_error(double x, double square) {
  const auto [hi, lo] = fp::split_by_clearing<27>(x);
  return (2 * hi * lo - (square - hi * hi)) + lo * lo;
}

// The root is (q + c - c^2/2q) * scale.
struct RootTerms {
  double q;
  double c;
  double half_inverse;
  double scale;
};

// For normal operands whose quotient is normal too.
VORN_INLINE RootTerms root_terms(Operands operands) {
  const double scale = fp::from_bits(operands.large & Double::exponent_mask);
  const uint64_t shift = fp::bits(1.0) - fp::bits(scale);
  const double a = fp::from_bits(operands.large + shift);
  const double b = fp::from_bits(operands.small + shift);

  const double a2 = a * a;
  const double sum = a2 + b * b;
  const double q = fp::clear_low_bits<27>(fp::sqrt(sum));
  const double residual = ((sum - q * q) + squaring_error(a, a2)) + squaring_error(b, sum - a2);
  const double half_inverse = 0.5 / q;
  return {q, residual * half_inverse, half_inverse, scale};
}

// c - c^2/2q, before it is scaled: c^2 scaled could fall below the normal numbers, and raise
// underflow, where the root does not.
VORN_INLINE double correction(const RootTerms& terms) {
  const double c = terms.c;
  return c - terms.half_inverse * c * c;
}

// The root as q * scale and the correction times the scale.
VORN_INLINE fp::Pair<double> joined_parts(const RootTerms& terms, double scale) {
  return {terms.q * scale, correction(terms) * scale};
}

// Summed before it is scaled, which is exact where the root is normal: the bits are those of the
// scaled sum, and a tiny correction cannot underflow.
VORN_INLINE double joined(const RootTerms& terms, double scale) {
  return (correction(terms) + terms.q) * scale;
}

VORN_INLINE double corrected_root(Operands operands) {
  const RootTerms terms = root_terms(operands);
  return joined(terms, terms.scale);
}

// The root of operands scaled by 2^191, scaled back. A root below the normal numbers is rounded
// once on their grid from the parts of joined: rounded first to 53 bits, it could be rounded again
// to the wrong side of a subnormal.
VORN_INLINE double scaled_back_root(Operands scaled) {
  const RootTerms terms = root_terms(scaled);
  return fp::scaled_down_once<191>(joined_parts(terms, terms.scale));
}

// Rounding upward, the last sum can carry a root a sliver below the largest finite value past it.
// Scaled by half that sum stays finite; where it reaches 2^1023, the root overflows only if
// q + c - c^2/2q exceeds 2 - 2^-52, of which q - (2 - 2^-52) is exact. Then the doubled half
// overflows in every direction, to the largest finite value downward and toward zero, and is
// reported as every other overflow is.
VORN_RARE double directed_root_at_top(double x, double y, Operands operands) {
  const RootTerms terms = root_terms(operands);
  const double half = joined(terms, terms.scale / 2);
  if (half < 0x1p1023) return half * 2;
  constexpr double top = 0x1.fffffffffffffp0;
  const double c = terms.c;
  if ((terms.q - top) + (c - terms.half_inverse * c * c) <= 0) return fp::max_finite<double>;
  return report(Error::hypot_overflow, half * 2, x, y);
}

VORN_INLINE double scaled_up_root(double x, double y) {
  return corrected_root(Operands::of(x * 0x1p191, y * 0x1p191)) * 0x1p-191;
}

[[gnu::noinline]] double hypot_rare(double x, double y) {
  if (!fp::is_finite(x) || !fp::is_finite(y)) {
    // An infinity wins over a NaN, but a signalling NaN still raises invalid.
    if (fp::is_signalling(x) || fp::is_signalling(y)) fp::raise_invalid();
    return fp::is_infinite(y) || fp::is_finite(x) ? y * y : x * x;
  }

  const Operands operands = Operands::of(x, y);
  const double large = fp::from_bits(operands.large);
  if (operands.far_apart()) return far_apart_root<larger_magnitude>(x, y, operands);
  if (large > 1) {
    if (fp::is_directed<fp::Probe::mxcsr>()) return directed_root_at_top(x, y, operands);
    const double result = corrected_root(operands);
    return fp::is_finite(result) ? result : report(Error::hypot_overflow, result, x, y);
  }

  // A subnormal operand may lie more than 32 binades below the other, as only its scaled encoding
  // shows.
  const Operands scaled = Operands::of(x * 0x1p191, y * 0x1p191);
  if (scaled.small == 0) return large;
  if (scaled.far_apart()) return far_apart_root<scaled_up_root>(x, y, operands);
  const double root = scaled_back_root(scaled);
  flag_tiny_root(x, y, root);
  return root;
}

VORN_RARE float hypotf_rare(float x, float y, double root) {
  if (!fp::is_finite(x) || !fp::is_finite(y))
    return fp::is_infinite(x) || fp::is_finite(y) ? x * x : y * y;
  // The narrowing overflows in every direction from 2^128 on, and to the nearest or upward before.
  const float result = static_cast<float>(root);
  if (fp::is_finite(result) && fp::magnitude_below<0x1p128>(root)) return result;
  return report(Error::hypot_overflow, result, x, y);
}

}  // namespace

VORN_INLINE double hypot_on_x87(double x, double y) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(hypot_by_widening<long double, double>, x, y);
  return hypot_by_widening<long double>(x, y);
}

// Each step on the x87 rounds in the caller's direction, and where the root is all but the larger
// operand, they can take it past a double: to +inf for hypot(0, max) when rounding upward.
VORN_RARE double hypot_ex_rare(double x, double y, Operands operands) {
  if (operands.far_apart() || operands.small == 0)
    return far_apart_root<hypot_on_x87>(x, y, operands);
  const double root = hypot_on_x87(x, y);
  flag_tiny_root(x, y, root);
  return root;
}

VORN_EXPORT double __libm_hypot_ex(double x, double y) {
  const Operands operands = Operands::of(x, y);
  if ((operands.far_apart() || operands.small < Double::min_normal) &&
      operands.large < Double::infinity) [[unlikely]]
    return hypot_ex_rare(x, y, operands);
  return hypot_on_x87(x, y);
}
VORN_ALIAS(__bwr_hypot, __libm_hypot_ex);

VORN_EXPORT double __libm_hypot_e7(double x, double y) {
  const Operands operands = Operands::of(x, y);
  if (operands.small < fp::bits(0x1p-959) || operands.large >= fp::bits(0x1p1023) ||
      operands.far_apart()) [[unlikely]]
    return hypot_rare(x, y);
  return corrected_root(operands);
}

VORN_EXPORT float __libm_hypotf_ex(float x, float y) { return hypot_by_widening<double>(x, y); }
VORN_ALIAS(__bwr_hypotf, __libm_hypotf_ex);

// A normal result is rounded on its encoding: to nearest in every direction, with ties away.
VORN_EXPORT float __libm_hypotf_e7(float x, float y) {
  constexpr int dropped = Double::digits - Float::digits;
  constexpr uint64_t rebias = uint64_t{Double::bias - Float::bias} << Double::exponent_shift;
  const double root = fp::opaque(wide_hypot<double>(x, y));
  const uint64_t rounded = (fp::bits(root) - rebias + (1 << (dropped - 1))) >> dropped;

  const float large = fp::from_bits<float>(std::max(fp::magnitude_bits(x), fp::magnitude_bits(y)));
  if (fp::positive_in<fp::min_normal<float>, 0x1.9ffffep127f>(large) && rounded < Float::infinity)
      [[likely]]
    return fp::from_bits<float>(rounded);
  return hypotf_rare(x, y, root);
}

}  // namespace vorn::explog
