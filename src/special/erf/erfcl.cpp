// erfc(x) for the 80-bit format, from -6.5 to 107:
//
//   erfc(|x|) = e^(-x^2) factor (1 + P(|x| - origin)) / (|x| + d),
//
// on blocks chosen by the exponent of (1 + |x|)^4. The exponential comes from the extended kernel
// on the exact square of x, and 1/(|x| + d) from one Newton step in pairs. Halves have 32 bits and
// the block factors 16, so the products of high parts are exact.
#include <vorn/error_gamma.h>

#include "explog/kernels.h"
#include "fp/fp.h"
#include "frame/report.h"
#include "special/erf/erfcl_tables.h"

namespace vorn::special::erf {
namespace {

using fp::Pair;

constexpr long double last_below_two = -6.5L;
constexpr long double last_computed = 107;
constexpr unsigned first_narrow_block = 3;
constexpr long double unreachable = 0x1p-16382L;

VORN_INLINE Pair<long double> halves(long double x) { return fp::split<32>(x); }

// 1/(y + y_lo) by one Newton step, r (2 - (y + y_lo) r), on halves whose products are exact.
VORN_INLINE Pair<long double> reciprocal(long double y, long double y_lo) {
  const long double estimate = 1 / (y + y_lo);
  const auto [r_hi, r_lo] = halves(estimate);
  const auto [y_hi, y_split_lo] = halves(y);
  const long double y_rest = y_lo + y_split_lo;
  const auto [p, p_lo] = fp::short_product(Pair<long double>{r_hi, r_lo}, {y_hi, y_rest});
  const long double c = 2 - p;
  const long double c_error = ((2 - c) - p) - p_lo;
  const auto [c_hi, c_split_lo] = halves(c);
  const long double c_lo = c_split_lo + c_error;
  const auto [q_hi, q_lo] = fp::short_product(Pair<long double>{r_hi, r_lo}, {c_hi, c_lo});
  const auto [q_head, q_split_lo] = halves(q_hi);
  return {q_head, q_split_lo + q_lo};
}

VORN_INLINE long double erfcl_polynomial(const long double (&c)[16], long double z) {
  const long double z2 = z * z;
  return z * fp::horner_strided<1, 2>(z2, c) + fp::horner_strided<0, 2>(z2, c);
}

struct ScaledPair {
  Pair<long double> value;
  long double scale;
};

VORN_INLINE ScaledPair erfc_of_magnitude(long double ax) {
  const long double u = 1 + ax;
  const unsigned k = fp::biased_exponent(u * (u * (u * u))) - fp::Format<long double>::bias;
  const auto& [origin, factor, c] = erfcl_blocks[k];

  // e^(-x^2), on the exact square
  const auto [x_hi, x_lo] = halves(ax);
  libm_k80_pair e = {-(x_hi * x_hi), -(x_hi * x_lo) - x_lo * ax};
  const int m = fp::convert_rounding(__libm_expl_k80(&e, &e));
  long double scale = 0;
  if (m > -16300) {
    scale = fp::pow2<long double>(m);
  } else {
    scale = fp::pow2<long double>(m + 400);
    e = {e.hi * 0x1p-400L, e.lo * 0x1p-400L};
  }
  const auto [e_hi, e_split_lo] = halves(e.hi);
  const long double e_lo = e_split_lo + e.lo;

  const long double d = k < first_narrow_block ? 0.875L : 0.625L;
  const auto [y, y_error] = fp::two_sum(ax, d);
  const auto [inverse_hi, inverse_lo] = reciprocal(y, y_error);

  const long double p = erfcl_polynomial(c, ax - origin);
  const auto [f, f_error] = fp::fast_two_sum(1.0L, p);
  const auto [f_hi, f_split_lo] = halves(f);
  const long double f_lo = f_split_lo + f_error;

  const long double g_head = f_hi * factor;
  const long double g_tail = f_lo * factor;
  const auto [g_hi, g_split_lo] = halves(g_head);
  const long double g_lo = g_split_lo + g_tail;

  const long double h_head = e_hi * g_hi;
  const long double h_tail = (g_hi * e_lo + e_hi * g_lo) + g_lo * e_lo;
  const auto [h_hi, h_split_lo] = halves(h_head);
  const long double h_lo = h_split_lo + h_tail;

  return {{h_hi * inverse_hi, (h_hi * inverse_lo + inverse_hi * h_lo) + inverse_lo * h_lo}, scale};
}

VORN_INLINE long double erfcl_positive(long double x) {
  const auto [value, scale] = erfc_of_magnitude(x);
  long double v = (value.hi + value.lo) * scale;
  if (fp::is_subnormal(v) && !fp::magnitude_below<0x1p-16397L>(v)) {
    // The high half scales exactly, so the result is rounded once.
    const auto [head, head_rest] = halves(value.hi);
    v = head * scale + (head_rest + value.lo) * scale;
  }
  if (x >= erfcl_subnormal_from) [[unlikely]] {
    fp::raise_underflow<long double>();
    return report(Error::erfc_underflow, v, x);
  }
  return v;
}

}  // namespace

VORN_EXPORT long double erfcl(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(erfcl, x);

  // Infinities, NaNs and unnormals, which the x87 takes for NaNs.
  if (!fp::is_normal(x) && fp::biased_exponent(x) != 0) [[unlikely]]
    return fp::is_infinite(x) ? fp::sign_bit(x) ? 2 : 0 : x * 1.0f;
  if (x == 0) return 1;
  if (x >= erfcl_one_below && x <= erfcl_one_above) return 1 - fp::opaque(unreachable);
  if (x > last_computed) [[unlikely]]
    return report(Error::erfc_underflow, fp::underflow<long double>(), x);
  if (x < last_below_two) return 2 - fp::opaque(unreachable);

  if (x > 0) return erfcl_positive(x);
  const auto [value, scale] = erfc_of_magnitude(-x);
  const long double a = 2 - value.hi * scale;
  return a + (((2 - a) - value.hi * scale) - value.lo * scale);
}

}  // namespace vorn::special::erf
