// The principal square root in binary128. With t = sqrt((|z| + |x|) / 2), the part on the side of
// x is t and the other |y| / (2t), so nothing cancels; the real part is never negative and the
// imaginary part has the sign of y.
#include "complex/quad/arithmetic.h"

namespace vorn::complex::quad {
namespace {

// From here on, the parts are divided by 8 so that |z| cannot overflow.
constexpr Quad large_part = 0x1.a827999fcef32422cbec4d9baa55p0Q;  // just below 4 (sqrt 2 - 1)
constexpr Quad eight = 8;
constexpr Quad four = 4;

// 2^16494 brings two subnormal parts into the normal range, and 2^8247 is its square root.
constexpr Quad subnormal_scale_high = 0x1p16382Q;
constexpr Quad subnormal_scale_low = 0x1p112Q;
constexpr Quad root_of_scale = 0x1p8247Q;
constexpr Quad twice_root_of_scale = 0x1p8248Q;

// sqrt(v / 2) for v >= 0. Halved, the lowest binades would lose bits, so they are scaled first.
constexpr Quad scale_before_halving = 0x1p111Q;
constexpr Quad root_of_scale_before_halving = 0x1p-56Q;

VORN_INLINE Quad root_of_half(Quad v) {
  if (fp::biased_exponent(v) > 1) return sqrt_to_nearest(div(v, two));
  return mul(sqrt_to_nearest(mul(v, scale_before_halving)), root_of_scale_before_halving);
}

// The root of x + iy, given t, the root of (|z| + |x|) / 2, and the other part, |y| / (2t).
VORN_INLINE Complex<Quad> oriented(Quad x, Quad y, Quad root, Quad other) {
  if (greater(x, zero)) return Complex<Quad>{root, fp::copy_sign(other, y)};
  return Complex<Quad>{other, fp::copy_sign(root, y)};
}

// x and y finite and non-zero.
Complex<Quad> root_of_ordinary(Quad x, Quad y) {
  const Quad larger = greater_equal(fp::abs(x), fp::abs(y)) ? fp::abs(x) : fp::abs(y);
  if (greater_equal(larger, large_part)) {
    const Quad x_scaled = div(x, eight);
    const Quad modulus = __hypotq(x_scaled, div(y, eight));
    const Quad t =
        sqrt_to_nearest(greater(x, zero) ? add(modulus, x_scaled) : sub(modulus, x_scaled));
    // y / (4t) rather than (y/8) * 2 / t, which are equal unless y/8 is subnormal.
    return oriented(x, y, mul(t, two), div(fp::abs(y), mul(t, four)));
  }
  if (!fp::is_subnormal(x) || !fp::is_subnormal(y)) {
    const Quad p = sqrt_to_nearest(mul(two, add(__hypotq(x, y), fp::abs(x))));
    return oriented(x, y, div(p, two), div(fp::abs(y), p));
  }
  const Quad x_scaled = mul(subnormal_scale_low, mul(subnormal_scale_high, x));
  const Quad y_scaled = mul(subnormal_scale_low, mul(subnormal_scale_high, y));
  const Quad q = sqrt_to_nearest(mul(two, add(__hypotq(x_scaled, y_scaled), fp::abs(x_scaled))));
  return oriented(x, y, div(q, twice_root_of_scale), div(fp::abs(y_scaled), mul(root_of_scale, q)));
}

VORN_RARE Complex<Quad> root_rare(Quad x, Quad y) {
  if (fp::is_infinite(y)) return Complex<Quad>{infinity, y};
  if (fp::is_nan(x) || fp::is_nan(y)) {
    if (fp::is_infinite(x) && !fp::sign_bit(x)) return Complex<Quad>{infinity, mul(y, y)};
    if (fp::is_infinite(x)) return Complex<Quad>{mul(y, y), infinity};
    return Complex<Quad>{mul(y, x), mul(y, x)};
  }
  if (fp::is_infinite(x))
    return fp::sign_bit(x) ? Complex<Quad>{zero, fp::copy_sign(infinity, y)}
                           : Complex<Quad>{infinity, zero_signed_as(y)};
  // Now x or y is zero.
  if (fp::is_zero(y)) {
    if (fp::is_zero(x)) return Complex<Quad>{zero, y};
    if (greater(x, zero)) return Complex<Quad>{sqrt_to_nearest(x), y};
    return Complex<Quad>{zero, fp::copy_sign(sqrt_to_nearest(fp::abs(x)), y)};
  }
  const Quad h = root_of_half(fp::abs(y));
  return Complex<Quad>{h, fp::copy_sign(h, y)};
}

}  // namespace

VORN_EXPORT Complex<Quad> __csqrtq(Complex<Quad> z) {
  const auto& [x, y] = z;
  if (!is_ordinary(x, y)) [[unlikely]]
    return root_rare(x, y);
  const UnderflowOfParts underflow(x, y);
  return underflow.settled(root_of_ordinary(x, y), true, true);
}

}  // namespace vorn::complex::quad
