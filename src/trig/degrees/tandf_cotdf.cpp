// tandf and cotdf, in double: x = 90 n + r with |r| <= 45, where tan r is an odd polynomial and
// -cot r one less the pole 180 / (pi r); cot x = tan(90 - x). The integers beyond a limit, where
// x / 90 would need more than a double, take the table of whole degrees; the two forms differ only
// in that limit.
//
// The polynomials round to nearest, and the result is narrowed in the caller's direction.
#include <vorn/trig.h>

#include "trig/degrees/tangent.h"

namespace vorn::trig {
namespace {

// tan r, for r in degrees and |r| <= 45: the terms in r^(4k + 1), and those in r^(4k + 3).
constexpr double tangent_from_first[] = {0x1.1df46a2521a21p-6, 0x1.dad93489ab5b9p-33,
                                         0x1.e47d0d1ceec22p-59, 0x1.aedeb1f423ac7p-85,
                                         -0x1.0e1d187c94b9ap-110};
constexpr double tangent_from_third[] = {0x1.dbb8210c53b23p-20, 0x1.dfa491bcae856p-46,
                                         0x1.f1fb1476feccdp-72, 0x1.a6d2af97de88ep-97,
                                         0x1.048c36940d26fp-121};
// -cot r + (180/pi) / r, likewise.
constexpr double cotangent_from_first[] = {0x1.7d45e2dc12595p-8, 0x1.e261e5dfce081p-39,
                                           0x1.ddd224fd82fdfp-69};
constexpr double cotangent_from_third[] = {0x1.fb6f13491e24cp-24, 0x1.e1c17ce121a5cp-54,
                                           0x1.29cbbaea6a9b6p-83};
constexpr double degrees_per_radian = 0x1.ca5dc1a63c1f8p+5;

// tan r for an even count, -cot r for an odd one. r is not 0.
VORN_INLINE double polynomial_of(double r, unsigned odd) {
  const double z2 = (r * r) * (r * r);
  const double r3 = r * r * r;
  if (!odd) return r3 * fp::horner(z2, tangent_from_third) + r * fp::horner(z2, tangent_from_first);
  return (r3 * fp::horner(z2, cotangent_from_third) + r * fp::horner(z2, cotangent_from_first)) -
         degrees_per_radian / r;
}

// Below this the cotangent lies near the end of the range or beyond it.
constexpr float cotangent_overflow_limit = 0x1p-122f;

// The cotangent of |x| < cotangent_overflow_limit, as the general path gives it, and reported where
// it lies beyond the range.
VORN_RARE float tiny_cotangent(float x) {
  if (fp::is_zero(x)) return pole<Kind::cotangent>(x, fp::sign_bit(x));
  const double r = -static_cast<double>(x);
  return cotangent_in_range(static_cast<float>(fp::opaque(fp::in_nearest<polynomial_of>(r, 1u))),
                            x);
}

template <Kind kind, float integer_limit>
VORN_INLINE float tangent_of(float x) {
  if (!fp::is_finite(x)) return x * 0;
  if constexpr (kind == Kind::tangent) {
    if (fp::is_zero(x)) return x;
  } else if (fp::magnitude_below<cotangent_overflow_limit>(x)) [[unlikely]] {
    return tiny_cotangent(x);
  }
  if (!fp::magnitude_below<integer_limit>(x)) return at_integer<kind>(x);

  const auto [n, low] = fp::round_to_nearest(x * one_over_90);
  double r = kind == Kind::tangent ? x - n * 90 : n * 90 - x;  // exact
  auto count = static_cast<unsigned>(low) + (kind == Kind::cotangent);
  // Near 2^54 the quotient can be off by a few hundredths, and r beyond the fit's interval.
  if (fp::abs(r) > 45) [[unlikely]] {
    count += r > 0 ? 1 : -1;
    r -= fp::copy_sign(90.0, r);
  }
  if (r == 0) return at_right_angle<kind>(x, count);
  if (fp::abs(r) == 45) return static_cast<float>(at_half_right_angle(r, count));
  return static_cast<float>(fp::opaque(fp::in_nearest<polynomial_of>(r, count % 2)));
}

}  // namespace

VORN_EXPORT float __libm_tandf_ex(float x) { return tangent_of<Kind::tangent, 0x1p54f>(x); }
VORN_ALIAS(__bwr_tandf, __libm_tandf_ex);
VORN_EXPORT float __libm_tandf_e7(float x) { return tangent_of<Kind::tangent, 0x1p23f>(x); }

VORN_EXPORT float __libm_cotdf_ex(float x) { return tangent_of<Kind::cotangent, 0x1p54f>(x); }
VORN_ALIAS(__bwr_cotdf, __libm_cotdf_ex);
VORN_EXPORT float __libm_cotdf_e7(float x) { return tangent_of<Kind::cotangent, 0x1p23f>(x); }

}  // namespace vorn::trig
