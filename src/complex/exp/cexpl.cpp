// b^(x + iy) = b^x cos(y ln b) + i b^x sin(y ln b), for b = e, 2 and 10, in long double.
//
// The kernels give b^x as a pair with a power of two, and the sine and the cosine as pairs. Both
// are cut to 31-bit heads, so that the product of the heads is exact, and each part is rounded
// once, by
// __libm_scalbl_k80, together with its power of two: it overflows or underflows only if its own
// value does.
#include "complex/exp/special_values.h"
#include "complex/scaled.h"
#include "explog/kernels.h"
#include "trig/kernels.h"

namespace vorn::complex {
namespace {

using Pair = libm_k80_pair;

// Exponents beyond these leave both parts out of range, whatever the sine and the cosine are.
constexpr int overflow_exponent = 0xbffd;
constexpr int underflow_exponent = -0xbffd;

template <Base base>
struct Kernels;

template <>
struct Kernels<Base::e> {
  // From 2^22 on the kernel gives an infinite or zero pair and no exponent.
  static int exponential(Pair* out, long double x) {
    const Pair argument = {x, 0};
    const long double exponent = __libm_expl_k80(out, &argument);
    if (fp::is_infinite(out->hi)) return INT32_MAX;
    if (fp::is_zero(out->hi)) return INT32_MIN;
    return fp::convert_rounding(exponent);
  }
  static long double sine(Pair* out, long double y) { return __libm_sinl_k80(out, y); }
  static long double cosine(Pair* out, long double y) { return __libm_cosl_k80(out, y); }
};

template <>
struct Kernels<Base::two> {
  static int exponential(Pair* out, long double x) {
    const Pair argument = {x, 0};
    return __libm_exp2l_k80(out, &argument);
  }
  static long double sine(Pair* out, long double y) { return __libm_sinln2l_k80(out, y); }
  static long double cosine(Pair* out, long double y) { return __libm_cosln2l_k80(out, y); }
  static constexpr Pair ln = explog::ln2_short_head;
};

template <>
struct Kernels<Base::ten> {
  static int exponential(Pair* out, long double x) {
    const Pair argument = {x, 0};
    return __libm_exp10l_k80(out, &argument);
  }
  static long double sine(Pair* out, long double y) { return __libm_sinln10l_k80(out, y); }
  static long double cosine(Pair* out, long double y) { return __libm_cosln10l_k80(out, y); }
  static constexpr Pair ln = explog::ln10_short_head;
};

// sin(y ln b) = pair * 2^exponent, for |y| < 2^-200, where it is y ln b to far more than 64 bits.
template <Base base>
VORN_INLINE fp::Scaled<Pair> tiny_sine(long double y) {
  if constexpr (base == Base::e) {
    return scaled_tiny(y);
  } else {
    constexpr Pair ln = Kernels<base>::ln;
    const long double w = y * 0x1p256L;
    const auto [w_hi, w_lo] = fp::split<dropped_bits<long double>>(w);
    const long double hi = w_hi * ln.hi;  // exact
    const long double lo = w * ln.lo + w_lo * ln.hi;
    const int exponent = fp::exponent(hi);
    const long double to_unit = fp::pow2<long double>(-exponent);
    return {{hi * to_unit, lo * to_unit}, exponent - 256};
  }
}

// x and y finite and non-zero.
template <Base base>
VORN_INLINE Complex<long double> exp_of_ordinary(long double x, long double y) {
  using K = Kernels<base>;
  Pair power;
  const int n = K::exponential(&power, x);
  if (n > overflow_exponent || n < underflow_exponent) [[unlikely]] {
    const Pair cosine = scaled_kernel<K::cosine>(y);
    // Only the signs count, and a tiny sine has the sign of y.
    const long double sine = fp::magnitude_below<tiny_limit>(y) ? y : scaled_kernel<K::sine>(y).hi;
    return cexp_rare_range(x, cosine.hi, sine);
  }
  const Pair e = resplit(power);

  Pair cosine = resplit(scaled_kernel<K::cosine>(y));
  cosine.hi += fp::min_normal<long double>;  // for inexact, where the cosine is 1

  const fp::Scaled<Pair> sine = fp::magnitude_below<tiny_limit>(y)
                                    ? tiny_sine<base>(y)
                                    : fp::Scaled<Pair>{scaled_kernel<K::sine>(y), 0};
  const Pair s = resplit(sine.value);

  return Complex<long double>{rounded_product(e, cosine, n),
                              rounded_product(e, s, n + sine.exponent)};
}

// y is finite and non-zero; x is zero, infinite or a NaN.
template <Base base>
VORN_RARE Complex<long double> exp_rare_modulus_in_base(long double x, long double y) {
  using K = Kernels<base>;
  const long double modulus = real_power<base>(x);
  const long double cosine = kernel_value<K::cosine>(y);
  // Beside an infinite or NaN modulus, a subnormal y serves as it is.
  const long double sine = fp::is_zero(x) || !fp::is_subnormal(y) ? kernel_value<K::sine>(y) : y;
  return Complex<long double>{cosine * modulus, sine * modulus};
}

// Some part is zero, infinite or a NaN, or is screened. The modulus takes a zero only where both
// fields of x are zero, and the angle a zero significand of y for a zero.
template <Base base>
VORN_RARE Complex<long double> exp_rare(long double re, long double im) {
  const long double x = fp::screened_operand(re);
  const long double y = screened_part(im);
  if (!is_finite_nonzero(y)) return exp_rare_angle<base>(x, y);
  if constexpr (base == Base::e)
    return exp_rare_modulus(x, y);
  else
    return exp_rare_modulus_in_base<base>(x, y);
}

template <Base base>
VORN_INLINE Complex<long double> exponential(Complex<long double> z) {
  const auto& [x, y] = z;
  if (is_plain_ordinary(x, y)) [[likely]]
    return exp_of_ordinary<base>(x, y);
  return exp_rare<base>(x, y);
}

}  // namespace

VORN_EXPORT Complex<long double> __libm_cexpl_ex(Complex<long double> z) {
  return in_extended<exponential<Base::e>>(z);
}

VORN_EXPORT Complex<long double> __libm_cexp2l_ex(Complex<long double> z) {
  return in_extended<exponential<Base::two>>(z);
}

VORN_EXPORT Complex<long double> __libm_cexp10l_ex(Complex<long double> z) {
  return in_extended<exponential<Base::ten>>(z);
}

}  // namespace vorn::complex
