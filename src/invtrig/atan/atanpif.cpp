// atan(x)/pi in float: one polynomial in double, at |x| or, from 1 on, at 1/|x|.
#include <vorn/invtrig.h>

#include "fp/fp.h"

namespace vorn::invtrig {
namespace {

// atan(t) / (pi t), for 0 <= t <= 1.
template <MulAdd mode>
VORN_INLINE double atanpi_over_argument(double t) {
  constexpr double c0 = 0x1.45f306d103a53p-2;
  constexpr double c1_to_3[] = {-0x1.b299377bf8ab5p-4, 0x1.04bcfefdfe4aep-4, -0x1.73ec2b52f6094p-5};
  constexpr double c4_to_6[] = {0x1.1d795cbb943bep-5, -0x1.b5c3562b74afcp-6, 0x1.2d9fe327fbf24p-6};
  constexpr double c7_to_9[] = {-0x1.443c15c8463d9p-7, 0x1.c5ce579adc4b7p-9,
                                -0x1.2a4775db62652p-11};
  const double z = t * t;
  const double higher =
      fp::horner<mode>(z * z * z, fp::horner<mode>(z, c1_to_3), fp::horner<mode>(z, c4_to_6),
                       fp::horner<mode>(z, c7_to_9));
  return mul_add<mode>(higher, z, c0);
}

// The sign goes on before the narrowing, which alone decides a directed result.
VORN_INLINE float narrowed_with_sign(double magnitude, float x) {
  return static_cast<float>(fp::copy_sign(magnitude, double{x}));
}

template <MulAdd mode>
VORN_INLINE float atanpi_in_double(float x) {
  if (!fp::is_finite(x)) [[unlikely]]
    return fp::is_nan(x) ? x + x : fp::copy_sign(0.5f, x);

  const double a = fp::abs(x);
  if (fp::magnitude_below<1.0f>(x)) return narrowed_with_sign(a * atanpi_over_argument<mode>(a), x);

  if (a == 1) return fp::copy_sign(0.25f, x);  // which the sum below reaches only to nearest
  const double t = 1 / a;
  const double p = atanpi_over_argument<mode>(t);
  if constexpr (mode == MulAdd::fused)
    return narrowed_with_sign(fp::fma(-t, p, 0.5), x);
  else
    return narrowed_with_sign(0.5 - t * p, x);
}

}  // namespace

VORN_EXPORT float __libm_atanpif_ex(float x) { return atanpi_in_double<MulAdd::separate>(x); }
VORN_ALIAS(__bwr_atanpif, __libm_atanpif_ex);
VORN_EXPORT VORN_AVX float __libm_atanpif_l9(float x) { return atanpi_in_double<MulAdd::fused>(x); }

}  // namespace vorn::invtrig
