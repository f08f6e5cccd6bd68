// e^x - 1 in the 80-bit format: the function, and the kernel that keeps the result as a pair.
//
// Below 1/4 it is x plus a polynomial whose degree grows with |x|. From there on, 1 is taken from
// the pair for e^x that reductionl.h gives, which cancels at most two of its 73 bits.
#include <vorn/exp_log.h>

#include "explog/exp/kernels.h"
#include "explog/exp/range.h"
#include "explog/exp/reductionl.h"
#include "explog/slivers.h"
#include "frame/report.h"

namespace vorn::explog {
namespace {

constexpr long double series_start = 0x1p-13L;
constexpr long double table_start = 0.25L;
constexpr long double saturation = 64;                     // e^-64 is lost against 1
constexpr long double exact_difference_end = 0x1.6198p5L;  // below it e^x < 2^64
constexpr long double one_negligible = 8192;
constexpr long double overflow_limit = 0x1.62e42fefa39ef358p13L;  // ln 2^16384

// e^x - 1 - x, for |x| < 2^-13.
VORN_INLINE long double small_curvature(const long double& x) {
  if (fp::magnitude_below<0x1p-38L>(x)) return 0.5 * x * x;
  if (fp::magnitude_below<0x1p-24L>(x))
    return (0x1.0000000000001556p-1L * x + 0x1.5555555555556eeep-3L * x * x) * x;
  static constexpr long double c[] = {0x1.fffffffffffffff4p-2L, 0x1.555555555555554ep-3L,
                                      0x1.555555599999991ap-5L, 0x1.11111114509db956p-7L};
  return x * series(x, c);
}

// x to 10 bits, so that its cube is exact.
VORN_INLINE long double short_head(long double x) { return fp::split_by_multiple<54>(x).hi; }

// e^x - 1 - x, for |x| < 1/4 and x = short_head(x) + tail. The head of the result gathers the terms
// up to x^4 with short coefficients, whose products with powers of x's head are exact.
VORN_INLINE libm_k80_pair split_curvature(long double x, long double head, long double tail) {
  constexpr double c3_head = 0x1.55p-3;
  constexpr double c4_head = 0x1.55p-5;
  constexpr long double c2_tail = 0x1.aed34def1ea73606p-86L;
  static constexpr long double c[] = {
      // the tails of c3 and c4, and c5 to c15
      0x1.5555555555555556p-13L, 0x1.555555555555554p-15L,  0x1.1111111111111112p-7L,
      0x1.6c16c16c16c16cbcp-10L, 0x1.a01a01a01a01a0f8p-13L, 0x1.a01a01a019f22a26p-16L,
      0x1.71de3a556c6439d2p-19L, 0x1.27e4fb783aa59c4p-22L,  0x1.ae645680618ab3b6p-26L,
      0x1.1eed86e693e21cecp-29L, 0x1.61245708b470148cp-33L, 0x1.93f580edea956c88p-37L,
      0x1.aee494e63e7dde6ap-41L};

  const libm_k80_pair square = {head * head, head * tail + x * tail};
  const libm_k80_pair cube = {head * square.hi, tail * square.hi + x * square.lo};
  const long double x2 = square.lo + square.hi;
  const long double higher =
      x2 * fp::horner_strided<0, 2>(x2, c) + x * (x2 * fp::horner_strided<1, 2>(x2, c) + c2_tail);

  // (e^x - 1 - x) / x
  const long double slope_hi = (c4_head * cube.hi + c3_head * square.hi) + 0.5 * head;
  const long double slope_lo = ((higher + c4_head * cube.lo) + c3_head * square.lo) + 0.5 * tail;
  return {head * slope_hi, x * slope_lo + tail * slope_hi};
}

// power - 1, where power = e^x and x < 8192. The 1 goes to the part that has room for it.
VORN_INLINE libm_k80_pair less_one(Unscaled<long double> power, const long double& x) {
  const auto [hi, lo] = power.value;
  if (fp::magnitude_below<exact_difference_end>(x) || fp::sign_bit(x)) [[likely]] {
    const double scale = fp::pow2(power.m);
    return minus_one<long double>({hi * scale, lo * scale});
  }
  const auto scale = fp::pow2<long double>(power.m);
  return {hi * scale, lo * scale - 1};
}

VORN_INLINE bool is_saturated(const long double& x) {
  return fp::sign_bit(x) && !fp::magnitude_below<saturation>(x);
}

// For a NaN, an infinity, or an x that saturates or overflows.
VORN_RARE long double expm1l_rare_range(long double x) {
  if (fp::is_nan(x)) return x + x;
  if (fp::is_infinite(x)) return fp::sign_bit(x) ? -1 : x;
  if (fp::sign_bit(x)) return all_but_minus_one<long double>();
  return fp::overflow<long double>();
}

// |x| < 2^-75: x, nudged upward so that every direction rounds as it would the true value.
VORN_RARE long double expm1l_tiny(long double x) { return raised(x); }

VORN_INLINE long double expm1l_by_series(long double x) {
  const long double head = short_head(x);
  const auto [hi, lo] = split_curvature(x, head, x - head);
  const auto [sum, error] = fp::fast_two_sum(x, hi);
  return sum + (error + lo);
}

VORN_INLINE long double expm1l_by_table(const long double& x) {
  const auto [hi, lo] = less_one(expl_unscaled(reduce_by_256ths(x)), x);
  return hi + lo;
}

[[gnu::noinline]] long double expm1l_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (fp::magnitude_below<0x1p-75L>(x)) return expm1l_tiny(x);
  if (fp::magnitude_below<series_start>(x)) return x + small_curvature(x);
  if (fp::magnitude_below<table_start>(x)) return expm1l_by_series(x);

  if (is_saturated(x) || !fp::is_finite(x)) return expm1l_rare_range(x);
  if (fp::magnitude_below<one_negligible>(x)) return expm1l_by_table(x);
  if (!fp::magnitude_below<overflow_limit>(x))
    return report(Error::expm1l_overflow, expm1l_rare_range(x), x);
  const auto [value, m, steps] = expl_unscaled(reduce_by_256ths(x));
  return scale_in_two(value.hi + value.lo, m, false);
}

// The kernel below 1/4, where x is the rounded sum of `parts`.
VORN_INLINE libm_k80_pair expm1_of_small_pair(const long double& x, libm_k80_pair parts) {
  if (fp::biased_exponent(x) == 0) return parts;
  if (fp::magnitude_below<series_start>(x)) return {parts.hi, parts.lo + small_curvature(x)};
  const long double head = short_head(x);
  const long double tail = parts.lo + (parts.hi - head);
  const auto [hi, lo] = split_curvature(x, head, tail);
  const auto [sum, error] = fp::fast_two_sum(head, hi);
  return {sum, tail + (error + lo)};
}

}  // namespace

VORN_EXPORT long double expm1l(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(expm1l, x);
  if (!fp::magnitude_in<table_start, 32.0L>(x)) [[unlikely]]
    return expm1l_rare(x);
  return expm1l_by_table(x);
}

VORN_EXPORT int __libm_expm1l_k80(libm_k80_pair* out, const libm_k80_pair* in) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_expm1l_k80, out, in);

  const long double x = in->hi + in->lo;
  if (fp::magnitude_below<table_start>(x)) {
    *out = expm1_of_small_pair(x, *in);
    return 0;
  }
  if (is_saturated(x) || !fp::magnitude_below<2 * overflow_limit>(x)) [[unlikely]] {
    *out = {expm1l_rare_range(x), 0};
    return 0;
  }

  Reduced<long double> reduced = reduce_by_256ths(in->hi);
  reduced.r.lo += in->lo;
  const Unscaled<long double> power = expl_unscaled(reduced);
  if (!fp::magnitude_below<one_negligible>(x)) {
    *out = power.value;
    return power.m;
  }
  *out = less_one(power, x);
  return 0;
}

}  // namespace vorn::explog
