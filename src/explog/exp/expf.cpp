// e^x = 2^m * 2^(j/k) * e^r, where x = (km + j) * ln2/k + r, for k = 256 or 32.
//
// Everything is computed in double, to better than 2^-32, and rounded to float once.
#include <vorn/exp_log.h>

#include "explog/exp/expf_tables.h"
#include "fp/fp.h"
#include "frame/report.h"

namespace vorn::explog {
namespace {

constexpr float tiny = 0x1p-28f;
constexpr float normal_results_end = 0x1.5a92d6p6f;  // just below 125 ln2

VORN_INLINE float expf_by_256ths(double x) {
  constexpr double steps_per_unit = 0x1.71547652b82fep8;  // 256/ln2
  const double position = x * steps_per_unit;
  const auto [n, steps] = fp::round_by_shifter(position);
  const double t = position - n;

  // 2^(t/256)
  constexpr double c1 = 0x1.62e42fefa72c5p-9;
  constexpr double c2 = 0x1.ebfbdff82c58ep-19;
  const double power = (c1 * t + 1) + (c2 * t) * t;
  return static_cast<float>(fp::add_to_exponent(exp2_of_256ths[steps & 255], steps >> 8) * power);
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
VORN_RARE float expf_extreme(float x) {
  if (fp::magnitude_below<128.0f>(x)) {
    const float y = expf_by_256ths(x);
    if (fp::is_normal(y)) return y;
    return report(fp::is_infinite(y) ? Error::exp_overflow : Error::exp_underflow, y, x);
  }
  if (!fp::is_finite(x)) return fp::is_infinite(x) && fp::sign_bit(x) ? 0 : x + x;
  if (fp::sign_bit(x)) return report(Error::exp_underflow, fp::underflow<float>(), x);
  return report(Error::exp_overflow, fp::overflow<float>(), x);
}

template <auto ordinary>
VORN_INLINE float expf_with(float x) {
  if (fp::magnitude_in<tiny, normal_results_end>(x)) [[likely]]
    return ordinary(x);
  return fp::magnitude_below<tiny>(x) ? x + 1 : expf_extreme(x);
}

}  // namespace

VORN_EXPORT float __libm_expf_ex(float x) { return expf_with<expf_by_256ths>(x); }
VORN_ALIAS(__libm_expf_e7, __libm_expf_ex);
VORN_EXPORT VORN_AVX float __libm_expf_l9(float x) { return expf_with<expf_by_32nds>(x); }

}  // namespace vorn::explog
