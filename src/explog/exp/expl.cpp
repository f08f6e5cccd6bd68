// e^x = 2^m * 2^(j/256) * e^r, where x = (256m + j) * ln2/256 + r, |j| <= 128 and |r| <= ln2/512.
//
// The table's heads have 32 bits and the head of r at most 22, so their product is exact, and
// 2^(j/256) * e^r is known to about 73 bits before it is rounded.
#include <vorn/exp_log.h>

#include "explog/exp/tables.h"
#include "fp/fp.h"
#include "frame/report.h"

namespace vorn::explog {
namespace {

using Pair = fp::Pair<long double>;

constexpr long double overflow_limit = 0x1.62e42fefa39ef358p13L;    // ln 2^16384
constexpr long double underflow_limit = 0x1.6441888ed38403dp13L;    // ln 2^16447
constexpr long double subnormal_limit = -0x1.62d918ce2421d65ep13L;  // ln 2^-16382

// e^x = (hi + lo) * 2^m, with steps = 256m + j.
struct Unscaled {
  Pair value;
  int m;
  int steps;
};

// e^r - 1 - r
VORN_INLINE long double curvature(long double r) {
  constexpr long double c[] = {0.5L, 0x1.555555555540527cp-3L, 0x1.555555555541d22p-5L,
                               0x1.111116887cd7b904p-7L, 0x1.6c16c87372663782p-10L};
  const long double r2 = r * r;
  return r2 * fp::horner_strided<0, 2>(r2, c) + r * (r2 * fp::horner_strided<1, 2>(r2, c));
}

VORN_INLINE Unscaled expl_unscaled(long double x) {
  constexpr double steps_per_unit = 0x1.71547652b82fep8;  // 256/ln2
  constexpr double step_hi = 0x1.62e42ffp-9;              // 29 bits: n * step_hi is exact
  constexpr double step_lo = -0x1.718432a1b0e26p-43;
  const auto [n, steps] = fp::round_by_shifter(x * steps_per_unit);
  const long double rough = x - n * step_hi;
  const long double r_hi = fp::round_to_place<-31>(rough - n * step_lo);
  const long double r_lo = (rough - r_hi) - n * step_lo;
  const long double rest = curvature(r_lo + r_hi) + r_lo;

  const int j = static_cast<int8_t>(steps);
  const auto& [head, tail] = __libm_expl_table_256[128 + j];
  const auto [hi, error] = fp::fast_two_sum<long double>(head, head * r_hi);
  return {{hi, (error + tail) + (head * rest + tail * (rest + r_hi))}, (steps - j) >> 8, steps};
}

// |x| < 2^-20
long double expl_small(long double x) {
  constexpr long double c2 = 0x1.0000000000155556p-1L;
  constexpr long double c3 = 0x1.55555555556eeefp-3L;
  if (fp::magnitude_below<0x1p-67L>(x)) return x + 1;
  return ((x * c3 + c2) * x * x + x) + 1;
}

// For |x| >= 512, where 2^m need not be a double: it is applied in two factors.
long double expl_large(long double x) {
  const auto [value, m, steps] = expl_unscaled(x);
  const int outer_exponent = fp::sign_bit(x) ? -8192 : 8192;
  const auto scaled = [inner = fp::pow2<long double>(m - outer_exponent),
                       outer = fp::pow2<long double>(outer_exponent)](long double part) {
    return part * inner * outer;
  };

  // A subnormal result that keeps 52 bits or more would suffer from a second rounding. Its head is
  // cut so short that it scales exactly.
  constexpr int lowest_long_subnormal = -4196735;
  const long double sum = value.hi + value.lo;
  long double y = 0;
  if (steps >= lowest_long_subnormal && x < subnormal_limit) {
    const long double head = (sum + 0x1.8p12 * sum) - 0x1.8p12 * sum;
    y = scaled(head) + scaled((value.hi - head) + value.lo);
  } else {
    y = scaled(sum);
  }

  if (!(y < fp::min_normal<long double>)) return y;
  fp::raise_underflow<long double>();
  return report(Error::exp_underflow, y, x);
}

[[gnu::noinline]] long double expl_outside_window(long double x) {
  if (fp::magnitude_below<1.0L>(x)) return expl_small(x);
  if (fp::is_nan(x)) return x;
  if (fp::is_infinite(x)) return fp::sign_bit(x) ? 0 : x;
  if (!fp::sign_bit(x) && !fp::magnitude_below<overflow_limit>(x))
    return report(Error::exp_overflow, fp::overflow<long double>(), x);
  if (!fp::magnitude_below<underflow_limit>(x))
    return report(Error::exp_underflow, fp::underflow<long double>(), x);
  return expl_large(x);
}

}  // namespace

VORN_EXPORT long double __libm_expl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_expl_ex, x);
  if (!fp::magnitude_in<0x1p-20L, 512.0L>(x)) [[unlikely]]
    return expl_outside_window(x);

  const Unscaled power = expl_unscaled(x);
  return (power.value.hi + power.value.lo) * fp::pow2<double>(power.m);
}

}  // namespace vorn::explog
