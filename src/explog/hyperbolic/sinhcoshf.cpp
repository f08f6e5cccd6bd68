// sinh x and cosh x from one reduction, by the algorithms of by64thsf.h and by32ndsf.h.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/by32ndsf.h"
#include "explog/hyperbolic/by64thsf.h"

namespace vorn::explog::hyperbolic {
namespace {

// The callers compute in double, and each result is rounded to float only once, here.
VORN_INLINE SinhAndCosh<float> narrowed(double sinh, double cosh) {
  return {static_cast<float>(sinh), static_cast<float>(cosh)};
}

VORN_INLINE SinhAndCosh<float> both_by_64ths(float x) {
  using namespace by64ths;
  if (fp::magnitude_in<series_end, falling_negligible>(x)) [[likely]] {
    const auto e = half_exponentials(fp::abs(x));
    // The halves come from |x| and are positive, so the sign goes to sinh alone.
    return narrowed(sign_of(x) * difference(e), sum(e));
  }
  if (fp::magnitude_below<series_end>(x)) return {sinh_of_small(x), cosh_of_small(x)};
  // The negated test also sends NaN to both_rare_range, since NaN compares below no limit.
  if (!fp::magnitude_below<overflow_limit>(x)) return both_rare_range(x);
  // e^-|x| is negligible from here on, so one exponential gives the magnitude of both results.
  const double half = half_exp(fp::abs(x));
  return narrowed(sign_of(x) * half, half);
}

VORN_INLINE SinhAndCosh<float> both_by_32nds(float x) {
  using namespace by32nds;
  if (fp::magnitude_in<sinh_series_end, falling_negligible>(x)) [[likely]] {
    const auto e = half_exponentials(fp::abs(x), fp::sign_bit(x));
    // Unlike in both_by_64ths, the sign is already in both halves. The difference needs no further
    // work, while the sum is negative for a negative x and fp::abs makes it cosh.
    return narrowed(difference(e), fp::abs(sum(e)));
  }
  // Both results switch to series at the bound of sinh, since it is the difference that cancels
  // near 0.
  if (fp::magnitude_below<sinh_series_end>(x))
    return {sinh_of_small(x),
            fp::magnitude_below<tiny>(x) ? 1 : cosh_by_series(x, 0x1.6c823cp-10f)};
  if (!fp::magnitude_below<overflow_certain>(x)) return both_rare_range(x);
  // The magnitude comes from the first argument, and the second still carries the sign that sinh
  // needs.
  return both_from_large<half_exp>(fp::abs(x), x);
}

}  // namespace

VORN_EXPORT void __libm_sinhcoshf_ex(float x, float* sinh_out, float* cosh_out) {
  both_by_64ths(x).store(sinh_out, cosh_out);
}
VORN_ALIAS(__bwr_sinhcoshf, __libm_sinhcoshf_ex);

VORN_EXPORT void __libm_sinhcoshf_e7(float x, float* sinh_out, float* cosh_out) {
  both_by_32nds(x).store(sinh_out, cosh_out);
}

}  // namespace vorn::explog::hyperbolic
