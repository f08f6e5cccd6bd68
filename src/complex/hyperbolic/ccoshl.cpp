// cosh(x + iy) = cosh x cos y + i sinh x sin y and sinh(x + iy) = sinh x cos y + i cosh x sin y, in
// long double.
//
// The kernels give cosh x and sinh x as pairs with a power of two, and cos y and sin y as pairs.
// Each is cut to a 31-bit head, so that the products of heads are exact, and each part is rounded
// once, with its power of two, so that it overflows or underflows only if its own value does.
#include "complex/hyperbolic/special_values.h"
#include "complex/scaled.h"
#include "explog/kernels.h"
#include "trig/kernels.h"

namespace vorn::complex {
namespace {

using Pair = libm_k80_pair;

// From here on both parts overflow.
constexpr long double overflow_limit = 0x1p15L;

// A hyperbolic kernel's pair, cut for products, and its power of two.
template <auto kernel>
VORN_INLINE fp::Scaled<Pair> hyperbolic_kernel(long double x) {
  Pair value;
  const long double exponent = kernel(&value, x);
  return {resplit(value), fp::convert_rounding(exponent)};
}

// What a kernel returns beside its pair: a power of two, or a factor to multiply it by.
enum class Beside : uint8_t { exponent, factor };

// sinh t or sin t as a pair with a power of two. Below 2^-200 t itself serves.
template <auto kernel, Beside beside>
VORN_INLINE fp::Scaled<Pair> odd_part(long double t) {
  if (fp::magnitude_below<tiny_limit>(t)) [[unlikely]] {
    const auto [value, exponent] = scaled_tiny(t);
    return {resplit(value), exponent};
  }
  if constexpr (beside == Beside::factor)
    return {resplit(scaled_kernel<kernel>(t)), 0};
  else
    return hyperbolic_kernel<kernel>(t);
}

template <Hyperbolic function>
VORN_INLINE Complex<long double> hyperbolic_of_ordinary(long double x, long double y) {
  const auto [cosh_x, cosh_exponent] = hyperbolic_kernel<__libm_coshl_k80>(x);
  const auto [sinh_x, sinh_exponent] = odd_part<__libm_sinhl_k80, Beside::exponent>(x);
  Pair cos_y = resplit(scaled_kernel<__libm_cosl_k80>(y));
  cos_y.hi += fp::min_normal<long double>;  // for inexact, where the cosine is 1
  const auto [sin_y, sine_exponent] = odd_part<__libm_sinl_k80, Beside::factor>(y);

  if constexpr (function == Hyperbolic::cosine)
    return Complex<long double>{rounded_product(cosh_x, cos_y, cosh_exponent),
                                rounded_product(sinh_x, sin_y, sinh_exponent + sine_exponent)};
  else
    return Complex<long double>{rounded_product(sinh_x, cos_y, sinh_exponent),
                                rounded_product(cosh_x, sin_y, cosh_exponent + sine_exponent)};
}

// Some part is zero, infinite or a NaN, or is screened.
template <Hyperbolic function>
VORN_RARE Complex<long double> hyperbolic_rare(long double x, long double y) {
  const long double real = screened_part(x), imaginary = screened_part(y);
  return function == Hyperbolic::cosine ? ccosh_rare(real, imaginary) : csinh_rare(real, imaginary);
}

template <Hyperbolic function>
VORN_INLINE Complex<long double> hyperbolic(Complex<long double> z) {
  const auto& [x, y] = z;
  if (!is_plain_ordinary(x, y)) [[unlikely]]
    return hyperbolic_rare<function>(x, y);
  if (!fp::magnitude_below<overflow_limit>(x)) [[unlikely]]
    return overflowing<function>(x, y);
  return hyperbolic_of_ordinary<function>(x, y);
}

}  // namespace

VORN_EXPORT Complex<long double> __libm_ccoshl_ex(Complex<long double> z) {
  return in_extended<hyperbolic<Hyperbolic::cosine>>(z);
}

VORN_EXPORT Complex<long double> __libm_csinhl_ex(Complex<long double> z) {
  return in_extended<hyperbolic<Hyperbolic::sine>>(z);
}

}  // namespace vorn::complex
