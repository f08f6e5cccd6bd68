// Scaling a pair by a power of two, with one rounding.
//
// A normal result is the rounded sum with a new exponent. Just below the normal range that would
// round twice, so the sum is split instead: its head scales exactly, and only the rest is rounded.
// Further down, the first rounding is too far below the second to matter.
#include "complex/scaling.h"

#include "complex/parts.h"

namespace vorn::complex {

long double extreme_sum(long double hi, long double lo, int n, int64_t exponent) {
  using Extended = fp::Format<long double>;
  if (exponent > Extended::max_exponent) return fp::overflow<long double>(fp::sign_bit(hi));

  const int64_t lost_bits = Extended::min_exponent - exponent;
  if (lost_bits > 64) return fp::underflow<long double>(fp::sign_bit(hi));
  fp::raise_underflow<long double>();
  if (lost_bits > 20)
    return fp::with_exponent(hi + lo, -256) * fp::pow2<long double>(exponent + 256);

  const auto [head, rest] = shorten(libm_k80_pair{hi, lo});
  const int own = fp::exponent(head);
  const long double to_unit = fp::pow2<long double>(-own);
  const long double factor = fp::pow2<long double>(own + n + 256);
  return head * to_unit * 0x1p-256 * factor + rest * to_unit * 0x1p-256 * factor;
}

// (head + tail) * 2^n, where the exponent of that is outside the normal range.
double extreme_sum(double head, double tail, int64_t n) {
  using Double = fp::Format<double>;
  const auto sum = fp::fast_two_sum(head, tail);
  const int64_t exponent = n + fp::exponent(sum.hi);
  if (exponent > Double::max_exponent) return fp::overflow(fp::sign_bit(sum.hi));

  const int64_t lost_bits = Double::min_exponent - exponent;
  if (lost_bits > 62) return fp::underflow(fp::sign_bit(sum.hi));
  fp::raise_underflow();
  if (lost_bits > 10) return fp::with_exponent(sum.hi, Double::min_exponent) * fp::pow2(-lost_bits);

  const auto [hi, lo] = shorten(sum);
  const double factor = fp::pow2(n + 400);
  return hi * 0x1p-400 * factor + lo * 0x1p-400 * factor;
}

VORN_EXPORT void __libm_mul_k64(int n, const libm_k64_pair* a, const libm_k64_pair* b,
                                double* product) {
  *product = scaled_product(n, *a, *b);
}

VORN_EXPORT long double __libm_scalbl_k80(long double hi, long double lo, int n) {
  return scaled_sum(hi, lo, n);
}

}  // namespace vorn::complex
