// The complex logarithms in double, and those of float that go through them. logarithm.h has the
// mathematics.
#include "complex/log/logarithm.h"
#include "explog/kernels.h"
#include "invtrig/kernels.h"

namespace vorn::complex {

template <>
struct Logarithm<double> {
  // The series serves where |x^2 + y^2 - 1| < near_circle, which bounds the larger part.
  static constexpr double near_circle = 0x1p-7;
  static constexpr double lowest_near = 0x1.689f26c6b01dp-1;
  static constexpr double highest_near = 0x1.00ff807f60debp0;

  // Limits on the smaller part.
  static constexpr double underflows_when_squared = 0x1p-458;
  static constexpr double negligible = 0x1p-110;

  // (ln(1 + t) - t) / t^2
  static constexpr double series[] = {-0x1p-1,
                                      0x1.5555555555555p-2,
                                      -0x1.00000000000c1p-2,
                                      0x1.9999999999bb1p-3,
                                      -0x1.5555553fa6ae1p-3,
                                      0x1.2492490c08475p-3,
                                      -0x1.000736d17500ep-3,
                                      0x1.c72acb5190083p-4};

  // The heads are short, for exact products.
  static constexpr libm_k64_pair half_ln2 = {0x1.62e42fefap-2, 0x1.cf79abc9e3b3ap-41};
  static constexpr libm_k64_pair inverse_ln2 = {0x1.7154768p0, -0x1.6a3e80f444178p-27};
  static constexpr libm_k64_pair inverse_ln10 = {0x1.bcb7b18p-2, -0x1.6c8d78e6acaa4p-29};
  static constexpr libm_k64_pair log10_of_2 = {0x1.344135p-2, 0x1.3ef3fde623e25p-31};

  VORN_INLINE static LogOfModulus<double> of_modulus(double x, double y) {
    libm_k64_pair norm, log;
    const double octaves = __libm_hypot2_k64(&norm, x, y);
    __libm_log_k64(&log, norm.hi, norm.lo);
    return {{0.5 * log.hi, 0.5 * log.lo}, octaves};
  }

  VORN_INLINE static Scaled<double> angle(double x, double y) {
    const libm_k64_pair abscissa = {x, 0};
    const libm_k64_pair ordinate = {y, 0};
    libm_k64_pair radians;
    const int exponent = __libm_atan2_k64(&radians, &ordinate, &abscissa);
    return {radians, exponent};
  }

  // value / ln b, rounded once.
  template <Base base>
  VORN_INLINE static double in_base(Scaled<double> value) {
    return scaled_product(value.exponent, shorten(value.pair), inverse_log<base, double>);
  }
};

// The exact sums near the unit circle need rounding to nearest: rounded upward or downward, the
// real part there would lose all but a few of its bits.
template <Base base>
VORN_INLINE Complex<double> logarithm_to_nearest(Complex<double> z) {
  if (!rounds_to_nearest(__real__ z, __imag__ z)) [[unlikely]] {
    const fp::ModeScope<fp::Mode::sse_nearest> scope;
    return fp::opaque(logarithm<base, double>(fp::opaque(z)));
  }
  return logarithm<base, double>(z);
}

VORN_EXPORT Complex<double> __libm_clog_ex(Complex<double> z) {
  return flag_subnormal(logarithm_to_nearest<Base::e>(z));
}

VORN_EXPORT Complex<double> clog2(Complex<double> z) { return logarithm_to_nearest<Base::two>(z); }
VORN_EXPORT Complex<double> clog10(Complex<double> z) { return logarithm_to_nearest<Base::ten>(z); }

VORN_EXPORT Complex<float> clog2f(Complex<float> z) { return narrow(clog2(widen(z))); }
VORN_EXPORT Complex<float> clog10f(Complex<float> z) { return narrow(clog10(widen(z))); }

}  // namespace vorn::complex
