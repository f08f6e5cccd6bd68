// The exponential kernels in double: the pairs of reduction.h, with their arguments screened.
#include "explog/exp/kernels.h"
#include "explog/exp/reduction.h"

namespace vorn::explog {
namespace {

constexpr double ln2 = 0x1.62e42fefa39efp-1;
constexpr double ln10 = 0x1.26bb1bbb55516p1;
constexpr double tiny = 0x1p-57;

// b^x for a tiny x, an x beyond the kernel's limit, or a NaN.
VORN_RARE libm_k64_pair power_rare(double x, double log_of_base) {
  if (fp::magnitude_below<0x1p-106>(x)) return {1, 0};
  // The next term, (x * log_of_base)^2 / 2, stays below 2^-112 even for base 10, so the linear
  // term is enough. The 1 goes first because fast_two_sum needs the larger operand there.
  if (fp::magnitude_below<tiny>(x)) return fp::fast_two_sum(1.0, x * log_of_base);
  if (fp::is_nan(x)) return {x, 0};
  return {fp::sign_bit(x) ? 0 : fp::infinity<double>, 0};
}

// The result is the pair times 2^*k. Keeping the power of two apart lets a result far outside the
// range of double, such as 2^4000, still have a finite pair. Only the rare path uses log_of_base.
template <auto unscaled, double limit>
VORN_INLINE void power(int* k, libm_k64_pair* out, double x, double log_of_base) {
  if (fp::magnitude_in<tiny, limit>(x)) [[likely]] {
    const auto [value, m, steps] = unscaled(x);
    *k = m;
    *out = value;
  } else {
    *k = 0;
    *out = power_rare(x, log_of_base);
  }
}

VORN_INLINE Unscaled<double> exp10_normalised(double x) {
  const auto [value, m, steps] = exp10_unscaled(x);
  return {fp::fast_two_sum(value.hi, value.lo), m, steps};
}

}  // namespace

// Unlike power, this screens only the small end: a large x or a NaN goes on into the reduction.
VORN_EXPORT double __libm_exp_k32(double x) {
  if (fp::magnitude_below<tiny>(x)) [[unlikely]]
    return 1 + x;
  const auto [value, m, steps] = exp_unscaled(x);
  return scale_in_two(value.hi + value.lo, m, fp::sign_bit(x));
}

VORN_EXPORT void __libm_exp_k64(int* k, libm_k64_pair* out, double x) {
  power<exp_unscaled<Head::truncated>, 4096.0>(k, out, x, 1);
}

VORN_EXPORT void __libm_exp2_k64(int* k, libm_k64_pair* out, double x) {
  power<exp2_unscaled<Head::truncated>, 4096.0>(k, out, x, ln2);
}

VORN_EXPORT void __libm_exp10_k64(int* k, libm_k64_pair* out, double x) {
  power<exp10_normalised, 2048.0>(k, out, x, ln10);
}

}  // namespace vorn::explog
