// The tangent, the cotangent or both of an argument of any size, from tan r = r + r^3 * P/Q and
// cot r = 1/r + r * G, where P, Q and G are polynomials in r^2. In an odd quadrant the two change
// places and signs. The double entry computes in extended precision, the float entry in double.
#include <vorn/trig.h>

#include "trig/radians/huge.h"

namespace vorn::trig {
namespace {

constexpr int wants_cotangent = 1;
constexpr int wants_tangent = 2;

// r * G(r^2), with the odd and the even terms as two chains.
template <class T, std::size_t size>
VORN_INLINE T odd_series(T r, const T (&c)[size]) {
  const T r2 = r * r;
  const T r4 = r2 * r2;
  return fp::horner_strided<1, 2>(r4, c) * r2 * r + fp::horner_strided<0, 2>(r4, c) * r;
}

// These four give sign * tan r and sign * cot r, for a sign of 1 or -1.

long double tangent_of(long double r, double sign) {
  static constexpr long double p[] = {-0xc.662c710af6c4cd6p-5L, 0xc.c2cd3b2b0ac4b06p-9L,
                                      -0x9.533aa28c85000e3p-15L, 0xb.2661a3b466d2ffp-29L};
  static constexpr long double q[] = {-0x9.4ca154c8391399cp-3L, 0x8.a2c44e2c36ab6a3p-4L,
                                      -0xe.9dda6ced068b70fp-9L, 0x9.bff7d7651ce820fp-15L};
  const long double r2 = r * r;
  return r2 * (fp::horner(r2, p) / fp::horner(r2, q)) * r * sign + r * sign;
}

long double cotangent_of(long double r, double sign) {
  static constexpr long double g[] = {
      -0xa.aaaaaaaaaaaaaabp-5L,  -0xb.60b60b60b60b62fp-9L,  -0x8.ab355e008aadfa7p-12L,
      -0xd.debbc99a81985ap-16L,  -0xb.354795f6a377065p-19L, -0x9.1402ec883f1a8f9p-22L,
      -0xe.b6d8e0b8c96f3cap-26L, -0xb.ed367c9d910355bp-29L, -0x9.a98b854b49e286bp-32L,
      -0xf.cc464771a2f0871p-36L, -0xb.a76aed21da9a559p-39L, -0xf.2059bc37fea00a3p-42L};
  return odd_series(r, g) * sign + (1 / r) * sign;
}

double tangent_of(double r, double sign) {
  static constexpr double p[] = {0x1.8cc58e215ed8ap-2, -0x1.9859a76561589p-6, 0x1.2a67545190ap-12,
                                 -0x1.64cc34768cda6p-26};
  static constexpr double q[] = {0x1.29942a9907227p0, -0x1.145889c586d57p-1, 0x1.d3bb4d9da0d17p-6,
                                 -0x1.37fefaeca39dp-12};
  const double signed_r = r * sign;
  const double r2 = r * r;
  return fp::horner(r2, p) * r2 / fp::horner(r2, q) * signed_r + signed_r;
}

double cotangent_of(double r, double sign) {
  static constexpr double g[] = {-0x1.5555555555533p-2,  -0x1.6c16c16c32979p-6,
                                 -0x1.1566aba2b2ddap-9,  -0x1.bbd790c7c5f1cp-13,
                                 -0x1.66a44f9bc29b4p-16, -0x1.22fe8ea8428b1p-19,
                                 -0x1.c822f396b0737p-23, -0x1.ed47cd61ca628p-26};
  const double signed_r = r * sign;
  return odd_series(signed_r, g) + 1 / signed_r;
}

template <class T, class Wide>
VORN_INLINE void tancot(T out[2], int mode, T x, Reduced<Wide> (*reduce)(T)) {
  if ((mode & (wants_tangent | wants_cotangent)) == 0) return;

  // Rounding downward, a reduction would turn the magnitude +0 into -0.
  const auto [quadrants, r] = fp::is_zero(x) ? Reduced<Wide>{0, 0} : reduce(x);
  const bool odd = (quadrants & 1) != 0;
  const double sign = fp::negate_if(fp::sign_bit(x) != odd, 1.0);
  if (mode & wants_tangent)
    out[0] = static_cast<T>(odd ? cotangent_of(r, sign) : tangent_of(r, sign));
  if (mode & wants_cotangent)
    out[1] = static_cast<T>(odd ? tangent_of(r, sign) : cotangent_of(r, sign));
}

}  // namespace

VORN_EXPORT void __libm_tancot_huge(double out[2], int mode, double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_tancot_huge, out, mode, x);
  tancot(out, mode, x, reduce_double<0x1p21>);
}

VORN_EXPORT void __libm_tancotf_huge(float out[2], int mode, float x) {
  tancot(out, mode, x, reduce_float);
}

}  // namespace vorn::trig
