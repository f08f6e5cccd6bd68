// asin(x)/pi and acos(x)/pi in float, from one polynomial in double. The half-angle identity covers
// |x| >= 1/2.
#include <vorn/invtrig.h>

#include "invtrig/asin/common.h"

namespace vorn::invtrig::asin {
namespace {

// Reduces both functions to one polynomial in double and narrows the result to float once, at the
// end. Below 1/2 the polynomial takes the square of x, and from there up to 1 the half-angle z, so
// its argument never exceeds 1/4. Magnitude 1 and domain errors are told apart last.
constexpr fp::Pair<double> half_turn = {1, 0};

// asin(u)/(pi u) to 31 bits, from z = u^2 <= 1/4.
template <MulAdd mode>
VORN_INLINE double ratio(double z) {
  constexpr double c[] = {0x1.45f306de098fap-2, 0x1.b2994d916ccdap-5, 0x1.872bce76e862ap-6,
                          0x1.d02b66c3728ccp-7, 0x1.4cd955b8c36abp-7, 0x1.262b5772d2026p-8,
                          0x1.8baffd906a6c7p-7};
  // The pairs c1 + c2 z, c3 + c4 z and c5 + c6 z do not depend on each other; z^2 then joins them.
  const double quotient =
      fp::horner<mode>(z * z, mul_add<mode>(c[2], z, c[1]), mul_add<mode>(c[4], z, c[3]),
                       mul_add<mode>(c[6], z, c[5]));
  return mul_add<mode>(quotient, z, c[0]);
}

template <MulAdd mode>
VORN_INLINE double asinpi_of_magnitude(float x) {
  const double t = fp::abs(x);
  if (fp::magnitude_below<0.5f>(x)) return t * ratio<mode>(t * t);
  const double z = haversine(t);
  // For t = 0.5, z is 0.25 and the ratio 1/3, which gives 0.5 - 2 * 0.5 / 3 = 1/6.
  return subtract_product<mode>(0.5, 2 * fp::sqrt(z), ratio<mode>(z));
}

template <MulAdd mode>
VORN_INLINE float asinpif_by_polynomial(float x) {
  // Narrowing the magnitude first would round negative results the wrong way in a directed mode.
  if (fp::magnitude_below<1.0f>(x)) [[likely]]
    return static_cast<float>(sign_of(x) * asinpi_of_magnitude<mode>(x));  // signed, then narrowed
  return magnitude_is<1.0f>(x) ? x / 2 : outside_domain(Error::asinpi_domain, x);
}

template <MulAdd mode>
VORN_INLINE float acospif_by_polynomial(float x) {
  if (fp::magnitude_below<0.5f>(x)) {
    const double u = x;
    // The ratio is even in u, so u alone carries the sign and negative x needs no branch.
    return static_cast<float>(subtract_product<mode>(0.5, u, ratio<mode>(u * u)));
  }
  const double base = base_angle<half_turn>(x).hi;
  if (fp::magnitude_below<1.0f>(x)) [[likely]] {
    const double z = haversine<double>(x);
    // For x = -0.5 the base is 1, and -2 * 0.5 / 3 + 1 = 2/3.
    return static_cast<float>(2 * sign_of(x) * fp::sqrt(z) * ratio<mode>(z) + base);
  }
  return magnitude_is<1.0f>(x) ? static_cast<float>(base) : outside_domain(Error::acospi_domain, x);
}

}  // namespace

VORN_EXPORT float __libm_asinpif_ex(float x) { return asinpif_by_polynomial<MulAdd::separate>(x); }
VORN_ALIAS(__bwr_asinpif, __libm_asinpif_ex);

VORN_EXPORT VORN_AVX float __libm_asinpif_l9(float x) {
  return asinpif_by_polynomial<MulAdd::fused>(x);
}

VORN_EXPORT float __libm_acospif_ex(float x) { return acospif_by_polynomial<MulAdd::separate>(x); }
VORN_ALIAS(__bwr_acospif, __libm_acospif_ex);

VORN_EXPORT VORN_AVX float __libm_acospif_l9(float x) {
  return acospif_by_polynomial<MulAdd::fused>(x);
}

}  // namespace vorn::invtrig::asin
