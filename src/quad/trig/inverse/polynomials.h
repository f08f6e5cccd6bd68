// atan x and asin x near zero, each as x + x^3 * p(x^2). Each p is named for its degree in x^2.
#pragma once

#include "quad/frame.h"
#include "quad/series.h"

namespace vorn::quad::inverse {

// Below this x^2 is under 2^-24. The third coefficient, about 1/7 for atan, enters at x^6 < 2^-72
// relative to x, so rounding it to 64 bits costs about 2^-139. Rounding the second, at x^4, would
// cost about 2^-115, which is why the first two are pairs.
inline constexpr double poly_03_limit = 0x1p-12;
// atanq turns to its table of angles from here on, so raising this limit would also widen the
// interval that atan_poly_07 has to cover.
inline constexpr double poly_07_limit = 0x1p-6;

inline constexpr Series<2, 2> atan_poly_03 = {
    {{-0x1.5555555555555556p-2L, 0x1.555555556967f4b2p-67L},
     {0x1.999999999999999ap-3L, -0x1.9c2596c97b25f3fp-69L}},
    {-0x1.2492492492476dccp-3L, 0x1.c71c6e038c76307ep-4L}};

// For the rest beside a node, of about 2^-8 at most.
inline constexpr Series<3, 3> atan_poly_05 = {
    {{-0x1.5555555555555556p-2L, 0x1.55555555578046b8p-67L},
     {0x1.999999999999999ap-3L, -0x1.999a2183a4572832p-69L},
     {-0x1.2492492492492492p-3L, 0x1.d616436b69ca3918p-69L}},
    {0x1.c71c71c71c6dc736p-4L, -0x1.745d17404097cfbp-4L, 0x1.3b0fd1852433ef48p-4L}};

// The higher coefficients deviate slightly from the Taylor values, 1/11, 1/13 and so on in
// magnitude. Exact ones would leave the next term, x^18/19 relative to x, which at 2^-6 is about
// 2^-112 and so of the order of a last place.
inline constexpr Series<4, 4, Join::by_pair_sum> atan_poly_07 = {
    {{-0x1.5555555555555556p-2L, 0x1.55555555558a88b4p-67L},
     {0x1.999999999999999ap-3L, -0x1.99999aed78d1941cp-69L},
     {-0x1.2492492492492492p-3L, -0x1.23c9fc216d59467ap-69L},
     {0x1.c71c71c71c71c6fep-4L, 0x1.49fcfa3532170cbcp-69L}},
    {-0x1.745d1745d16f52bap-4L, 0x1.3b13b13a9223cee8p-4L, -0x1.1111096bea3dd9aep-4L,
     0x1.e1647674be2047ecp-5L}};

inline constexpr Series<2, 2> asin_poly_03 = {
    {{0x1.5555555555555556p-3L, -0x1.555555555f367ffp-68L},
     {0x1.3333333333333334p-4L, -0x1.98f9264840ae6c88p-69L}},
    {0x1.6db6db6db6d9bdccp-5L, 0x1.f1c7202648e244bcp-6L}};

inline constexpr Series<4, 4> asin_poly_07 = {
    {{0x1.5555555555555556p-3L, -0x1.5555555555691bc6p-68L},
     {0x1.3333333333333334p-4L, -0x1.9999995a6f66e44ap-69L},
     {0x1.6db6db6db6db6db6p-5L, 0x1.b690fae877a6f808p-70L},
     {0x1.f1c71c71c71c71dep-6L, -0x1.79c15beee916e69cp-71L}},
    {0x1.6e8ba2e8ba2acc8cp-6L, 0x1.1c4ec4ecaf0cef94p-6L, 0x1.c9998e3d1db3ece8p-7L,
     0x1.7ae4af594e850096p-7L}};

// Either function for 2^-115 <= |x| < poly_07_limit, by the shorter polynomial that reaches x.
VORN_INLINE Pair by_polynomial(const auto& poly_03, const auto& poly_07, Quad x) {
  const Pair value = split(x);
  const Pair square = pair::sqr(value);
  if (fp::magnitude_below<poly_03_limit>(x))
    return odd_series<Grouping::by_term>(poly_03, value, square);
  return odd_series<Grouping::by_power>(poly_07, value, square);
}

// The sign of x passes through the odd series, so atanq rounds this with no separate sign, unlike
// an angle from the table.
VORN_INLINE Pair atan_small(Quad x) { return by_polynomial(atan_poly_03, atan_poly_07, x); }
VORN_INLINE Pair asin_small(Quad x) { return by_polynomial(asin_poly_03, asin_poly_07, x); }

}  // namespace vorn::quad::inverse
