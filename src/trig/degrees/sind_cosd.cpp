// sind, cosd and sincosd: the sine and cosine of an angle in degrees, by two methods.
//
// The first folds the residue modulo 360 to t in [0, 90] in fixed point, and takes the nearest
// even degree 2j: sin(2j + r) = sin 2j cos r + cos 2j sin r with |r| <= 1. The second takes
// |x| = 90 n + r with |r| <= 45, and evaluates the sine or cosine of r by polynomials whose leading
// coefficients are pairs. In both, the heads of the products are exact.
//
// Both round to nearest until the last addition, which is the caller's.
#include <vorn/trig.h>

#include "trig/degrees/degrees.h"
#include "trig/degrees/even_degree_tables.h"

namespace vorn::trig {
namespace {

// The sine of a whole number of degrees from 2^52 on. A zero has the sign of x for the sine.
template <Wave wave>
VORN_INLINE double wave_at_integer(double x) {
  const auto [count, degrees] = whole_degrees(residue_of_turn(x));
  const unsigned quadrant = quadrant_of<wave>(count);
  if (degrees == 0 && quadrant % 2 == 0) return wave == Wave::sine ? 0 * x : 0.0;
  const bool negative = negative_in<wave>(quadrant, fp::sign_bit(x));
  const auto& [hi, lo] = __libm_sindl_cosdl_table[degrees][quadrant % 2];
  return fp::negate_if(negative, hi) + fp::negate_if(negative, lo);
}

// The first method ------------------------------------------------------------------------------

// (sin r - (pi/180) r) / ((pi/180) r^3) and (cos r - 1) / r^2, in r^2, for |r| <= 1 degree.
constexpr double sine_fit[] = {-0x1.a9e2d241ad4f7p-15, 0x1.a91b5773960e3p-31,
                               -0x1.941f74445580ep-48, 0x1.c0342fcd0b7bdp-66};
constexpr double cosine_fit[] = {-0x1.3f6a1db141fbap-13, 0x1.09b116a83dc8ep-28,
                                 -0x1.619b85bbcad0cp-45, 0x1.f83ab5c6aceb4p-63};

VORN_INLINE double fit_of(const double (&c)[4], double z) {
  return (c[1] * z + c[0]) + (z * z) * (c[3] * z + c[2]);
}

// sin(2j + r) degrees as head + tail, for |r| <= 1.
VORN_INLINE fp::Pair<double> sine_near_even_degree(unsigned j, double r) {
  const DegreeNode& at = even_degree_nodes[j];
  const double z = r * r;
  const auto [r_hi, r_lo] = fp::split_by_clearing<24>(r);
  const double slope_r = at.slope * r_hi;  // exact
  const double head = at.sine + slope_r;
  const double head_error = slope_r - (head - at.sine);
  const double odd = (at.slope + at.slope_tail) * ((r * z) * fit_of(sine_fit, z));
  const double even = at.sine * (fit_of(cosine_fit, z) * z);
  const double tail = (((odd + at.sine_tail) + even) + at.slope * r_lo) + at.slope_tail * r;
  return {head, head_error + tail};
}

// cos w - 1, for 2^-23 <= |w| < 1/2.
VORN_INLINE double bend_of_small(double w) {
  const double z = w * w;
  return fit_of(cosine_fit, z) * z;
}

// sin w as head + tail, for 2^-23 <= |w| < 1/2.
VORN_INLINE fp::Pair<double> sine_of_small(double w) {
  const auto [hi, lo] = radians_per_degree;
  const auto [w_hi, w_lo] = fp::split_by_clearing<24>(w);
  const double z = w * w;
  const double tail = ((hi + lo) * ((w * z) * fit_of(sine_fit, z)) + hi * w_lo) + lo * w;
  return {w_hi * hi, tail};  // the head is exact
}

// (pi/180) w 2^120 for |w| < 2^-23: a head of 21 bits times the 24 of pi/180, which is exact, and
// a tail. At that scale the tail does not underflow.
VORN_INLINE fp::Pair<double> scaled_tiny_sine(double w) {
  const auto [hi, lo] = radians_per_degree;
  const double scaled = w * 0x1p120;
  const auto [w_hi, w_lo] = fp::split_by_clearing<32>(scaled);
  return {w_hi * hi, lo * scaled + hi * w_lo};
}

// A subnormal sine, inexact as the sine of every nonzero w is, raises underflow even where the
// scaling down of its tail, the one step that rounds, happens to be exact.
VORN_INLINE double with_underflow(double sine) {
  fp::raise_underflow_if_tiny(sine);
  return sine;
}

// The sine of a subnormal w to nearest: the product of a short head, and the scaled tail rounded
// on its own.
VORN_INLINE double subnormal_sine_to_nearest(double w) {
  const auto [hi, lo] = radians_per_degree;
  const double w_hi = fp::clear_low_bits<32>(w);
  const double tail = lo * (w * 0x1p120) + hi * ((w - w_hi) * 0x1p120);
  return tail * 0x1p-120 + hi * w_hi;
}

// The sum of the terms is rounded once where it is normal, and the two parts scaled down are added
// where it is not. In a directed mode the sum rounded and then scaled down is rounded once in that
// direction, subnormal or not.
VORN_INLINE double sine_of_tiny(double w) {
  if (fp::is_zero(w)) return w;
  const bool directed = fp::is_directed();
  if (fp::is_subnormal(w) && !directed) return with_underflow(subnormal_sine_to_nearest(w));
  const auto [head, tail] = fp::in_nearest<scaled_tiny_sine>(w);
  const double sine = (head + tail) * 0x1p-120;
  if (!fp::magnitude_below<fp::min_normal<double>>(sine)) return sine;
  if (!directed) return with_underflow(tail * 0x1p-120 + head * 0x1p-120);
  fp::raise_underflow();  // which the scaling down, if it is exact, would not raise
  return sine;
}

// |w| < 1/2, in round to nearest but for the last addition.
template <Wave wave>
VORN_INLINE double wave_of_small(double w) {
  if (fp::magnitude_below<0x1p-23>(w)) {
    if (wave == Wave::sine) return sine_of_tiny(w);
    if (!fp::is_zero(w)) fp::raise_inexact();
    return 1;  // cos w lies within 2^-60 of 1
  }
  if (wave == Wave::cosine) return fp::in_nearest<bend_of_small>(w) + 1;
  const auto [head, tail] = fp::in_nearest<sine_of_small>(w);
  return head + tail;
}

// An angle folded to [0, 90] degrees, as a number of units of 2^-shift.
struct Folded {
  uint64_t t;
  int shift;
  bool negative;
};

// For w from 1/2 to 720. Every step is an exact operation on integers.
template <Wave wave>
VORN_INLINE Folded folded(double w, bool negative_x) {
  auto [v, shift] = residue_in_units(w);
  const auto degrees = [shift](int64_t n) { return n << shift; };

  bool negative = wave == Wave::sine && negative_x;
  if (v >= degrees(180)) {
    v -= degrees(180);
    negative = !negative;
  }
  const int64_t from_right_angle = v - degrees(90);
  if (wave == Wave::cosine && from_right_angle >= 0) negative = !negative;
  const int64_t magnitude = from_right_angle < 0 ? -from_right_angle : from_right_angle;
  const auto t = static_cast<uint64_t>(wave == Wave::sine ? degrees(90) - magnitude : magnitude);
  return {t, shift, negative && t != 0};  // an exact zero is +0
}

// For w from 1/2 to 720.
template <Wave wave>
VORN_INLINE double wave_within_turns(double w, bool negative_x) {
  const auto [t, shift, negative] = folded<wave>(w, negative_x);
  const auto j = static_cast<unsigned>(((t >> shift) + 1) >> 1);
  const auto r_units = static_cast<int64_t>(t - (uint64_t{2 * j} << shift));
  const double r = from_units(r_units, shift);
  if (r == 0) {
    const DegreeNode& at = even_degree_nodes[j];
    return fp::negate_if(negative, at.sine) + fp::negate_if(negative, at.sine_tail);
  }
  const auto [head, tail] = fp::in_nearest<sine_near_even_degree>(j, r);
  return fp::negate_if(negative, tail) + fp::negate_if(negative, head);
}

template <Wave wave>
VORN_INLINE double wave_by_even_degrees(double x) {
  const double a = fp::abs(x);
  if (fp::magnitude_in<0.5, 512.0>(x)) [[likely]]
    return wave_within_turns<wave>(a, fp::sign_bit(x));
  if (fp::magnitude_below<0.5>(x)) return wave_of_small<wave>(wave == Wave::sine ? x : a);
  if (!fp::is_finite(x)) return x * 0;
  const double w = within_two_turns(a);
  if (w >= 0.5) return wave_within_turns<wave>(w, fp::sign_bit(x));
  if (w == 0) return wave == Wave::sine ? 0.0 : 1.0;  // +0 though the reduction gave -0 downward
  return wave_of_small<wave>(wave == Wave::sine ? fp::negate_if(fp::sign_bit(x), w) : w);
}

// The second method ------------------------------------------------------------------------------

// sin r degrees = A r + A' r^3 + r^5 P(r^2), and cos r = 1 + B r^2 + B' r^4 + r^6 Q(r^2), where
// A, A', B and B' are pairs, for |r| <= 45.
constexpr fp::Pair<double> sine_first = {0x1.1df46a2529d39p-6, 0x1.5c1d8becdd291p-62};
constexpr fp::Pair<double> sine_third = {-0x1.dbb82p-21, -0x1.b285ef0e9eb49p-46};
constexpr double sine_from_fifth[] = {0x1.dad94eae10d65p-37,  -0x1.c368d9fa93885p-54,
                                      0x1.f4a604c86dc17p-72,  -0x1.6b7117d8416f6p-90,
                                      0x1.74101b191f406p-109, -0x1.186b5c13fce72p-128};
constexpr fp::Pair<double> cosine_second = {-0x1.3f6a1db141fbap-13, 0x1.c322a8cff1f56p-67};
constexpr fp::Pair<double> cosine_fourth = {0x1.09b1p-28, 0x1.6a83dc8a76d4ep-48};
constexpr double cosine_from_sixth[] = {-0x1.619b85bbc9edbp-45, 0x1.f83ab5c3fbc77p-63,
                                        -0x1.bf623d092013ap-81, 0x1.0ea263371e048p-99,
                                        -0x1.d6bc39167fa95p-119};

// r with a head of 10 bits, and r^2 as the square of that head and the rest.
struct Powers {
  double r;
  double r_hi;
  double r_lo;
  double square_hi;  // of 20 bits
  double z;
  double z_lo;
};

VORN_INLINE Powers powers_of(double r) {
  const auto [r_hi, r_lo] = fp::split_by_clearing<43>(r);
  return {r, r_hi, r_lo, r_hi * r_hi, r * r, r_lo * r_hi + r * r_lo};
}

// Where the rest of a head's sum joins the other small terms. sind takes it with them; cosd and
// sincosd with the tail of the head.
enum class Grouping : uint8_t { with_terms, with_tail };

template <Grouping grouping>
VORN_INLINE fp::Pair<double> sine_of(const Powers& p) {
  const double later = ((p.z * p.z) * p.r) * fp::horner(p.z, sine_from_fifth);
  const double third = sine_third.hi * p.square_hi;
  const double slope = third + sine_first.hi;
  const double slope_hi = fp::clear_low_bits<10>(slope);
  const double small = p.z * sine_third.lo + p.z_lo * sine_third.hi;
  if (grouping == Grouping::with_terms) {
    const double rest = (small + ((sine_first.hi - slope_hi) + third)) + sine_first.lo;
    return {slope_hi * p.r_hi, later + (rest * p.r_hi + (slope_hi + rest) * p.r_lo)};
  }
  const double rest = (small + ((sine_first.hi - slope) + third)) + sine_first.lo;
  const double tail = later + ((rest + (slope - slope_hi)) * p.r_hi + (slope + rest) * p.r_lo);
  return {slope_hi * p.r_hi, tail};  // the head is exact
}

template <Grouping grouping>
VORN_INLINE fp::Pair<double> cosine_of(const Powers& p) {
  const double later = ((p.z * p.z) * p.z) * fp::horner(p.z, cosine_from_sixth);
  const double fourth = cosine_fourth.hi * p.square_hi;
  const double curve = fourth + cosine_second.hi;
  const double curve_hi = fp::clear_low_bits<32>(curve);
  const double small = cosine_fourth.lo * p.z + cosine_fourth.hi * p.z_lo;
  const double rest = grouping == Grouping::with_terms
                          ? (((cosine_second.hi - curve_hi) + fourth) + small) + cosine_second.lo
                          : ((((cosine_second.hi - curve) + fourth) + small) + cosine_second.lo) +
                                (curve - curve_hi);
  const double bend = curve_hi * p.square_hi;  // exact
  const auto [head, head_error] = fp::fast_two_sum(1.0, bend);
  return {head, (head_error + (rest * p.z + curve_hi * p.z_lo)) + later};
}

template <Wave wave, Grouping grouping>
VORN_INLINE fp::Pair<double> wave_of(double r) {
  return wave == Wave::sine ? sine_of<grouping>(powers_of(r)) : cosine_of<grouping>(powers_of(r));
}

// pi/180 with a head of 20 bits, whose products with 21 bits are exact.
constexpr fp::Pair<double> short_radians_per_degree = {0x1.1df46p-6, 0x1.44a53a722b83bp-27};
// (180/pi) 2^-1022 rounded: below it, the sine is subnormal.
constexpr double subnormal_sine_limit = 0x1.ca5dc1a63c1f8p-1017;

// (pi/180) x for |x| < 2^-25, at a scale of 2^200. Where the sine is subnormal, the head is cut
// to 21 bits, which the scaling down keeps, so that only the sum is rounded. Below 2^-1034 one
// product does.
VORN_INLINE double sine_of_tiny_e7(double x) {
  if (fp::magnitude_below<0x1p-1034>(x)) return x * sine_first.hi;
  const auto [p0, p1] = short_radians_per_degree;
  const double scaled = x * 0x1p200;
  const auto [hi, lo] = fp::split_by_clearing<32>(scaled);
  if (!fp::magnitude_below<subnormal_sine_limit>(x))
    return ((lo * p0 + scaled * p1) + hi * p0) * 0x1p-200;
  const double head = hi * p0;  // exact
  const double head_hi = fp::clear_low_bits<32>(head);
  const double rest = (lo * p0 + scaled * p1) + (head - head_hi);
  return with_underflow(head_hi * 0x1p-200 + rest * 0x1p-200);
}

// |x| < 2^-25.
template <Wave wave>
VORN_INLINE double wave_of_tiny(double x) {
  if (wave == Wave::sine) return sine_of_tiny_e7(x);
  if (!fp::is_zero(x)) fp::raise_inexact();
  return 1;
}

// At right angles, 0, 1 or -1. A zero sine has the sign of x, and a zero cosine is +0.
template <Wave wave>
VORN_INLINE double wave_at_right_angle(double x, unsigned quadrant) {
  if (quadrant % 2 == 0) return wave == Wave::sine ? 0 * x : 0.0;
  return negative_in<wave>(quadrant, fp::sign_bit(x)) ? -1.0 : 1.0;
}

template <Wave wave>
VORN_INLINE double wave_by_right_angles(double x) {
  if (!fp::magnitude_in<0x1p-25, 0x1p52>(x)) [[unlikely]] {
    if (fp::magnitude_below<0x1p-25>(x)) return wave_of_tiny<wave>(x);
    return fp::is_finite(x) ? wave_at_integer<wave>(x) : x * 0;
  }
  const auto [count, r] = right_angles(fp::abs(x));
  const unsigned quadrant = quadrant_of<wave>(count);
  if (r == 0) [[unlikely]]
    return wave_at_right_angle<wave>(x, quadrant);
  const bool negative = negative_in<wave>(quadrant, fp::sign_bit(x));
  constexpr Grouping grouping = wave == Wave::sine ? Grouping::with_terms : Grouping::with_tail;
  const auto [head, tail] = quadrant % 2 ? fp::in_nearest<wave_of<Wave::cosine, grouping>>(r)
                                         : fp::in_nearest<wave_of<Wave::sine, grouping>>(r);
  return fp::negate_if(negative, head) + fp::negate_if(negative, tail);
}

struct BothWaves {
  fp::Pair<double> sine;
  fp::Pair<double> cosine;
};

VORN_INLINE BothWaves both_waves_of(double r) {
  const Powers p = powers_of(r);
  return {sine_of<Grouping::with_tail>(p), cosine_of<Grouping::with_tail>(p)};
}

// cos x for 0 < |x| < 2^-25: 1 to nearest and upward, and the double below it downward and toward
// zero.
VORN_INLINE double cosine_of_tiny() { return fp::opaque(0x1.8p-54) + 0x1.fffffffffffffp-1; }

// Below 2^-25, from 2^52 on, and not finite.
VORN_RARE void sincosd_rare(double x, double* sine, double* cosine) {
  if (fp::is_zero(x)) {
    *sine = x;
    *cosine = 1;
  } else if (fp::magnitude_below<0x1p-25>(x)) {
    *sine = sine_of_tiny_e7(x);
    *cosine = cosine_of_tiny();
  } else if (fp::is_finite(x)) {
    *sine = wave_at_integer<Wave::sine>(x);
    *cosine = wave_at_integer<Wave::cosine>(x);
  } else {
    *sine = *cosine = x * 0;
  }
}

void sincosd_by_right_angles(double x, double* sine, double* cosine) {
  if (!fp::magnitude_in<0x1p-25, 0x1p52>(x)) [[unlikely]]
    return sincosd_rare(x, sine, cosine);
  const auto [count, r] = right_angles(fp::abs(x));
  const unsigned sine_quadrant = quadrant_of<Wave::sine>(count);
  const unsigned cosine_quadrant = quadrant_of<Wave::cosine>(count);
  if (r == 0) [[unlikely]] {
    *sine = wave_at_right_angle<Wave::sine>(x, sine_quadrant);
    *cosine = wave_at_right_angle<Wave::cosine>(x, cosine_quadrant);
    return;
  }
  const bool negative_sine = negative_in<Wave::sine>(sine_quadrant, fp::sign_bit(x));
  const bool negative_cosine = negative_in<Wave::cosine>(cosine_quadrant, fp::sign_bit(x));
  const BothWaves waves = fp::in_nearest<both_waves_of>(r);
  const fp::Pair<double>& for_sine = count % 2 ? waves.cosine : waves.sine;
  const fp::Pair<double>& for_cosine = count % 2 ? waves.sine : waves.cosine;
  *sine = fp::negate_if(negative_sine, for_sine.hi) + fp::negate_if(negative_sine, for_sine.lo);
  *cosine =
      fp::negate_if(negative_cosine, for_cosine.hi) + fp::negate_if(negative_cosine, for_cosine.lo);
}

}  // namespace

VORN_EXPORT double __libm_sind_ex(double x) { return wave_by_even_degrees<Wave::sine>(x); }
VORN_ALIAS(__bwr_sind, __libm_sind_ex);
VORN_EXPORT double __libm_sind_e7(double x) { return wave_by_right_angles<Wave::sine>(x); }

VORN_EXPORT double __libm_cosd_ex(double x) { return wave_by_even_degrees<Wave::cosine>(x); }
VORN_ALIAS(__bwr_cosd, __libm_cosd_ex);
VORN_EXPORT double __libm_cosd_e7(double x) { return wave_by_right_angles<Wave::cosine>(x); }

// Whichever forms of sind and cosd the feature level has chosen.
VORN_EXPORT void __libm_sincosd_ex(double x, double* sine, double* cosine) {
  *sine = __libm_sind(x);
  *cosine = __libm_cosd(x);
}

VORN_EXPORT void __bwr_sincosd(double x, double* sine, double* cosine) {
  *sine = __bwr_sind(x);
  *cosine = __bwr_cosd(x);
}

VORN_EXPORT void __libm_sincosd_e7(double x, double* sine, double* cosine) {
  sincosd_by_right_angles(x, sine, cosine);
}

}  // namespace vorn::trig
