// The float arcsine and arccosine in degrees, from two polynomials in double: one for asind(x)/x
// in x^2, and beyond 0.6 one for acosd|x| / sqrt(w) in w = 1 - |x|.
#include <vorn/invtrig.h>

#include "invtrig/asin/common.h"

namespace vorn::invtrig::asin {
namespace {

// Both functions share the two polynomials and differ in how they combine them with 90 or with a
// base of 0 or 180. Arguments too small to square go through the leading coefficient alone, and
// 1/2 and 1 are answered by exact arithmetic. Work is in double, apart from the square of x and
// those exact cases.
constexpr float near_one_from = 0x1.34p-1f;
// The square of 2^-63 is 2^-126, the least normal float.
constexpr float linear_below = 0x1p-63f;  // where the square would underflow
constexpr fp::Pair<double> half_turn = {180, 0};

constexpr double ratio_fit[] = {0x1.ca5dc1a62f770p5,  0x1.3193d6d5f2d00p3, 0x1.1304c89eca1f4p2,
                                0x1.477977631afa8p1,  0x1.bb4a16427bce6p0, 0x1.5e77b4bdbd537p0,
                                0x1.fd0320ba82785p-2, 0x1.40b8cd5ce0ecdp1, -0x1.56d2b6af013f5p1,
                                0x1.d6f19d3491a4dp1};
constexpr double near_one_fit[] = {0x1.441d26d5db24ep6,  0x1.b026dadccb3bdp2,  0x1.84f1f86739790p0,
                                   0x1.ce8583963e990p-2, 0x1.41f3537810d95p-3, 0x1.71dfa23cb644cp-5,
                                   0x1.4b7c8445ad177p-5};

VORN_INLINE double asind_by_polynomial(float x) {
  const double z = x * x;  // rounded to float
  const double z2 = z * z;
  const double even = fp::horner_strided<0, 2>(z2, ratio_fit);
  const double odd = fp::horner_strided<1, 2>(z2, ratio_fit) * z;
  return even * x + odd * x;
}

// sign * acosd|x|
VORN_INLINE double acosd_near_one(float x, double sign) {
  // The subtraction is exact, so w carries no error into the root. For |x| = 0.75, w = 0.25 and
  // the result is 0.5 * 82.82 = 41.41.
  const double w = 1 - double{fp::abs(x)};
  return fp::sqrt(w) * (in_two_chains(w, near_one_fit) * sign);
}

}  // namespace

VORN_EXPORT float __libm_asindf_ex(float x) {
  const double sign = sign_of(x);
  if (fp::magnitude_in<linear_below, near_one_from>(x))
    return magnitude_is<0.5f>(x) ? 60 * x : static_cast<float>(asind_by_polynomial(x));
  if (fp::magnitude_in<near_one_from, 1.0f>(x)) [[likely]]
    return static_cast<float>(90 * sign - acosd_near_one(x, sign));
  // Only |x| < 2^-63 gets here, zero included, which keeps its sign. The first coefficient serves
  // as degrees per radian.
  if (fp::magnitude_below<1.0f>(x)) return static_cast<float>(x * ratio_fit[0]);
  return magnitude_is<1.0f>(x) ? 90 * x : outside_domain(Error::asind_domain, x);
}
VORN_ALIAS(__bwr_asindf, __libm_asindf_ex);

VORN_EXPORT float __libm_acosdf_ex(float x) {
  const double sign = sign_of(x);
  const double base = base_angle<half_turn>(x).hi;
  if (fp::magnitude_in<linear_below, near_one_from>(x)) {
    // Gives exactly 60 for 0.5 and 120 for -0.5, which the polynomial could only approximate.
    if (magnitude_is<0.5f>(x)) return 90 - 60 * x;
    return static_cast<float>(90 - asind_by_polynomial(fp::abs(x)) * sign);
  }
  // For x = -0.75 this is 180 - 41.41 = 138.59.
  if (fp::magnitude_in<near_one_from, 1.0f>(x)) [[likely]]
    return static_cast<float>(base + acosd_near_one(x, 1) * sign);
  if (fp::magnitude_below<1.0f>(x)) return static_cast<float>(90 - x * ratio_fit[0]);
  // At magnitude 1 the base is already the answer, 0 or 180.
  return magnitude_is<1.0f>(x) ? static_cast<float>(base) : outside_domain(Error::acosd_domain, x);
}
VORN_ALIAS(__bwr_acosdf, __libm_acosdf_ex);

}  // namespace vorn::invtrig::asin
