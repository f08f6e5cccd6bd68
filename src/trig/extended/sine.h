// sin(c * x) and cos(c * x) as pairs, where c is the size of the unit of x in radians. The x87 must
// be at 64-bit precision.
//
// |x| is reduced by quadrants to an r of at most an octant, and then
//
//   sin(c * r) = r * (c + S(r^2))   and   cos(c * r) = 1 + C(r^2),
//
// with S and C of degree 9. The head of r has at most 12 bits, and so have those of the first two
// coefficients: the leading terms are exact, and the pair is good to about 2^-70.
#pragma once

#include "trig/extended/parts.h"
#include "trig/reduction/octants.h"

namespace vorn::trig::extended {

// S or C without its constant term, which is zero, and shorter forms for small arguments.
struct WaveFit {
  double heads[2];       // of the first two coefficients
  long double tails[9];  // what is left of those two, and the others
  long double below_2m5[4];
  long double below_2m11[2];
  long double below_2m19;
  long double short_limit = 0x1p-5L;  // where the short forms end
};

struct AngleUnit {
  Pair radians;  // c, with a head of at most 31 bits
  const ExtendedOctant& octant;
  long double octant_size;  // rounded to nearest
  WaveFit sine;
  WaveFit cosine;
};

inline constexpr AngleUnit radian = {
    .radians = {1, 0},
    .octant = extended_radian_octant,
    .octant_size = 0x1.921fb54442d1846ap-1L,
    .sine = {.heads = {-0x1.554p-3, 0x1.1p-7},
             .tails = {-0x1.5555555555555556p-15L, 0x1.1111111111111108p-15L,
                       -0x1.a01a01a01a019ff6p-13L, 0x1.71de3a556c72eee2p-19L,
                       -0x1.ae64567f53905bep-26L, 0x1.6124613951c16f3p-33L,
                       -0x1.ae7f3bf16f439deep-41L, 0x1.95293fda749f14d2p-49L,
                       -0x1.2cf78c767fd20a78p-57L},
             .below_2m5 = {-0x1.5555555555555554p-3L, 0x1.11111111111061ccp-7L,
                           -0x1.a01a019e39c950ap-13L, 0x1.71dc1c257bd5b426p-19L},
             .below_2m11 = {-0x1.5555555555555194p-3L, 0x1.111110e9c09c0c66p-7L},
             .below_2m19 = -0x1.5555555555108888p-3L},
    .cosine = {.heads = {-0x1p-1, 0x1.5p-5},
               .tails = {0x1.57d880e280a1935ep-77L, 0x1.555555555555554ap-11L,
                         -0x1.6c16c16c16c16bbap-10L, 0x1.a01a01a01a00ddb8p-16L,
                         -0x1.27e4fb7788fcba1p-22L, 0x1.1eed8efdf81f8594p-29L,
                         -0x1.939747421c6dfc4p-37L, 0x1.ae7b068e586a6c14p-45L,
                         -0x1.651bf7374b0d3e0ap-53L},
               .below_2m5 = {-0x1.fffffffffffffffep-2L, 0x1.555555555553735ap-5L,
                             -0x1.6c16c16982746e66p-10L, 0x1.a017181e8cbb222cp-16L},
               .below_2m11 = {-0x1.fffffffffffff2dep-2L, 0x1.5555551088888e7cp-5L},
               .below_2m19 = -0x1.ffffffffff54p-2L},
};

// Below this, the second term of either series is beyond the reach of a pair.
inline constexpr long double tiny_limit = 0x1p-75L;

// S(x^2) or C(x^2), for tiny_limit <= |x| < fit.short_limit.
VORN_INLINE long double short_series(const WaveFit& fit, const long double& x) {
  if (fp::magnitude_below<0x1p-19L>(x)) return (fit.below_2m19 * x) * x;
  const long double x2 = x * x;
  if (fp::magnitude_below<0x1p-11L>(x)) return fp::horner(x2, fit.below_2m11) * x2;
  return series(x2, fit.below_2m5);
}

// For |x| < tiny_limit. It is inexact, and rounded in the caller's direction, unless x is zero.
VORN_INLINE long double tiny_cosine(const long double& x) {
  return fp::is_zero(x) ? 1 : 1 - fp::opaque(fp::min_normal<long double>);
}

// |x| = count quadrants + remainder, for a finite x.
template <const AngleUnit& unit>
VORN_INLINE Reduced<Parts> reduce(const long double& x) {
  if (fp::magnitude_bits(x) <= fp::bits(unit.octant_size)) return {0, cut<52>(fp::abs(x))};
  const auto [octants, remainder] = reduce_by_octants<unit.octant>(x, 0);
  return {((octants & 7) + 1) / 2, parts_of(cut<52>(remainder))};
}

// S(r^2) or C(r^2), with a head of at most 11 bits.
VORN_INLINE Pair full_series(const WaveFit& fit, const Parts& r) {
  const Parts r2 = parts_of(product(r, r));
  const Parts r4 = parts_of(product(r2, r2));
  const auto& [first, second] = fit.heads;
  const long double lo = (series(r2.whole, r4.whole, fit.tails) + second * r4.lo) + first * r2.lo;
  const long double hi = second * r4.hi + first * r2.hi;
  const long double head = cut<53>(hi + lo).hi;
  return {head, lo + (hi - head)};
}

template <const AngleUnit& unit>
VORN_INLINE Pair sine_of(const Parts& r) {
  const Pair s = full_series(unit.sine, r);
  if constexpr (unit.radians.lo == 0) {
    return times_one_plus(r, s);
  } else {
    const Pair linear = product(unit.radians, r);
    const Pair curved = product(s, r);
    const auto [sum, error] = fp::fast_two_sum(linear.hi, curved.hi);
    return {sum, (curved.lo + error) + linear.lo};
  }
}

template <const AngleUnit& unit>
VORN_INLINE Pair cosine_of(const Parts& r) {
  const Pair c = full_series(unit.cosine, r);
  const auto [sum, error] = fp::fast_two_sum(1.0L, c.hi);
  return {sum, c.lo + error};
}

// The sign goes on both parts, so that their sum is rounded in the right direction.
VORN_INLINE Pair with_sign(bool negative, Pair x) {
  const double sign = sign_factor(negative);
  return {x.hi * sign, x.lo * sign};
}

// The sine or the cosine of a finite x beyond the short forms.
template <Wave wave, const AngleUnit& unit>
VORN_INLINE Pair wave_at(const long double& x) {
  const auto [count, r] = reduce<unit>(x);
  const unsigned quadrant = row_of<wave, 4>(count);
  return with_sign(is_negative<wave>(x, quadrant),
                   quadrant % 2 ? cosine_of<unit>(r) : sine_of<unit>(r));
}

}  // namespace vorn::trig::extended
