// log10 x = e * log10 2 - log10 r + log10(1 + t), where x = 2^e * m and t = r * m - 1.
#include <vorn/exp_log.h>

#include "explog/log/extended_schemes.h"
#include "explog/log/powers_of_ten.h"
#include "explog/log/screen.h"

namespace vorn::explog {
namespace {

constexpr fp::Pair<double> log10_2 = {0x1.3441350ap-2, -0x1.0c0219dc1da99p-39};

constexpr ExtendedSeries series = {
    .slope = 0x1.bcb7bp-2f,
    .c = {0x1.526e50e32a6ab656p-26L, -0x1.bcb7b1526e50e32ap-3L, 0x1.287a7636f435ed9p-3L,
          -0x1.bcb7b1526e50e712p-4L, 0x1.63c627750c31df0ep-4L, -0x1.287a7636ce2d997ep-4L,
          0x1.fc40a0dc3b8a82fap-5L, -0x1.bcb8cb725c6a6ea4p-5L}};

// Out of line, like the subnormals, so that the usual path never loads x onto the x87.
VORN_OUT_OF_LINE long double log10l_near_one(const long double& x) {
  return extended_near_one(x, series);
}

[[gnu::cold]] VORN_OUT_OF_LINE long double log10l_rare(const long double& x) {
  return log_rare<log10_errors>(x);
}

}  // namespace

VORN_EXPORT long double log10l(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(log10l, x);
  if (!is_positive_finite(x)) [[unlikely]]
    return log10l_rare(x);
  if (is_near_one(x)) return log10l_near_one(x);
  if (const int n = decimal_exponent<26>(x)) return n;

  const auto [exponent, row, t] = reduce_extended(x);
  const libm_k80_pair rest = extended_log1p(t.hi + t.lo, t, series);
  const long double e = exponent;
  const auto& [hi, lo] = __libm_log10l_table_256[row];
  return extended_sum({e * log10_2.hi + hi, e * log10_2.lo + lo}, rest);
}

}  // namespace vorn::explog
