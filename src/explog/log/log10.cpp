// log10 x = e * log10 2 - log10 r + log10(1 + t), where x = 2^e * m and t = r * m - 1.
#include <vorn/exp_log.h>

#include "explog/log/double_schemes.h"
#include "explog/log/log10_tables.h"
#include "explog/log/screen.h"

namespace vorn::explog {
namespace {

constexpr double log10_e = 0x1.bcb7b1526e50ep-2;

// The t from sse2_reduce already carries the factor rough_log10_e, so it joins the head without
// another multiplication. The series is scaled to match: its first coefficient, about -1.155, is
// -(log10 e) / 2 divided by the square of rough_log10_e.
VORN_INLINE double log10_sse2(double x, int lift) {
  constexpr fp::Pair<double> log10_2 = {0x1.34413509f78p-2, 0x1.fef311f12b358p-46};
  constexpr float rough_log10_e = 0x1.bcp-2f;
  constexpr double slope_excess = 0x1.a7a6cbf2e4108p-10;  // log10 e / rough_log10_e - 1
  constexpr Degree7 series = {-0x1.27af2dc77b115p0, 0x1.c6a02dc963467p0,  -0x1.8930964d4ef0dp1,
                              0x1.6ab9f7f9d3aa1p2,  -0x1.5c917385593b1p3, 0x1.58874c1a5f12ep4};
  const auto [point, t] = sse2_reduce<rough_log10_e>(x);
  const auto& log_of_inverse = sse2_log10_grid[point.row];
  const double e = fp::exponent(x) - lift;
  const auto [head, error] = fp::fast_two_sum(log_of_inverse.hi + e * log10_2.hi, t);
  // The term slope_excess * t, about 0.0016 * t, makes up the difference between the 7-bit slope
  // and log10 e. It is small enough to be rounded in the low part.
  const double low = (error + slope_excess * t) + (e * log10_2.lo + log_of_inverse.lo);
  return sse2_sum(head, low, t, series);
}

template <MulAdd mode>
VORN_INLINE double log10_avx(double x, int lift) {
  constexpr double log10_e_lo = 0x1.9509ed32130bcp-57;
  constexpr Degree7 series = {-0x1.bcb7b1526e53fp-3, 0x1.287a7636f43bbp-3,  -0x1.bcb7b14641063p-4,
                              0x1.63c6276640f43p-4,  -0x1.28808b8a217c3p-4, 0x1.fc4bd1a7123b3p-5};
  const auto [r, row] = grid_point<7>(x);
  const double t = fp::fma(r, significand(x), -1.0);
  // For x = 1 this is 1023, not 0, so it fits only a table whose rows have 1023 * log10 2 taken
  // off.
  const double biased_e = fp::biased_exponent(x) - lift;  // the table takes the bias off
  const double hi = mul_add<mode>(biased_e, avx_log10_2.hi, avx_log10_grid[row].hi);
  const double lo = mul_add<mode>(biased_e, avx_log10_2.lo, avx_log10_grid[row].lo);

  const double head = fp::fma(log10_e, t, hi);
  // Here hi - head is about -log10_e * t, so the fused product leaves just what the head lost in
  // rounding. The term in log10_e_lo then carries the constant beyond double precision.
  const double error = mul_add<mode>(t, log10_e_lo, fp::fma(t, log10_e, hi - head));
  return avx_tail<mode>(lo + error, t, t * t, series) + head;
}

VORN_INLINE double log10_reproducible(double x, int lift) {
  constexpr fp::Pair<double> log10_2 = {0x1.34413509f78p-2, 0x1.fef311f12bp-46};
  // The head has 29 bits, so its product with a factor of up to 24 bits is exact.
  constexpr fp::Pair<double> split_log10_e = {0x1.bcb7b15p-2, 0x1.37287195355bbp-33};
  const ReproducibleTerms terms = reproducible_terms(x, lift, log10_2, reproducible_log10_rows);
  return reproducible_sum(terms, log10_e, split_log10_e);
}

constexpr auto special = log_rare<log10_errors, double>;

}  // namespace

VORN_EXPORT double __libm_log10_ex(double x) {
  return screened<log10_sse2, special, ZeroTest::sum>(x);
}
VORN_ALIAS(__libm_log10_e7, __libm_log10_ex);

VORN_EXPORT VORN_AVX double __libm_log10_l9(double x) {
  return screened<log10_avx<MulAdd::fused>, special, ZeroTest::sum>(x);
}

VORN_EXPORT VORN_AVX double __libm_log10_z0(double x) {
  return screened<log10_avx<MulAdd::separate>, special, ZeroTest::sum>(x);
}

VORN_EXPORT double __bwr_log10(double x) { return screened<log10_reproducible, special>(x); }

}  // namespace vorn::explog
