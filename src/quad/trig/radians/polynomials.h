// sin x = x + x^3 * s(x^2) and cos x = 1 - x^2/2 + x^4 * c(x^2) near zero.
//
// Each s and c is named for the degree in x^2 of (sin x - x) / x^3 or (cos x - 1) / x^2, and leaves
// a relative error below 2^-129 on its interval.
#pragma once

#include "quad/series.h"
#include "quad/trig/circular.h"

namespace vorn::quad::circular {

inline constexpr double poly_03_limit = 0x1p-10;
// sincos_of_magnitude turns to the table here, while sinq and cosq go on with the longest
// polynomials up to poly_12_limit.
inline constexpr double poly_07_limit = 0x1p-4;
// The excess over pi/4 is about 2 * 10^-6, which leaves room for a rest that the reduction modulo
// pi/2 rounds to just past pi/4.
inline constexpr double poly_12_limit = 0x1.922p-1;  // just above pi/4

inline constexpr Series<2, 2> sin_poly_03 = {
    {{-0x1.5555555555555556p-3L, 0x1.55555555560ef0a6p-68L},
     {0x1.1111111111111112p-7L, -0x1.dde3c10dc9cc6b64p-72L}},
    {-0x1.a01a01a01a018068p-13L, 0x1.71de39ca355950f4p-19L}};

inline constexpr Series<1, 2> cos_poly_03 = {
    {{0x1.5555555555555556p-5L, -0x1.555b0e69cf760a36p-70L}},
    {-0x1.6c16c16c16c151p-10L, 0x1.a01a0100f497ee4cp-16L}};

// For the rest beside a node, of about pi/2048 at most.
inline constexpr Series<2, 3> sin_poly_04 = {
    {{-0x1.5555555555555556p-3L, 0x1.5555555555555558p-68L},
     {0x1.1111111111111112p-7L, -0x1.ddddddddea86a3fep-72L}},
    {-0x1.a01a01a01a01a01ap-13L, 0x1.71de3a556c72bdfcp-19L, -0x1.ae64552c3c681e1p-26L}};

// One pair is enough: at pi/2048 the second coefficient, near 2^-10, is multiplied by x^6 of about
// 2^-56, so its 64-bit rounding costs no more than about 2^-130. The first, at x^4, would cost
// about 2^-106 if it were not a pair.
inline constexpr Series<1, 3> cos_poly_04 = {
    {{0x1.5555555555555556p-5L, -0x1.555555556180f12p-70L}},
    {-0x1.6c16c16c16c16c16p-10L, 0x1.a01a01a01a0110e2p-16L, -0x1.27e4fa87956528ecp-22L}};

// At 2^-4 the fifth coefficient, near 2^-26, meets x^10 = 2^-40, and its rounding is worth about
// 2^-130. That of the fourth would be worth about 2^-115, so the pairs end there.
inline constexpr Series<4, 4, Join::by_pair_sum> sin_poly_07 = {
    {{-0x1.5555555555555556p-3L, 0x1.555555555555555ap-68L},
     {0x1.1111111111111112p-7L, -0x1.dddddddddde5587ap-72L},
     {-0x1.a01a01a01a01a01ap-13L, -0x1.a019f8cf7342be38p-85L},
     {0x1.71de3a556c7338fap-19L, 0x1.582416367dda6324p-84L}},
    {-0x1.ae64567f544e38fp-26L, 0x1.6124613a86c5310ep-33L, -0x1.ae7f3e6877f2612p-41L,
     0x1.9526f29e3a9ee3cp-49L}};

inline constexpr Series<3, 4, Join::by_pair_sum> cos_poly_07 = {
    {{0x1.5555555555555556p-5L, -0x1.55555555555c72eep-70L},
     {-0x1.6c16c16c16c16c16p-10L, -0x1.82d82d735e7181c4p-75L},
     {0x1.a01a01a01a01a01ap-16L, 0x1.934b619045bf6b62p-88L}},
    {-0x1.27e4fb7789f5c724p-22L, 0x1.1eed8eff8d7f5fc2p-29L, -0x1.93974a8146609f48p-37L,
     0x1.ae792e787963f8a6p-45L}};

// Near pi/4 the powers of x shrink slowly and the factorials must do the work, hence nine pairs.
// Taylor's own coefficients would leave x^28/29!, about 2^-112.6 there, so these can't be replaced
// by the rounded reciprocals of factorials.
inline constexpr Series<9, 4> sin_poly_12 = {
    {{-0x1.5555555555555556p-3L, 0x1.555555555555555cp-68L},
     {0x1.1111111111111112p-7L, -0x1.ddddddddddde0abap-72L},
     {-0x1.a01a01a01a01a01ap-13L, -0x1.a01a019f4a14fa42p-85L},
     {0x1.71de3a556c7338fap-19L, 0x1.583911c20da9c946p-84L},
     {-0x1.ae64567f544e38fep-26L, -0x1.d1f8cf830f3926a2p-92L},
     {0x1.6124613a86d097cap-33L, 0x1.beb6fe55918fb2f6p-100L},
     {-0x1.ae7f3e733b81f11cp-41L, 0x1.9d804667a15eb372p-107L},
     {0x1.952c77030ad49f72p-49L, -0x1.e1bf623511b55b48p-115L},
     {-0x1.2f49b468140219bep-57L, -0x1.cef3600ebaf8d116p-122L}},
    {0x1.71b8ef6d8686a864p-66L, -0x1.761b40744f8ed94cp-75L, 0x1.3f3b8b73496c5efcp-84L,
     -0x1.cf216b994b92347ap-94L}};

inline constexpr Series<8, 4> cos_poly_12 = {
    {{0x1.5555555555555556p-5L, -0x1.5555555555557fd6p-70L},
     {-0x1.6c16c16c16c16c16p-10L, -0x1.82d82d82d6b7fc06p-75L},
     {0x1.a01a01a01a01a01ap-16L, 0x1.a019fc8b2631d354p-88L},
     {-0x1.27e4fb7789f5c72ep-22L, -0x1.e02d81823311d6dp-87L},
     {0x1.1eed8eff8d897b54p-29L, 0x1.3541e9dfeff1f5a8p-95L},
     {-0x1.93974a8c07c9d20ap-37L, 0x1.d02229a24b7e7dd6p-103L},
     {0x1.ae7f3e733b81e82ap-45L, 0x1.175959b8b38e7e2cp-110L},
     {-0x1.6827863b97bf55ap-53L, -0x1.0d8875489e90fb2cp-118L}},
    {0x1.e542ba3fb5f31ffp-62L, -0x1.0ce3964846442cbcp-70L, 0x1.f2ccee14ef3b36cp-80L,
     -0x1.86b53aa0e89b85ep-89L}};

// Gives 1 + x^2 * (-1/2 + x^2 * c(x^2)). The two leading coefficients are exact even as floats, so
// a table for c begins at 1/24 and holds one coefficient fewer than the s of the same number.
template <Grouping grouping>
VORN_INLINE Pair cos_series(const auto& series, Pair square) {
  return pair::horner(square, 1.0f, -0.5f, sum_series<grouping>(series, square));
}

// One function alone.
VORN_INLINE Pair sin_by(const auto& series, Pair x) {
  return odd_series<Grouping::by_parity>(series, x, pair::sqr(x));
}

// Only the square of x enters, so a signed x and its magnitude give the same cosine, and callers
// may pass either.
VORN_INLINE Pair cos_by(const auto& series, Pair x) {
  return cos_series<Grouping::by_parity>(series, pair::sqr(x));
}

// Both together, which makes two chains of higher terms already.
VORN_INLINE SinCos<Pair> sincos_by(const auto& sin_poly, const auto& cos_poly, Pair x) {
  // One square serves both series. The sine keeps the sign of x, which matters for a rest on the
  // lower side of its node.
  const Pair square = pair::sqr(x);
  // The grouping differs from that of sin_by and cos_by, so the same polynomial may give other
  // last bits here than it does there.
  return {odd_series<Grouping::horner>(sin_poly, x, square),
          cos_series<Grouping::horner>(cos_poly, square)};
}

}  // namespace vorn::quad::circular
