// e^x = 2^m * 2^(j/k) * e^r, where x = (km + j) * ln2/k + r, for k = 256 or 32.
//
// Everything is computed in double, to better than 2^-32, and rounded to float once.
#include <vorn/exp_log.h>

#include "explog/exp/range.h"
#include "explog/exp/reductionf.h"

namespace vorn::explog {
namespace {

constexpr float tiny = 0x1p-28f;

VORN_INLINE float expf_by_256ths(double x) {
  return static_cast<float>(power_by_256ths(base_e_256ths, x));
}

VORN_INLINE float expf_by_32nds(double x) {
  constexpr double steps_per_unit = 0x1.71547652b82fep5;  // 32/ln2
  constexpr double step = 0x1.62e42fefa39efp-6;
  const auto [n, steps] = fp::unshift(fp::fma(x, steps_per_unit, fp::shifter<double>));
  const double r = fp::fma(n, -step, x);

  // (e^r - 1) / r
  constexpr double slope[] = {0x1.ffffffff81eecp-1, 0x1.0000a3fec6dc4p-1, 0x1.55561a20a7574p-3};
  const double scale = fp::add_to_exponent(exp2_of_32nds[steps & 31], steps >> 5);
  return static_cast<float>(fp::fma(scale * r, fp::horner<MulAdd::fused>(r, slope), scale));
}

// Arguments whose result can leave the normal range, and NaNs.
VORN_RARE float expf_rare(float x) {
  if (!fp::magnitude_below<128.0f>(x)) return exp_rare_range(exp_errors, x);
  return checked(exp_errors, expf_by_256ths(x), x);
}

template <auto ordinary>
VORN_INLINE float expf_with(float x) {
  if (fp::magnitude_in<tiny, expf_normal_end>(x)) [[likely]]
    return ordinary(x);
  return fp::magnitude_below<tiny>(x) ? x + 1 : expf_rare(x);
}

}  // namespace

VORN_EXPORT float __libm_expf_ex(float x) { return expf_with<expf_by_256ths>(x); }
VORN_ALIAS(__libm_expf_e7, __libm_expf_ex);
VORN_ALIAS(__bwr_expf, __libm_expf_ex);
VORN_EXPORT VORN_AVX float __libm_expf_l9(float x) { return expf_with<expf_by_32nds>(x); }

}  // namespace vorn::explog
