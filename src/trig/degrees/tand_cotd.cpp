// tand and cotd, by two methods. cot t = tan(90 - t), so each function is the other's machinery
// with the direct and the reciprocal evaluations exchanged.
//
// The first folds the residue modulo 180 to t' in [0, 45] in fixed point, and takes the nearest
// even degree 2j: tan(2j + r) = (T + tan r) / (1 - T tan r) with T = tan 2j and |r| <= 1, or the
// reciprocal of that. The second takes x = 90 n + r with |r| <= 45: tan r is an odd polynomial,
// and -cot r a reciprocal plus one, with exact head products.
//
// Both round to nearest until the last addition, which is the caller's. Poles are reported.
#include <vorn/trig.h>

#include "trig/degrees/even_tangent_tables.h"
#include "trig/degrees/tangent.h"
#include "trig/tiny_product.h"

namespace vorn::trig {
namespace {

// The first method -------------------------------------------------------------------------------

// (tan r - (pi/180) r) / r^3, in r^2, for |r| <= 1 degree.
constexpr double tangent_fit[] = {0x1.dbb820d942f78p-20, 0x1.dad94eae10d7p-33,
                                  0x1.df9f679a3e59ap-46, 0x1.e500d4a525ba1p-59};

// 1 / (hi + lo) as head + tail, for a pair whose sum is normal.
VORN_INLINE fp::Pair<double> reciprocal_of(double hi, double lo) {
  const double d = 1 / (hi + lo);
  const auto [hi_head, hi_rest] = fp::split_by_clearing<36>(hi);
  const double d_head = fp::clear_low_bits<17>(d);
  const double c = (1 - hi_head * d_head) - (lo + hi_rest) * d_head;  // the first product is exact
  return {d_head, d_head * c};
}

// cot x degrees for 0 < |x| < 2^-23, as 1 / ((pi/180) x) at a scale of 2^120. Below 2^-1018 or so
// it overflows.
VORN_INLINE fp::Pair<double> scaled_tiny_cotangent(double x) {
  const double scaled = x * 0x1p120;
  const auto [hi, lo] = fp::split_by_clearing<32>(scaled);
  const double head = hi * radians_per_degree.hi;  // exact
  return reciprocal_of(head, radians_per_degree.lo * scaled + lo * radians_per_degree.hi);
}

// tan(r) = head + tail, for |r| <= 1.
struct SmallTangent {
  double head;  // (pi/180) r_hi, exact
  double tail;
  double r_hi;
};

VORN_INLINE SmallTangent tangent_of_small(double r) {
  const auto [r_hi, r_lo] = fp::split_by_clearing<24>(r);
  const double z = r * r;
  const double later =
      (tangent_fit[1] * z + tangent_fit[0]) + (z * z) * (tangent_fit[3] * z + tangent_fit[2]);
  return {radians_per_degree.hi * r_hi,
          (r * z) * later + r_lo * (radians_per_degree.hi + radians_per_degree.lo), r_hi};
}

// tan or cot (reciprocal) of 2j + r degrees, as head + tail, for |r| <= 1 and r != 0 if j = 0.
VORN_INLINE fp::Pair<double> tangent_near_even_degree(unsigned j, double r, bool reciprocal) {
  const auto [tau, tau_tail, r_hi] = tangent_of_small(r);
  if (j == 0) {
    const double lo = tau_tail + radians_per_degree.lo * r_hi;
    return reciprocal ? reciprocal_of(tau, lo) : fp::Pair<double>{tau, lo};
  }
  const TangentNode& at = even_degree_tangents[j];
  const double numerator = at.tangent + tau;
  const double numerator_tail = ((at.tangent_tail + tau_tail) + radians_per_degree.lo * r_hi) +
                                (tau - (numerator - at.tangent));
  const double slope_r = at.slope * r_hi;  // exact
  const double denominator = 1 - slope_r;
  const double denominator_tail = (((1 - denominator) - slope_r) - at.slope_tail * r_hi) -
                                  (at.tangent + at.tangent_tail) * tau_tail;
  const double num = reciprocal ? denominator : numerator;
  const double num_lo = reciprocal ? denominator_tail : numerator_tail;
  const double den = reciprocal ? numerator : denominator;
  const double den_lo = reciprocal ? numerator_tail : denominator_tail;

  // num / den, with the error of its head taken from a product that is exact.
  const double q = 1 / (den + den_lo);
  const double y = fp::clear_low_bits<17>((num + num_lo) * q);
  const auto [den_head, den_rest] = fp::split_by_clearing<36>(den);
  const double den_tail = den_lo + den_rest;
  const double a = num - den_head * y;
  const double correction = q * (((num_lo - den_tail * y) - (den_head * y + (a - num))) + a);
  return {y, correction};
}

// A fold of w modulo 180 to [0, 45], which says whether the reciprocal is wanted.
struct Octant {
  int64_t t;  // in units of 2^-shift
  int shift;
  bool reciprocal;
  bool negative;
};

// For w from 1 to 720, in exact integer steps.
template <Kind kind>
VORN_INLINE Octant octant_of(double w, bool negative_x) {
  const auto [v, shift] = residue_in_units(w);
  const auto degrees = [shift](int64_t n) { return n << shift; };
  const int64_t half_turn = v >= degrees(180) ? v - degrees(180) : v;
  const int64_t u = half_turn - degrees(90);
  const int64_t t = degrees(90) - (u < 0 ? -u : u);
  const int64_t folded = degrees(45) - (t < degrees(45) ? degrees(45) - t : t - degrees(45));
  bool negative = negative_x;
  bool reciprocal;
  if (kind == Kind::tangent) {
    reciprocal = t >= degrees(45);
    negative ^= u > 0 || (u == 0 && v >= degrees(180));
  } else {
    reciprocal = t < degrees(45);
    negative ^= (u >= 0) != (v == degrees(180));
  }
  if (folded == 0 && !reciprocal) negative = false;  // a zero is +0
  return {folded, shift, reciprocal, negative};
}

// |x| < 2^-23, or zero after the reduction.
template <Kind kind>
VORN_INLINE double small_by_even_degrees(double x) {
  if (kind == Kind::tangent) return tiny_product<120>(x, radians_per_degree);
  if (fp::is_zero(x)) return pole<kind>(x, fp::sign_bit(x));
  if (fp::is_subnormal(x)) return cotangent_in_range(0x1p120 / x, x);
  const auto [head, tail] = fp::in_nearest<scaled_tiny_cotangent>(x);
  return cotangent_in_range((head + tail) * 0x1p120, x);
}

// For w = |x| mod 360 or |x| itself, from 2^-23 to 720.
template <Kind kind>
VORN_INLINE double by_even_degrees_within_turns(double x, double w) {
  const bool negative_x = fp::sign_bit(x);
  Octant at;
  if (w < 1) {
    at = {0, 0, kind == Kind::cotangent, negative_x};
  } else {
    at = octant_of<kind>(w, negative_x);
  }
  const auto j = static_cast<unsigned>(((at.t >> at.shift) + 1) >> 1);
  const double r = w < 1 ? w : from_units(at.t - (int64_t{2 * j} << at.shift), at.shift);
  if (j == 0 && r == 0) {
    if (at.reciprocal) return pole<kind>(x, at.negative);
    return 0;
  }
  // At 45 degrees both evaluations give 1, but only to nearest.
  if (at.t == int64_t{45} << at.shift) return fp::negate_if(at.negative, 1.0);
  const auto [head, tail] = fp::in_nearest<tangent_near_even_degree>(j, r, at.reciprocal);
  return fp::negate_if(at.negative, head) + fp::negate_if(at.negative, tail);
}

template <Kind kind>
VORN_INLINE double by_even_degrees(double x) {
  const double a = fp::abs(x);
  if (fp::magnitude_in<0x1p-23, 512.0>(x)) [[likely]]
    return by_even_degrees_within_turns<kind>(x, a);
  if (fp::magnitude_below<0x1p-23>(x)) return small_by_even_degrees<kind>(x);
  if (!fp::is_finite(x)) return x * 0;
  const double w = within_two_turns(a);
  if (w == 0) return kind == Kind::tangent ? 0 : pole<kind>(x, fp::sign_bit(x));
  return by_even_degrees_within_turns<kind>(x, w);
}

// The second method ------------------------------------------------------------------------------

// tan r = A1 r + A3 r^3 + A5 r^5 + A7 r^7 + r^9 P(r^2), with the first four as pairs, for r in
// degrees and |r| <= 45.
constexpr fp::Pair<double> tangent_first = {0x1.1df46a2529d39p-6, 0x1.5c1d8becdd291p-62};
constexpr fp::Pair<double> tangent_third = {0x1.dbb820d942f85p-20, -0x1.2ddd9154e6717p-74};
constexpr fp::Pair<double> tangent_fifth = {0x1.dad94eae0f9a5p-33, 0x1.5780a34c935a3p-87};
constexpr fp::Pair<double> tangent_seventh = {0x1.df9f6p-46, 0x1.e6bc7437cf65cp-68};
// From r^9 on, by powers of r^4: the odd terms r^9, r^13 ... and then r^11, r^15 ...
constexpr double tangent_from_ninth[] = {0x1.e500d471b2f27p-59,   0x1.f0122f7422d41p-85,
                                         0x1.fa666fc826f34p-111,  0x1.bf09332dd3b65p-137,
                                         -0x1.aeb2b029ea37bp-162, -0x1.3c2735efe8787p-185};
constexpr double tangent_from_eleventh[] = {0x1.ea812eff950ffp-72,  0x1.f5c8530854e79p-98,
                                            0x1.05940592acdbbp-123, 0x1.c22ce22c73877p-149,
                                            0x1.fbaa2302b8308p-173, 0x1.3dfeed5ca809fp-198};

// -cot r = B / r + B1 r + r^3 Q(r^2), with B = -180/pi and B1 as pairs.
constexpr fp::Pair<double> cotangent_pole = {-0x1.ca5dcp+5, -0x1.a63c1f7b86153p-19};
constexpr fp::Pair<double> cotangent_first = {0x1.7d45ep-8, 0x1.6e1be260e813bp-31};
constexpr double cotangent_from_third[] = {
    0x1.fb6f11f8cff6fp-24,  0x1.e180e882c11acp-54,  0x1.ea9fd039b5b77p-84, 0x1.f5b78104a5d1cp-114,
    0x1.0095ea1eb62aep-143, 0x1.067273e5147d8p-173, 0x1.0c7153b7ad6aap-203};
constexpr double cotangent_from_fifth[] = {
    0x1.e262da166a811p-39,  0x1.e57a3331f236ap-69,  0x1.f01ae7d455af3p-99, 0x1.fb68d57272666p-129,
    0x1.037fede281416p-158, 0x1.096d8e18c248cp-188, 0x1.0f7ddd87ff0c8p-218};

// p r^2 + c, with a head cut short by `cleared` bits and the rest, for p of at most 33 bits.
template <int cleared>
VORN_INLINE fp::Pair<double> step_of(double p, double square_hi, double c) {
  const double product = p * square_hi;  // exact
  const double head = fp::clear_low_bits<cleared>(product + c);
  return {head, product + (c - head)};
}

VORN_INLINE fp::Pair<double> tangent_of(double r) {
  const auto [r_hi, r_lo] = fp::split_by_clearing<43>(r);
  const double square_hi = r_hi * r_hi;  // of 20 bits
  const double z = r * r;
  const double z_lo = (r + r_hi) * r_lo;
  const double z2 = z * z;
  const double later =
      (fp::horner(z2, tangent_from_eleventh) * z + fp::horner(z2, tangent_from_ninth)) *
      (r * z2 * z2);

  const auto [u1, error1] = step_of<32>(tangent_seventh.hi, square_hi, tangent_fifth.hi);
  const auto [u2, error2] = step_of<32>(u1, square_hi, tangent_third.hi);
  const auto [u3, error3] = step_of<10>(u2, square_hi, tangent_first.hi);
  double w = tangent_seventh.lo * z + tangent_seventh.hi * z_lo;
  w = (((w + error1) + tangent_fifth.lo) * z) + u1 * z_lo;
  w = (((w + error2) + tangent_third.lo) * z) + u2 * z_lo;
  w = ((w + error3) + tangent_first.lo) * r;
  return {u3 * r_hi, (u3 * r_lo + w) + later};  // the head is exact
}

VORN_INLINE fp::Pair<double> minus_cotangent_of(double r) {
  const auto [r_hi, r_lo] = fp::split_by_clearing<32>(r);
  // 1/r = q + correction, where q has so few bits that its product with r_hi is exact.
  const auto [q, correction] =
      fp::reciprocal<double>({r_hi, r_lo}, fp::clear_low_bits<32>(1 / r_hi));
  const double z = r * r;
  const double z2 = z * z;
  const double later =
      r * (fp::horner(z2, cotangent_from_third) * z + fp::horner(z2, cotangent_from_fifth) * z2);
  const auto [head, error] =
      fp::fast_two_sum(q * cotangent_pole.hi, cotangent_first.hi * r_hi);  // exact products
  const double rest = (correction * cotangent_pole.hi + (q + correction) * cotangent_pole.lo) +
                      (cotangent_first.hi * r_lo + r * cotangent_first.lo);
  return {head, (error + rest) + later};
}

VORN_INLINE fp::Pair<double> branch_of(double r, unsigned odd) {
  return odd ? minus_cotangent_of(r) : tangent_of(r);
}

template <Kind kind>
VORN_INLINE double by_right_angles(double x) {
  if (!fp::magnitude_in<0x1p-26, 0x1p52>(x)) [[unlikely]] {
    if (!fp::is_finite(x)) return x * 0;
    if (!fp::magnitude_below<0x1p-26>(x)) return at_integer<kind>(x);
    return small_by_even_degrees<kind>(x);
  }
  const auto [n, low] = fp::round_to_nearest(x * one_over_90);
  const double r = kind == Kind::tangent ? x - n * 90 : n * 90 - x;
  const auto count = static_cast<unsigned>(low) + (kind == Kind::cotangent);
  if (r == 0) [[unlikely]]
    return at_right_angle<kind>(x, count);
  if (fp::abs(r) == 45) [[unlikely]]
    return at_half_right_angle(r, count);
  const auto [head, tail] = fp::in_nearest<branch_of>(r, count % 2);
  return head + tail;
}

}  // namespace

VORN_EXPORT double __libm_tand_ex(double x) { return by_even_degrees<Kind::tangent>(x); }
VORN_ALIAS(__bwr_tand, __libm_tand_ex);
VORN_EXPORT double __libm_tand_e7(double x) { return by_right_angles<Kind::tangent>(x); }

VORN_EXPORT double __libm_cotd_ex(double x) { return by_even_degrees<Kind::cotangent>(x); }
VORN_ALIAS(__bwr_cotd, __libm_cotd_ex);
VORN_EXPORT double __libm_cotd_e7(double x) { return by_right_angles<Kind::cotangent>(x); }

}  // namespace vorn::trig
