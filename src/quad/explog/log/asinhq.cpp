// asinh x = ln(x + sqrt(x^2 + 1)), an odd function. Below 1/16, where the logarithm would lose its
// relative accuracy, asinh x = x * (1 + c1 * x^2 + c2 * x^4 + ...) with one of three fits.
#include <vorn/quad_exp_log.h>

#include "quad/explog/log/inverse_hyperbolic.h"

namespace vorn::quad::logarithm {
namespace {

// asinhq works on |x| and hands the sign to the final rounding. From 1/16 up to infinity,
// exp_of_asinh prepares the argument of log_core. Everything else goes to asinh_rare, which
// returns infinities and quieted NaNs and otherwise picks the shortest series that is enough for
// the magnitude. The limits below must stay in ascending order, since asinh_rare tests them one
// after another and each test relies on those before it.
constexpr double tiny_limit = 0x1p-56;  // below it, x^3 / 6 is less than half a last place of x
constexpr double short_limit = 0x1p-12;
constexpr double medium_limit = 0x1p-6;
constexpr double series_limit = 0x1p-4;

VORN_INLINE Pair short_series(Pair x) {
  constexpr Pair c1 = {-0x1.5555555555555556p-3L, 0x1.555555555bba8308p-68L};
  constexpr Pair c2 = {0x1.3333333333333334p-4L, -0x1.9a15decf02b662eep-69L};
  constexpr long double c3 = -0x1.6db6db6db6d9f66ap-5L;
  constexpr long double c4 = 0x1.f1c718f466da45e8p-6L;

  const Pair square = pair::sqr(x);
  const long double z = square.hi;
  // The terms from c3 on are small enough below 2^-12 to be summed in one word and carried in the
  // low word of c2.
  return times_series(x, square, c1, Pair{c2.hi, (c4 * z + c3) * z + c2.lo});
}

VORN_INLINE Pair medium_series(Pair x) {
  constexpr Pair c1 = {-0x1.5555555555555556p-3L, 0x1.55555555555dedc8p-68L};
  constexpr Pair c2 = {0x1.3333333333333334p-4L, -0x1.999999bc6cc12fd6p-69L};
  constexpr Pair c3 = {-0x1.6db6db6db6db6db6p-5L, -0x1.b6ab33c85534fb78p-70L};
  constexpr Pair c4 = {0x1.f1c71c71c71c71b6p-6L, 0x1.ecbd2c0576a935b6p-71L};
  constexpr long double c5 = -0x1.6e8ba2e8ba2b8dd2p-6L;
  constexpr long double c6 = 0x1.1c4ec4ebfc1a0ba4p-6L;
  constexpr long double c7 = -0x1.c9998f3f54fe721cp-7L;
  constexpr long double c8 = 0x1.7a2e4de598554e06p-7L;

  const Pair square = pair::sqr(x);
  const long double z = square.hi;
  // This is c5 * z + c6 * z^2 + c7 * z^3 + c8 * z^4, the part that follows c4. With z below 2^-12
  // it is far less than c4, as add_lesser requires.
  const long double rest = (c8 * z + c7) * (z * z * z) + (c6 * z + c5) * z;
  return times_series(x, square, c1, c2, c3, pair::add_lesser(c4, rest));
}

VORN_INLINE Pair long_series(Pair x) {
  constexpr Pair c1 = {-0x1.5555555555555556p-3L, 0x1.5555555555555f14p-68L};
  constexpr Pair c2 = {0x1.3333333333333334p-4L, -0x1.999999999f73a6b8p-69L};
  constexpr Pair c3 = {-0x1.6db6db6db6db6db6p-5L, -0x1.b6db6c98baa9e84cp-70L};
  constexpr Pair c4 = {0x1.f1c71c71c71c71c8p-6L, -0x1.c7371e5aef6c848cp-71L};
  constexpr Pair c5 = {-0x1.6e8ba2e8ba2e8ba2p-6L, -0x1.18cf758e6f22663ep-71L};
  constexpr Pair c6 = {0x1.1c4ec4ec4ec4eabap-6L, -0x1.9f9042afcfe82454p-72L};
  constexpr long double c7 = -0x1.c999999999905a32p-7L;
  constexpr long double c8 = 0x1.7a878787751b655ap-7L;
  constexpr long double c9 = -0x1.3fde50be70189d38p-7L;
  constexpr long double c10 = 0x1.12ef25d05e1dc09ep-7L;
  constexpr long double c11 = -0x1.df205a4110df505ap-8L;
  constexpr long double c12 = 0x1.9d02bda811369e5ep-8L;

  const Pair square = pair::sqr(x);
  const long double z = square.hi;
  // The second triple starts three powers of z after the first, hence the factor z^3. The sum
  // already contains c7 and so stands as the last coefficient of the series.
  const long double rest = fp::horner(z, c7, c8, c9) + fp::horner(z, c10, c11, c12) * (z * z * z);
  return times_series(x, square, c1, c2, c3, c4, c5, c6, rest);
}

[[gnu::noinline]] Quad asinh_rare(Rounding direction, Quad x) {
  if (!fp::is_finite(x)) return fp::is_nan(x) ? quieted(x) : x;
  // Zeros come this way too, since their magnitude is below the limit.
  if (fp::magnitude_below<tiny_limit>(x)) return just_short_of(x, direction);
  if (fp::magnitude_below<short_limit>(x)) return to_quad(short_series(split(x)), direction);
  if (fp::magnitude_below<medium_limit>(x)) return to_quad(medium_series(split(x)), direction);
  return to_quad(long_series(split(x)), direction);
}

// |x| + sqrt(x^2 + 1)
VORN_INLINE Argument exp_of_asinh(Quad x) {
  // Only the exponent is raised for 2|x|, so the largest finite x cannot overflow here.
  if (!fp::magnitude_below<huge_limit>(x)) [[unlikely]]
    return twice(x);

  const Pair magnitude = split(with_sign(false, x));
  const Pair square = pair::sqr(magnitude);
  // From 0.5 on the plain formula is used: x = 0.75 gives the root of 1.5625, which is 1.25, and
  // the sum 2. The square may lie on either side of 1, so it takes the general add, whereas the
  // root always exceeds |x|.
  if (!fp::magnitude_below<0.5>(x))
    return decompose(pair::add_lesser(pair::sqrt(pair::add(square, 1)), magnitude));

  // Taken as 1 + x^2 / (1 + root), the root has its error scaled down by x^2.
  const Pair root = pair::sqrt(pair::add_lesser(1, square));
  // For x = 5/12 the root is 13/12 and the excess (25/144) / (25/12) = 1/12, so |x| + excess = 1/2
  // and the argument is 3/2. The excess stays below |x| / 4, and the sum below 1, which keeps the
  // order that both additions rely on.
  const Pair excess = pair::mul(square, pair::rcp(pair::add_lesser(root, 1)));
  return decompose(pair::add_lesser(1, add_upward(magnitude, excess)));
}

Quad asinhq(Rounding direction, Quad x) {
  if (!fp::magnitude_in<series_limit, infinity>(x)) [[unlikely]]
    return asinh_rare(direction, x);
  // The logarithm is that of |x|, so the sign has to reach the rounding, where it decides which
  // way a directed mode moves the magnitude.
  return to_quad(log_core(exp_of_asinh(x)), direction, fp::sign_bit(x));
}

}  // namespace

VORN_EXPORT Quad __libm___asinhq_ex(Quad x) { return in_frame<asinhq>(x); }
VORN_ALIAS(__libm___asinhq_e7, __libm___asinhq_ex);

}  // namespace vorn::quad::logarithm
