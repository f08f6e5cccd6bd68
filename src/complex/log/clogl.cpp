// The complex logarithms in long double. logarithm.h has the mathematics; the 80-bit kernels give
// the sum of squares, its logarithm and the angle, and the x87 works at 64-bit precision.
#include "complex/log/logarithm.h"
#include "explog/kernels.h"
#include "invtrig/kernels.h"

namespace vorn::complex {

template <>
struct Logarithm<long double> {
  // The series serves where |x^2 + y^2 - 1| < near_circle, which bounds the larger part.
  static constexpr long double near_circle = 0x1p-25L;
  static constexpr long double lowest_near = 0x1.6a09e60d714323bcp-1L;  // sqrt(1/2 - 2^-26)
  static constexpr long double highest_near = 0x1.0000003ffffff8p0L;    // sqrt(1 + 2^-25)

  // Limits on the smaller part.
  static constexpr long double underflows_when_squared = 0x1p-8127L;
  static constexpr long double negligible = 0x1p-200L;

  // (ln(1 + t) - t) / t^2, for |t| < 2^-25
  static constexpr long double series[] = {-0x1.000000000000187cp-1L, 0x1.5555555555558166p-2L};

  // The heads of the factors have 32 bits, for exact products with 31-bit halves; that of ln2/2
  // has 47, for an exact product with the octaves of the sum of squares.
  static constexpr libm_k80_pair half_ln2 = {0x1.62e42fefa39cp-2L, 0x1.79abc9e3b39803f2p-49L};
  static constexpr libm_k80_pair inverse_ln2 = {0x1.71547652p0L, 0x1.705fc2eefa1ffb42p-33L};
  static constexpr libm_k80_pair inverse_ln10 = {0x1.bcb7b152p-2L, 0x1.b9438ca9aadd557ep-36L};
  static constexpr libm_k80_pair log10_of_2 = {0x1.3441350ap-2L, -0x1.0c0219dc1da994fep-39L};

  VORN_INLINE static LogOfModulus<long double> of_modulus(long double x, long double y) {
    libm_k80_pair norm, log;
    const long double octaves = __libm_hypot2l_k80(&norm, x, y);
    const long double half = 0.5L * __libm_logl_k80(&log, norm.hi, norm.lo);
    return {{half * log.hi, half * log.lo}, octaves};
  }

  VORN_INLINE static fp::Scaled<fp::Pair<long double>> angle(long double x, long double y) {
    const libm_k80_scaled abscissa = {x, 0, 0};
    const libm_k80_scaled ordinate = {y, 0, 0};
    libm_k80_scaled radians;
    __libm_atan2l_k80(&radians, &ordinate, &abscissa);
    return {{radians.hi, radians.lo}, radians.exponent};
  }

  // The scaled value over ln b, rounded once.
  template <Base base>
  VORN_INLINE static long double in_base(fp::Scaled<fp::Pair<long double>> v) {
    const auto [head, tail] = fp::short_product(shorten(v.value), inverse_log<base, long double>);
    return scaled_sum(head, tail, v.exponent);
  }
};

namespace {

template <Base base>
VORN_RARE Complex<long double> screened_logarithm(Complex<long double> z) {
  return logarithm<base, long double>(screened_as_operands(z));
}

template <Base base>
VORN_INLINE Complex<long double> extended_logarithm(Complex<long double> z) {
  const auto& [x, y] = z;
  if (fp::is_invalid_operand(x) || fp::is_invalid_operand(y)) [[unlikely]]
    return screened_logarithm<base>(z);
  return logarithm<base, long double>(z);
}

}  // namespace

VORN_EXPORT Complex<long double> __libm_clogl_ex(Complex<long double> z) {
  return in_extended<extended_logarithm<Base::e>>(z);
}

VORN_EXPORT Complex<long double> clog2l(Complex<long double> z) {
  return in_extended<extended_logarithm<Base::two>>(z);
}

VORN_EXPORT Complex<long double> clog10l(Complex<long double> z) {
  return in_extended<extended_logarithm<Base::ten>>(z);
}

}  // namespace vorn::complex
