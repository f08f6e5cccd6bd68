// cosh x = (e^|x| + e^-|x|) / 2.
//
// Near 0 it is an even polynomial. For a large |x| the second exponential does not count. The three
// algorithms are those of by64thsf.h and by32ndsf.h.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/by32ndsf.h"
#include "explog/hyperbolic/by64thsf.h"

namespace vorn::explog::hyperbolic {

VORN_EXPORT float __libm_coshf_ex(float x) {
  using namespace by64ths;
  if (fp::magnitude_in<series_end, falling_negligible>(x)) [[likely]]
    return static_cast<float>(sum(half_exponentials(fp::abs(x))));
  if (fp::magnitude_below<series_end>(x)) return cosh_of_small(x);
  if (!fp::magnitude_below<overflow_limit>(x)) return cosh_rare_range(x);
  return static_cast<float>(half_exp(fp::abs(x)));
}
VORN_ALIAS(__bwr_coshf, __libm_coshf_ex);

VORN_EXPORT float __libm_coshf_e7(float x) {
  using namespace by32nds;
  constexpr float series_end = 0.125f;
  if (fp::magnitude_in<series_end, falling_negligible>(x)) [[likely]]
    return static_cast<float>(sum(half_exponentials(fp::abs(x))));
  if (fp::magnitude_below<tiny>(x)) {
    fp::raise_inexact();  // even for a zero
    return 1;
  }
  if (fp::magnitude_below<series_end>(x)) return cosh_by_series(x, 0x1.6c16c2p-10f);
  if (!fp::magnitude_below<overflow_certain>(x)) return cosh_rare_range(x);
  return checked(Error::cosh_overflow, half_exp(fp::abs(x)), x);
}

VORN_EXPORT VORN_AVX float __libm_coshf_l9(float x) {
  using namespace by32nds;
  if (!in_fused_window(x)) [[unlikely]]
    return __libm_coshf_e7(x);
  return static_cast<float>(sum(fused_half_exponentials(fp::abs(x))));
}

}  // namespace vorn::explog::hyperbolic
