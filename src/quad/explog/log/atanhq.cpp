// atanh x = ln((1 + x) / (1 - x)) / 2, an odd function. Below 1/32, where the logarithm would lose
// its relative accuracy, atanh x = x * (1 + c1 * x^2 + c2 * x^4 + ...) with one of two fits.
#include <vorn/quad_exp_log.h>

#include "quad/explog/log/inverse_hyperbolic.h"

namespace vorn::quad::logarithm {
namespace {

// atanhq takes 1/32 <= |x| < 1 through quotient and log_core, and halves and signs the logarithm
// while rounding it. All other arguments go to atanh_rare: the small ones to a series, and the
// rest to a quieted NaN, a pole error at 1 and -1, or a domain error beyond them.
constexpr double tiny_limit = 0x1p-57;  // below it, x^3 / 3 is less than half a last place of x
constexpr double short_limit = 0x1p-12;
constexpr double series_limit = 0x1p-5;

VORN_INLINE Pair short_series(Pair x) {
  constexpr Pair c1 = {0x1.5555555555555556p-2L, -0x1.555555556253aa44p-67L};
  constexpr Pair c2 = {0x1.999999999999999ap-3L, -0x1.97a0a0d92fd9ef32p-69L};
  constexpr long double c3 = 0x1.249249249247a75p-3L;
  constexpr long double c4 = 0x1.c71c7552aaf7429p-4L;

  const Pair square = pair::sqr(x);
  const long double z = square.hi;
  // c3 and c4 act only through the low word of c2, as z is below 2^-24 here.
  return times_series(x, square, c1, Pair{c2.hi, (c4 * z + c3) * z + c2.lo});
}

VORN_INLINE Pair long_series(Pair x) {
  constexpr Pair c1 = {0x1.5555555555555556p-2L, -0x1.5555555555556fd2p-67L};
  constexpr Pair c2 = {0x1.999999999999999ap-3L, -0x1.999999993e72f822p-69L};
  constexpr Pair c3 = {0x1.2492492492492492p-3L, 0x1.2492306bb7d4190ep-69L};
  constexpr Pair c4 = {0x1.c71c71c71c71c71cp-4L, 0x1.cd919f3c27b50e7cp-70L};
  constexpr Pair c5 = {0x1.745d1745d1745cf8p-4L, 0x1.2aefd375eabcde8ep-69L};
  constexpr long double c6 = 0x1.3b13b13b13b2a246p-4L;
  constexpr long double c7 = 0x1.111111110696e38ep-4L;
  constexpr long double c8 = 0x1.e1e1e24604fda3aap-5L;
  constexpr long double c9 = 0x1.af27435587f11b26p-5L;
  constexpr long double c10 = 0x1.880782bc6fe2bffp-5L;

  const Pair square = pair::sqr(x);
  const long double z = square.hi;
  const long double z2 = z * z;
  // This is c6 * z + c7 * z^2 and so on up to c10 * z^5, grouped by even powers. It continues the
  // series after c5, and with z below 2^-10 it is much the lesser term.
  const long double rest = ((c10 * z + c9) * (z2 * z2) + (c8 * z + c7) * z2) + c6 * z;
  return times_series(x, square, c1, c2, c3, c4, pair::add_lesser(c5, rest));
}

[[gnu::noinline]] Quad atanh_rare(Rounding direction, Quad x) {
  if (fp::magnitude_below<tiny_limit>(x)) return just_beyond(x, direction);
  if (fp::magnitude_below<short_limit>(x)) return to_quad(short_series(split(x)), direction);
  if (fp::magnitude_below<series_limit>(x)) return to_quad(long_series(split(x)), direction);
  // This test has to come before the last return, which would otherwise report a NaN as a domain
  // error.
  if (fp::is_nan(x)) return quieted(x);
  // The magnitude is compared bit for bit, so both 1 and -1 match, and the sign of x selects the
  // sign of the pole.
  if (fp::magnitude_bits(x) == fp::bits(one))
    return pole_error(Error::atanh_pole, fp::sign_bit(x), x);
  // Only |x| > 1 is left, infinities included.
  return domain_error(Error::atanh_domain, x);
}

// (1 + |x|) / (1 - |x|), as 1 + 2|x| / (1 - |x|) or as 2 / (1 - |x|) - 1.
VORN_INLINE Pair quotient(Quad x) {
  const Pair magnitude = split(with_sign(false, x));
  const Pair reciprocal = pair::rcp(one_plus(-magnitude));
  // For x = 0.25 the reciprocal is 4/3, and 4/3 * 0.5 + 1 = 5/3. For x = 0.6 it is 2.5, and 2 *
  // 2.5 - 1 = 4, so that atanh x = ln 4 / 2 = 0.6931. From 0.5 on, twice the reciprocal is at
  // least 4, so subtracting 1 cancels little.
  if (fp::magnitude_below<0.5>(x)) return pair::fma(reciprocal, pair::scale(magnitude, 2), 1);
  return pair::sub_lesser(pair::scale(reciprocal, 2), 1);
}

Quad atanhq(Rounding direction, Quad x) {
  if (!fp::magnitude_in<series_limit, 1.0>(x)) [[unlikely]]
    return atanh_rare(direction, x);
  // The division by 2 is made through the exponent as the pair is rounded, and so costs no
  // accuracy.
  constexpr int halved = -1;
  return to_quad(log_core(decompose(quotient(x))), direction, fp::sign_bit(x), halved);
}

}  // namespace

VORN_EXPORT Quad __libm___atanhq_ex(Quad x) { return in_frame<atanhq>(x); }
VORN_ALIAS(__libm___atanhq_e7, __libm___atanhq_ex);

}  // namespace vorn::quad::logarithm
