// ln x = e * ln 2 - ln r + ln(1 + t), where x = 2^e * m, t = r * m - 1 and |t| < 2^-7.9.
#include <vorn/exp_log.h>

#include "explog/log/double_schemes.h"
#include "explog/log/screen.h"

namespace vorn::explog {
namespace {

// Returns ln(x * 2^-lift). The large terms, e * ln 2 and -ln r, are summed before t joins them,
// and what that last addition rounds off passes to sse2_sum in the low part.
VORN_INLINE double log_sse2(double x, int lift) {
  const auto [point, t] = sse2_reduce(x);
  const auto& ln_of_inverse = sse2_ln_grid[point.row];
  // Subtracting `lift` undoes an earlier scaling of x: if 2^-1074 came in as 2^-1020 with a lift
  // of 54, e is -1074 again.
  const double e = fp::exponent(x) - lift;
  const auto [head, error] = fp::fast_two_sum(ln_of_inverse.hi + e * ln2_in_42_bits.hi, t);
  return sse2_sum(head, error + (e * ln2_in_42_bits.lo + ln_of_inverse.lo), t, sse2_ln_series);
}

template <MulAdd mode>
VORN_INLINE double log_avx(double x, int lift) {
  const auto [r, row] = grid_point<7>(x);
  // Fused in both modes: r * m is close to 1, so rounding the product before the subtraction would
  // cost t its low bits.
  const double t = fp::fma(r, significand(x), -1.0);
  const double e = fp::exponent(x) - lift;
  const double hi = mul_add<mode>(e, ln2_in_39_bits.hi, avx_ln_grid[row].hi);
  const double lo = mul_add<mode>(e, ln2_in_39_bits.lo, avx_ln_grid[row].lo);
  const auto [head, error] = fp::fast_two_sum(hi, t);
  return avx_tail<mode>(lo + error, t, t * t, avx_ln_series) + head;
}

VORN_INLINE double log_reproducible(double x, int lift) {
  // Neither part has more than 42 bits, so its product with an exponent of up to 11 bits fits a
  // double exactly.
  constexpr fp::Pair<double> ln2 = {0x1.62e42fefa38p-1, 0x1.ef35793c768p-45};
  const auto [leading, t, rest] = reproducible_terms(x, lift, ln2, reproducible_ln_rows);
  const auto [head, error] = fp::fast_two_sum(leading.hi, t);
  return head + ((error + leading.lo) + rest);
}

constexpr auto special = log_rare<log_errors, double>;

}  // namespace

VORN_EXPORT double __libm_log_ex(double x) { return screened<log_sse2, special, ZeroTest::sum>(x); }
VORN_ALIAS(__libm_log_e7, __libm_log_ex);

VORN_EXPORT VORN_AVX double __libm_log_l9(double x) {
  return screened<log_avx<MulAdd::fused>, special>(x);
}

VORN_EXPORT VORN_AVX double __libm_log_z0(double x) {
  return screened<log_avx<MulAdd::separate>, special>(x);
}

VORN_EXPORT double __bwr_log(double x) { return screened<log_reproducible, special>(x); }

}  // namespace vorn::explog
