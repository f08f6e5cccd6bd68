// What the arctangents in multiples of pi share.
//
// The fast method turns the point (x, y) back by the nearest of five directions, and takes the
// arctangent of the reduced quotient, at most 7/16, from one polynomial. It has no branch, and no
// division: a rough reciprocal is refined instead.
//
// The complete method for two arguments finds the angle in radians, as a pair.
#pragma once

#include "invtrig/atan/double_double.h"
#include "invtrig/atan/sector_tables.h"
#include "invtrig/atan/series.h"

namespace vorn::invtrig::half_turns {

using namespace double_double;

// Where a rough reciprocal comes from. Only the division is the same on every processor.
enum class Seed : uint8_t { estimate, division };

template <Seed seed>
VORN_INLINE float rough_reciprocal(float x) {
  return seed == Seed::estimate ? fp::reciprocal_estimate(x) : 1 / x;
}

// Of at most 21 bits.
template <Seed seed>
VORN_INLINE double rough_reciprocal(double x) {
  const auto significand = static_cast<float>(fp::with_exponent(fp::clear_low_bits<32>(x), 0));
  const double reciprocal = rough_reciprocal<seed>(significand);
  return fp::add_to_exponent(fp::clear_low_bits<32>(reciprocal), -fp::exponent(x));
}

// Far below the last place of 1/2 and 1. An angle that only lies close to a right angle or a
// half-turn is that one moved by it to the side where the angle lies: it raises inexact, and only
// the directions toward that side see it.
inline constexpr double hair = 0x1p-200;

// An angle of the first quadrant, moved into that of (x, y).
template <class T>
VORN_INLINE T in_quadrant(T angle, T y, T x) {
  return fp::copy_sign(sign_of(x) * angle + static_cast<T>(fp::sign_bit(x)), y);
}

// A split angle in radians, in half-turns, as a pair whose head is an exact product.
template <MulAdd mode>
VORN_INLINE Pair in_half_turns(const Pair& angle, const Pair& factor = inverse_pi_split) {
  const auto [hi, lo] = factor;
  return {angle.hi * hi, mul_add<mode>(angle.lo, hi, mul_add<mode>(angle.hi, lo, angle.lo * lo))};
}

template <MulAdd mode>
VORN_INLINE double from_radians(const Pair& angle, const Pair& factor = inverse_pi_split) {
  const auto [head, rest] = in_half_turns<mode>(angle, factor);
  return rest + head;
}

// The fast method, in double.

// The high words are enough to compare: beside a boundary either sector will do.
VORN_INLINE const Sector<double>& sector_of(double height, double width) {
  const auto exceeds = [=](double slope) {
    return fp::high_word(height) > fp::high_word(slope * width);
  };
  return atanpi_sectors[exceeds(7.0 / 16) + exceeds(11.0 / 16) + exceeds(19.0 / 16) +
                        exceeds(39.0 / 16)];
}

struct FastAngle {
  double angle;
  double quotient;  // about the reduced argument, in radians or in half-turns
};

// The angle of a sector plus the arctangent of q, where q/pi = linear.hi + linear.lo.
template <MulAdd mode>
VORN_INLINE double add_atan(const Pair& base, double q, const Pair& linear) {
  constexpr double c[] = {-0x1.5555555555552p-2, 0x1.9999999998f43p-3,  -0x1.2492492441a21p-3,
                          0x1.c71c719f99f96p-4,  -0x1.745d119677a4fp-4, 0x1.3b132b731e73ap-4,
                          -0x1.1108d326c68edp-4, 0x1.e12f1edf7c393p-5,  -0x1.a9e755ca13d23p-5,
                          0x1.6ad5558fe19c9p-5,  -0x1.04cd71f92185ep-5, 0x1.be4fbe6733718p-7};
  const double excess = series_in_halves<mode>(q * q, c) * linear.hi;
  return ((excess + (linear.lo + base.lo)) + linear.hi) + base.hi;
}

// Gives a sum a head of 26 bits.
VORN_INLINE Pair cut(const Pair& x) {
  const auto [hi, rest] = fp::split_by_clearing<27>(x.hi);
  return {hi, rest + x.lo};
}

template <Seed seed>
VORN_INLINE FastAngle fast_angle_sse2(double height, double width) {
  const auto& [run, rise, base] = sector_of(height, width);
  const auto [y_hi, y_lo] = fp::split_by_clearing<27>(height);
  const auto [x_hi, x_lo] = fp::split_by_clearing<27>(width);

  // The head of the numerator comes from a difference, and its tail makes up for that.
  const double major = run * y_hi - rise * x_hi;
  const double minor = run * y_lo - rise * x_lo;
  const double difference = major - minor;
  const Pair n = cut({difference, minor - (difference - major)});
  const Pair d = cut(fp::fast_two_sum(run * x_hi + rise * y_hi, run * x_lo + rise * y_lo));

  // 1/d = r / (1 + e) = r * (1 - e + e^2 - ...)
  const double r = rough_reciprocal<seed>(d.hi);
  const double e = (d.hi * r - 1) + d.lo * r;
  const double r_lo = (((((e - 1) * e + 1) * e - 1) * e + 1) * e - 1) * e * r;
  const double leading = r * n.hi;
  const Pair q = fp::fast_two_sum(leading, (r_lo * n.hi + r_lo * n.lo) + r * n.lo);

  const auto [q_hi, q_lo] = cut(q);
  const Pair linear =
      fp::fast_two_sum(q_hi * inverse_pi_split.hi, q_lo * inverse_pi + q_hi * inverse_pi_split.lo);
  return {add_atan<MulAdd::separate>(base, q.hi, linear), leading};
}

// The reciprocal is that of pi times the denominator, so the quotient is in half-turns at once.
VORN_INLINE FastAngle fast_angle_avx(double height, double width) {
  const auto& [run, rise, base] = sector_of(height, width);
  const double n = fp::fma(-rise, width, run * height);
  const double d = fp::fma(rise, height, run * width);
  const auto [d_hi, d_error] = fp::two_product<MulAdd::fused>(d, pi<double>.hi);
  const double d_lo = fp::fma(d, pi<double>.lo, d_error);

  const double seed = rough_reciprocal<Seed::estimate>(d_hi);
  const double e = fp::fma(-seed, d_hi, 1.0);
  const double better = fp::fma(seed, fp::fma(e, e, e), seed);
  const double r = fp::fma(better, fp::fma(-better, d_lo, fp::fma(-better, d_hi, 1.0)), better);

  const double q = r * n;
  const double residual = fp::fma(-q, d_lo, fp::fma(-q, d_hi, n));
  return {add_atan<MulAdd::fused>(base, q * pi<double>.hi, {q, residual * r}), q};
}

// The complete method.

// t * (1 + p), for a split p.
template <MulAdd mode>
VORN_INLINE Pair with_excess(const Pair& t, const Pair& p) {
  const auto [t_hi, t_lo] = split(t);
  const auto [sum, error] = fp::two_sum(t_hi, p.hi * t_hi);
  const double least = mul_add<mode>(p.lo, t_lo, error + t_lo);
  return {sum, mul_add<mode>(p.lo, t_hi, mul_add<mode>(p.hi, t_lo, least))};
}

// atan2(|y|, x) in radians, for normal operands whose exponents differ by less than linear_gap.
// `last_step` is the mode of the polynomial's last sum after a reduction.
template <MulAdd mode, MulAdd last_step = mode>
VORN_INLINE Pair angle_in_radians(double y, double x) {
  const double q = fp::abs(y) / fp::abs(x);
  const Pair height = {fp::with_exponent(fp::abs(y), 0), 0};
  const Pair width = {fp::add_to_exponent(fp::abs(x), -fp::exponent(y)), 0};
  if (q < table_start)
    return in_half_plane(
        with_excess<mode>(divide<mode>(height, width), relative_excess<mode>(q * q)), x);

  const auto [base, t] = reduce<mode>(height, width, q);
  return in_half_plane(
      add(base, with_excess<mode>(t, relative_excess<mode, last_step>(t.hi * t.hi))), x);
}

}  // namespace vorn::invtrig::half_turns
