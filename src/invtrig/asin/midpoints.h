// The double arcsine and arccosine by rotation, in radians and in degrees.
//
// Let t be the midpoint of the 64th of a binade that holds x. Then asin x = asin t + asin r with
// r = x sqrt(1 - t^2) - t sqrt(1 - x^2). That difference cancels, which is harmless in the higher
// terms of asin r; the leading term takes r as (x^2 - t^2) over the matching sum instead.
//
// Large arguments are rotated in the same way after passing to y = sqrt(1 - x^2), and Maclaurin's
// series serves where x or y is small.
#pragma once

#include "invtrig/asin/common.h"
#include "invtrig/asin/midpoint_tables.h"

namespace vorn::invtrig::asin {

// The coefficients of u^3 to u^13 in asin u, in some unit of angle.
struct Maclaurin {
  double c3, c5, c7, c9, c11, c13;
};

inline constexpr Maclaurin in_radians = {0x1.5555555555555p-3, 0x1.3333333333333p-4,
                                         0x1.6db6db6db6db7p-5, 0x1.f1c71c71c71c7p-6,
                                         0x1.6e8ba2e8ba2e9p-6, 0x1.1c4ec4ec4ec4fp-6};
inline constexpr Maclaurin in_degrees = {0x1.3193d66ed2bfap3, 0x1.13050dca2412ep2,
                                         0x1.47678a522af1fp1, 0x1.bda243619e023p0,
                                         0x1.482607b9eb0aep0, 0x1.fd0d0bfc4f143p-1};

consteval Maclaurin operator-(const Maclaurin& c) {
  return {-c.c3, -c.c5, -c.c7, -c.c9, -c.c11, -c.c13};
}

// 180/pi with a head of 26 bits, for exact products with the head of a double.
inline constexpr fp::Pair<double> degrees_per_radian_26 = {0x1.ca5dc18p5, 0x1.31e0fbdc30a97p-22};

// The terms in u^3 to u^7, and `addend`.
template <Maclaurin c>
VORN_INLINE double higher_terms(double u, double addend) {
  const double u2 = u * u;
  const double u3 = u * u2;
  return (c.c7 * u2 + c.c5) * (u3 * u2) + (c.c3 * u3 + addend);
}

// The terms in u^3 to u^7, and those in u^9 to u^13.
template <Maclaurin c>
VORN_INLINE fp::Pair<double> series_terms(double u) {
  const double u2 = u * u;
  const double u3 = u * u2;
  const double u4 = u2 * u2;
  const double u9 = u3 * u3 * u3;
  return {u3 * ((c.c5 * u2 + c.c3) + c.c7 * u4), u9 * ((c.c11 * u2 + c.c9) + c.c13 * u4)};
}

VORN_INLINE double sum(fp::Pair<double> terms) { return terms.hi + terms.lo; }

VORN_INLINE fp::Pair<double> negate_if(bool negate, fp::Pair<double> value) {
  return {fp::negate_if(negate, value.hi), fp::negate_if(negate, value.lo)};
}

// A midpoint, with the sign of the value that it stands for, and its row in the tables.
struct Midpoint {
  double point;
  uint64_t row;
};

// 2^-5 <= |v| < 1
VORN_INLINE Midpoint midpoint_of(double v) {
  constexpr int lower_bits = fp::Format<double>::fraction_bits - 6;
  const uint64_t leading = fp::bits(fp::clear_low_bits<lower_bits>(v));
  return {fp::from_bits(leading | uint64_t{1} << (lower_bits - 1)),
          (fp::magnitude_bits(v) >> lower_bits) - (fp::bits(0x1p-5) >> lower_bits)};
}

// What is left of an angle after turning back by that of a midpoint.
struct Rotation {
  uint64_t row;
  double sine;
  double rough_sine;  // known sooner, and good enough for the higher terms
};

VORN_INLINE double cosine_of(double x) { return fp::sqrt(1 - x * x); }

// asin x = +-asin(midpoint) + asin(sine), with the sign of x.
VORN_INLINE Rotation rotate(double x) {
  const auto [t, row] = midpoint_of(x);
  const double forward = x * midpoint_cosines[row];
  const double back = cosine_of(x) * t;
  return {row, ((x - t) * (x + t)) / (forward + back), forward - back};
}

// With a head of 15 bits, 1 - hi^2 is exact and so is hi times a midpoint.
VORN_INLINE fp::Pair<double> split_short(double x) { return fp::split_by_clearing<38>(x); }

// sqrt(1 - x^2), without the cancellation of cosine_of.
VORN_INLINE double accurate_cosine_of(double x) {
  const auto [hi, lo] = split_short(x);
  return fp::sqrt((1 - hi * hi) - (x + hi) * lo);
}

// acos|x| = asin(midpoint) + asin(sine), given a y close to sqrt(1 - x^2). The sine comes from x
// itself, so that the error of y hardly counts. The rough sine has the opposite sign.
VORN_INLINE Rotation rotate_complement(double x, double y) {
  const auto [hi, lo] = split_short(x);
  const auto [point, row] = midpoint_of(y);
  const double t = fp::copy_sign(point, x);
  const double forward = y * midpoint_cosines[row];
  const double opposite = (hi * t - forward) + lo * t;
  return {row, (((1 - hi * hi) - t * t) - (x + hi) * lo) / (2 * forward + opposite), opposite};
}

// sqrt(1 - x^2) to about twice the precision of a double, for |x| close to 1.
VORN_INLINE fp::Pair<double> cosine_in_two_parts(double x) {
  const double y = cosine_of(x);
  const auto [hi, lo] = fp::split_by_clearing<27>(x);
  const double y_hi = fp::clear_low_bits<27>(y);
  const double cut = y_hi - y;
  const double residual =
      ((((1 - hi * hi) - 2 * hi * lo) - y_hi * y_hi) - lo * lo) + (2 * y + cut) * cut;
  return {y, residual / (2 * y)};
}

// acos|x| = 2 asin sqrt(z) for |x| close to 1.
struct ChordSeries {
  fp::Pair<double> chord;  // 2 sqrt(z), which is the leading term in radians
  fp::Pair<double> terms;  // as series_terms gives them
};

template <Maclaurin c>
VORN_INLINE ChordSeries chord_series(double x) {
  const double z = haversine(x);
  const double root = fp::sqrt(z);
  const double chord = 2 * root;
  const auto [hi, lo] = fp::split_by_clearing<27>(root);
  const double z2 = z * z;
  const double lower = (c.c5 * z + c.c3) + c.c7 * z2;
  const double upper = (c.c11 * z + c.c9) + c.c13 * z2;
  return {{chord, ((z - hi * hi) - lo * (chord - lo)) / root},
          {lower * z * chord, upper * (z2 * z) * z * chord}};
}

// Runs `body` in round-to-nearest, and adds its two parts in the caller's direction.
template <auto body>
VORN_INLINE double sum_of_parts(double x) {
  return sum(fp::in_nearest<body>(x));
}

}  // namespace vorn::invtrig::asin
