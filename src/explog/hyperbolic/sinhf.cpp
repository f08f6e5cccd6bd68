// sinh x = sign(x) * (e^|x| - e^-|x|) / 2.
//
// Near 0, where the difference would cancel, it is an odd polynomial. For a large |x| the second
// exponential does not count. The three algorithms are those of by64thsf.h and by32ndsf.h.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/by32ndsf.h"
#include "explog/hyperbolic/by64thsf.h"

namespace vorn::explog::hyperbolic {

VORN_EXPORT float __libm_sinhf_ex(float x) {
  using namespace by64ths;
  if (fp::magnitude_in<series_end, falling_negligible>(x)) [[likely]]
    return static_cast<float>(difference(half_exponentials(fp::abs(x), fp::sign_bit(x))));
  if (fp::magnitude_below<series_end>(x)) return sinh_of_small(x);
  if (!fp::magnitude_below<overflow_limit>(x)) return sinh_rare_range(x);
  return static_cast<float>(sign_of(x) * half_exp(fp::abs(x)));
}
VORN_ALIAS(__bwr_sinhf, __libm_sinhf_ex);

VORN_EXPORT float __libm_sinhf_e7(float x) {
  using namespace by32nds;
  if (fp::magnitude_in<sinh_series_end, falling_negligible>(x)) [[likely]]
    return static_cast<float>(difference(half_exponentials(fp::abs(x), fp::sign_bit(x))));
  if (fp::magnitude_below<sinh_series_end>(x)) return sinh_of_small(x);
  if (!fp::magnitude_below<overflow_certain>(x)) return sinh_rare_range(x);
  return checked(Error::sinh_overflow, half_exp(fp::abs(x), fp::sign_bit(x)), x);
}

VORN_EXPORT VORN_AVX float __libm_sinhf_l9(float x) {
  using namespace by32nds;
  if (!in_fused_window(x)) [[unlikely]]
    return __libm_sinhf_e7(x);
  return static_cast<float>(difference(fused_half_exponentials(fp::abs(x), fp::sign_bit(x))));
}

}  // namespace vorn::explog::hyperbolic
