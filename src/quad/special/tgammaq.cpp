// gamma(x) = +-e^(ln |gamma(x)|). The logarithm is rounded to binary128 first, so the error in ulps
// is about as large as the logarithm itself.
#include <vorn/quad.h>
#include <vorn/quad_exp_log.h>

#include "frame/report.h"
#include "quad/support.h"
#include "quad/words.h"

namespace vorn::quad {

VORN_EXPORT Quad __tgammaq(Quad x) {
  int sign = 0;
  Quad logarithm = ____lgammaq(x, &sign);
  if (fp::is_infinite(logarithm) && fp::sign_bit(x) && !fp::is_zero(x)) [[unlikely]] {
    // The reporter has no binary128 code for this, and whatever it delivers would be a double.
    __libm128_error_support(&x, &x, &logarithm, code_of<double>(Error::tgamma_pole));
    return default_nan;
  }
  return fp::negate_if(sign < 0, __expq(logarithm));
}

}  // namespace vorn::quad
