// The tangent and cotangent of x degrees in binary128. For j whole degrees and a fraction f,
//
//   tan(j + f) = tan j + (tan j + cot j) * tan f / (cot j - tan f),
//
// with tan j and the sum from tables and tan f from a polynomial in degrees. The cotangent is the
// tangent of (90 - j) - f, and each odd quadrant turns either function into the other's negative.
#include <vorn/quad_trig.h>

#include "quad/series.h"
#include "quad/trig/degrees/reduction.h"
#include "quad/trig/tables.h"

namespace vorn::quad::circular {
namespace {

enum class Ratio : uint8_t { tangent, cotangent };

constexpr double first_term_limit = 0x1p-60;  // the second term is below 2^-133 of it

// Fractions of a degree ---------------------------------------------------------------------------

// For |f| <= 1/2.
VORN_INLINE Pair tand_series(Pair f) {
  constexpr Pair c3 = {0x1.dbb820d942f78788p-20L, -0x1.33e02d5f5badf316p-85L};
  constexpr Pair c5 = {0x1.dad94eae10d70778p-33L, 0x1.ca25447b76dcde8ep-98L};
  constexpr Pair c7 = {0x1.df9f679a3e59a156p-46L, 0x1.abe303c1e4a215a4p-113L};
  constexpr long double c9 = 0x1.e500d4a525ba1178p-59L;
  constexpr long double c11 = 0x1.ea81263cb28993a4p-72L;
  constexpr long double c13 = 0x1.f013272dbd672b64p-85L;
  constexpr long double c15 = 0x1.f5c6649a8a7e8724p-98L;

  const Pair square = pair::sqr(f);
  const long double f2 = square.hi;
  const long double higher = (c15 * f2 + c13) * (f2 * f2) + (c11 * f2 + c9);
  return pair::mul(pair::horner(square, radians_per_degree, c3, c5, c7, higher), f);
}

// (cotd(f) - 180 / (pi * f)) / f in f^2, for |f| <= 1/2
constexpr Series<3, 3> cotd_poly = {
    {{-0x1.7d45e2dc37c4c1dp-8L, -0x1.3b29de8c60615072p-75L},
     {-0x1.fb6f11f8cff6f6f6p-24L, -0x1.a6885aeac8f37168p-89L},
     {-0x1.e262da166a810ba8p-39L, 0x1.261042e8f1400acep-104L}},
    {-0x1.e180e882c11b53a6p-54L, -0x1.e57a332ff9995ad8p-69L, -0x1.eaa2f6e822041a4cp-84L}};

VORN_INLINE Pair cotd_series(Pair f) {
  const Pair pole = pair::mul(degrees_per_radian, pair::rcp(f));
  return pair::fma_greater(sum_series<Grouping::by_term>(cotd_poly, pair::sqr(f)), f, pole);
}

[[gnu::noinline]] Quad of_fraction(Ratio ratio, const Pair& f, Rounding direction, bool negate) {
  return to_quad(ratio == Ratio::tangent ? tand_series(f) : cotd_series(f), direction, negate);
}

// 180 / (pi * x)
[[gnu::noinline]] Quad cotd_tiny(Rounding direction, Quad x) {
  const bool negative = fp::sign_bit(x);
  if (fp::is_zero(x)) return pole_error(Error::cotd_overflow, negative, x);

  signal_if_subnormal(x);
  const auto [significand, exponent] = split_scaled(x);
  const Pair value = pair::mul(degrees_per_radian, pair::rcp(significand));
  return check_overflow(round_pair(value, direction, negative, -exponent), Error::cotd_overflow, x);
}

// Whole degrees -----------------------------------------------------------------------------------

// A zero or a pole. Its sign changes with every half turn, but the cotangent's zeros are all +0.
template <Ratio function>
Quad on_axis(Ratio ratio, Quadrant quadrant, Quad x) {
  constexpr bool is_tangent = function == Ratio::tangent;
  const bool negative = fp::sign_bit(x) != quadrant.is_below_axis();
  if (ratio == Ratio::tangent) return with_sign(is_tangent && negative, zero);
  return pole_error(is_tangent ? Error::tand_overflow : Error::cotd_overflow, negative, x);
}

Quad tangent_at(unsigned degrees, Rounding direction, bool negate) {
  if (degrees != 45) fp::raise_inexact();
  return to_quad(__libm128_tancotdq_table1_90x[degrees], direction, negate);
}

// tan(degrees + f) for 1 to 89 degrees, given tan f. The quotient is largest at 89.5 degrees, and
// even there has no greater exponent than tan 89.
VORN_INLINE Pair tangent_beside(unsigned degrees, Pair tan_f) {
  const Pair& tangent = __libm128_tancotdq_table1_90x[degrees];
  const Pair& cotangent = __libm128_tancotdq_table1_90x[90 - degrees];
  const Pair numerator = pair::mul(__libm128_tancotdq_table2_90x[degrees], tan_f);
  return pair::fma_greater(pair::rcp(pair::sub_lesser(cotangent, tan_f)), numerator, tangent);
}

template <Ratio function>
Quad ratio_in_degrees(Rounding direction, Quad x) {
  if (fp::magnitude_below<first_term_limit>(x)) [[unlikely]]
    return function == Ratio::tangent ? tiny_in_radians(direction, x) : cotd_tiny(direction, x);
  if (fp::magnitude_below<fraction_limit>(x))
    return of_fraction(function, split(x), direction, false);
  if (!fp::is_finite(x)) [[unlikely]]
    return not_an_angle(x);

  const DegreeAngle angle(x);
  const auto [quadrant, offset] = angle.node();
  const bool negate = fp::sign_bit(x) != quadrant.is_odd();
  const bool mirrored = (function == Ratio::cotangent) != quadrant.is_odd();
  if (offset == 0) [[unlikely]] {
    const Ratio ratio = mirrored ? Ratio::cotangent : Ratio::tangent;
    if (angle.is_whole()) return on_axis<function>(ratio, quadrant, x);
    return of_fraction(ratio, angle.fraction(), direction, negate);
  }

  const unsigned degrees = mirrored ? 90 - offset : offset;
  if (angle.is_whole()) return tangent_at(degrees, direction, negate);
  const Pair tan_f = negate_if(mirrored, tand_series(angle.fraction()));
  return to_quad(tangent_beside(degrees, tan_f), direction, negate);
}

}  // namespace

VORN_EXPORT Quad __libm___tandq_ex(Quad x) { return in_frame<ratio_in_degrees<Ratio::tangent>>(x); }
VORN_ALIAS(__libm___tandq_e7, __libm___tandq_ex);

VORN_EXPORT Quad __libm___cotdq_ex(Quad x) {
  return in_frame<ratio_in_degrees<Ratio::cotangent>>(x);
}
VORN_ALIAS(__libm___cotdq_e7, __libm___cotdq_ex);

}  // namespace vorn::quad::circular
