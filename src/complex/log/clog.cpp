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

  VORN_INLINE static fp::Scaled<fp::Pair<double>> angle(double x, double y) {
    const libm_k64_pair abscissa = {x, 0};
    const libm_k64_pair ordinate = {y, 0};
    libm_k64_pair radians;
    const int exponent = __libm_atan2_k64(&radians, &ordinate, &abscissa);
    return {radians, exponent};
  }

  // The scaled value over ln b, rounded once.
  template <Base base>
  VORN_INLINE static double in_base(fp::Scaled<fp::Pair<double>> v) {
    return scaled_product(v.exponent, shorten(v.value), inverse_log<base, double>);
  }
};

// A real part below the normal range is that of 1 + ib for a negligible b, since elsewhere beside
// the circle |x^2 + y^2 - 1| exceeds 2^-160. Rounded to nearest it could be zero where the caller's
// direction asks for the least subnormal, or the reverse. b^2 / (2 ln b), far within an ulp of the
// value, rounds once, so it is taken again in that direction: within an ulp, on the due side of
// every subnormal but the one that it may equal.
template <Base base>
VORN_RARE Complex<double> tiny_real_part_in_direction(Complex<double> z, Complex<double> w) {
  const double abs_x = fp::abs(__real__ z);
  const double abs_y = fp::abs(__imag__ z);
  if (abs_x != 1 && abs_y != 1) return w;
  return Complex<double>{log_beside_axis<base>(abs_x < abs_y ? abs_x : abs_y), __imag__ w};
}

// The exact sums near the unit circle need rounding to nearest: rounded upward or downward, the
// real part there would lose all but a few of its bits.
template <Base base>
VORN_INLINE Complex<double> logarithm_to_nearest(Complex<double> z) {
  if (!rounds_to_nearest(__real__ z, __imag__ z)) [[unlikely]] {
    const Complex<double> w = [z] {
      const fp::ModeScope<fp::Mode::sse_nearest> scope;
      return fp::opaque(logarithm<base, double>(fp::opaque(z)));
    }();
    if (fp::magnitude_below<fp::min_normal<double>>(__real__ w)) [[unlikely]]
      return tiny_real_part_in_direction<base>(z, w);
    return w;
  }
  return logarithm<base, double>(z);
}

VORN_EXPORT Complex<double> __libm_clog_ex(Complex<double> z) {
  return flag_subnormal(logarithm_to_nearest<Base::e>(z));
}

VORN_EXPORT Complex<double> clog2(Complex<double> z) { return logarithm_to_nearest<Base::two>(z); }
VORN_EXPORT Complex<double> clog10(Complex<double> z) { return logarithm_to_nearest<Base::ten>(z); }

namespace {

// The float logarithms are the double ones rounded to float, and the double logarithm lies within
// 0.52 ulps of the value. For float parts, with a and b the larger and the smaller magnitude, a^2
// and b^2 are exact in double, and so is a^2 - 1 for a in [1/2, 2). There, ln(a^2 + b^2) is
// log1p of t = (a^2 - 1) + b^2, which rounds once, and which log1p enlarges at most 2.2 times in
// relative terms; elsewhere it is log of the rounded sum, which lies outside [1/2, 4) and which
// log enlarges at most 1.5 times. With log, log1p and atan2 within 1.06 ulps in every direction and
// a product by a rounded constant, the parts below lie within 10 ulps of the value. Where each lies
// 64 ulps from every float and every midpoint of two, it rounds to float as the double logarithm
// does; both raise inexact alone, since the angle of an ordinary point is never exact. A t below
// 2^-50 is left to the double logarithm: one variant of log1p raises underflow there.
constexpr uint64_t estimate_margin = 64;

template <Base base>
inline constexpr double per_log = base == Base::two ? 0x1.71547652b82fep+0 : 0x1.bcb7b1526e50ep-2;
template <Base base>
inline constexpr double per_log_of_norm =
    base == Base::two ? 0x1.71547652b82fep-1 : 0x1.bcb7b1526e50ep-3;

// `logarithm` is the double function of `base`.
template <Base base, auto logarithm>
VORN_INLINE Complex<float> float_logarithm(Complex<float> z) {
  const Complex<double> wide = widen(z);
  const auto& [x, y] = wide;
  if (is_ordinary(x, y)) [[likely]] {
    const double a = fp::abs(x) > fp::abs(y) ? fp::abs(x) : fp::abs(y);
    const double b = fp::abs(x) > fp::abs(y) ? fp::abs(y) : fp::abs(x);
    const bool near_circle = fp::positive_in<0.5, 2.0>(a);
    const double t = (a * a - 1) + b * b;
    if (!near_circle || !fp::magnitude_below<0x1p-50>(t)) [[likely]] {
      const double log_of_norm = near_circle ? __libm_log1p(t) : __libm_log(a * a + b * b);
      const double re = log_of_norm * per_log_of_norm<base>;
      const double im = __libm_atan2(y, x) * per_log<base>;
      const auto [value, settled] = float_estimate<estimate_margin>(re, im);
      if (settled) [[likely]]
        return narrow(value);
    }
  }
  return narrow(logarithm(wide));
}

}  // namespace

VORN_EXPORT Complex<float> clog2f(Complex<float> z) { return float_logarithm<Base::two, clog2>(z); }
VORN_EXPORT Complex<float> clog10f(Complex<float> z) {
  return float_logarithm<Base::ten, clog10>(z);
}

}  // namespace vorn::complex
