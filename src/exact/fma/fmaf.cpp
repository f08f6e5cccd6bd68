// fmaf(x, y, z) = x * y + z, rounded once in the caller's direction, with the flags of that
// rounding.
//
// One method makes the sum in integers. The other makes the product exactly in double, and a sum R
// in double that is rounded to odd: cut to 53 bits, with its last bit set if anything was cut.
// Since 53 > 2 * 24 + 1, R lies on the same side as the exact sum of every float and of every
// midpoint between two floats, and is one exactly when the sum is; so converting R to float rounds
// as the exact sum would, and raises the same flags.
#include <vorn/exact.h>

#include "exact/fma/operands.h"

namespace vorn::exact {
namespace {

VORN_INLINE bool is_nan_or_infinite(float x) { return !fp::is_finite(x); }

// Flushing the denormals also decides which NaN comes back.
template <Denormals denormals>
VORN_RARE float fmaf_rare(float x, float y, float z) {
  constexpr bool flushes = denormals == Denormals::flushed;
  if (fp::is_infinite(z))
    return is_nan_or_infinite(x) || is_nan_or_infinite(y) ? special_multiply_add(x, y, z) : z;
  if (!is_ordinary_factor(x) || !is_ordinary_factor(y)) {
    const float product = fp::opaque(special_product(x, y));  // raises its flags even if unused
    if (flushes && fp::is_nan(z)) return z;
    return ordered_sum(product, z);
  }
  // No flag may come from a product that is not needed.
  if (fp::is_nan(z)) return flushes ? z : fp::times_one(z);
  // z is a zero. A product made zero by denormals-are-zero sums with it as zeros do.
  const float product = fp::opaque(x) * y;
  return x == 0 || y == 0 ? product + z : product;
}

// x in double by its encoding, so that denormals-are-zero cannot take a subnormal for zero.
VORN_INLINE double widened(float x) {
  if (fp::is_subnormal(x))
    return compose<double>(fp::sign_bit(x), fp::fraction(x),
                           fp::Format<float>::min_subnormal_exponent);
  return x;
}

// p + z rounded to odd, for normal p and z more than four binades apart, so that at most one place
// cancels.
VORN_INLINE double sum_rounded_to_odd(double p, double z) {
  const bool p_larger = fp::magnitude_bits(p) > fp::magnitude_bits(z);
  const Significand larger = unpack(p_larger ? p : z);
  const Significand smaller = unpack(p_larger ? z : p);
  const auto distance = static_cast<unsigned>(larger.exponent - smaller.exponent);

  // Leading bits at 62, in units of 2^(exponent + 1), with 10 bits below the 53 of each.
  const uint64_t big = larger.significand >> 1;
  const uint64_t shifted = fp::shift_right(smaller.significand >> 1, distance);
  const bool lost = fp::shift_left(shifted, distance) != smaller.significand >> 1;
  const bool same_signs = fp::sign_bit(p) == fp::sign_bit(z);
  const uint64_t sum = same_signs ? big + shifted : big - shifted - lost;

  const int excess = 64 - std::countl_zero(sum) - 53;
  const uint64_t kept = sum >> excess;
  const bool odd = lost || kept << excess != sum;
  return compose<double>(fp::sign_bit(p_larger ? p : z), kept | odd, larger.exponent + 1 + excess);
}

// A comparison, so that a factor that denormals-are-zero takes for zero sums as a zero.
VORN_INLINE bool is_trivial_factor(float x) {
  return x == 0 || fp::is_infinite(x) || fp::magnitude_bits(x) == fp::bits(1.0f);
}

VORN_INLINE float fmaf_through_double(float x, float y, float z) {
  if (unordered(x, y)) [[unlikely]]
    return special_multiply_add(x, y, z);
  if (unordered(z, z)) [[unlikely]]
    return fp::opaque(x) + z;
  if (is_trivial_factor(x) || is_trivial_factor(y)) [[unlikely]]
    return special_multiply_add(x, y, z);
  if (fp::is_zero(z)) [[unlikely]]
    return fp::opaque(x) * y;
  if (fp::is_infinite(z)) [[unlikely]]
    return z;

  const double product = widened(x) * widened(y);  // 48 bits, between 2^-298 and 2^256
  const double addend = widened(z);
  const int gap = fp::biased_exponent(product) - fp::biased_exponent(addend);
  // Within these gaps the sum has at most 53 significant bits.
  if (gap >= -4 && gap <= 28) [[likely]]
    return static_cast<float>(product + addend);
  return static_cast<float>(sum_rounded_to_odd(product, addend));
}

}  // namespace

VORN_EXPORT float __libm_fmaf_ex(float x, float y, float z) {
  return by_integers<Denormals::flushed, fmaf_rare<Denormals::flushed>>(x, y, z);
}
VORN_EXPORT float __bwr_fmaf(float x, float y, float z) {
  return by_integers<Denormals::untouched, fmaf_rare<Denormals::untouched>>(x, y, z);
}
VORN_EXPORT float __libm_fmaf_e7(float x, float y, float z) { return fmaf_through_double(x, y, z); }
VORN_EXPORT VORN_AVX float __libm_fmaf_l9(float x, float y, float z) { return fp::fma(x, y, z); }

}  // namespace vorn::exact
