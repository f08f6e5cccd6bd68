// What the float forms of J0, J1, Y0 and Y1 share. They work in double and round once, in the
// caller's direction.
#pragma once

#include "fp/fp.h"
#include "special/bessel/besself_tables.h"
#include "special/bessel/integer_order.h"
#include "trig/kernels.h"

namespace vorn::special::bessel {

inline constexpr double two_over_pi_double = 0x1.45f306dc9c883p-1;

// c0 + c1 t + ..., in four chains of t^4 that run side by side.
template <std::size_t size>
VORN_INLINE double by_fours(double t, const double (&c)[size]) {
  const double t2 = t * t;
  const double t4 = t2 * t2;
  const double even = fp::horner_strided<0, 4>(t4, c) + t2 * fp::horner_strided<2, 4>(t4, c);
  const double odd = fp::horner_strided<1, 4>(t4, c) + t2 * fp::horner_strided<3, 4>(t4, c);
  return even + t * odd;
}

template <std::size_t size>
VORN_INLINE double evaluate(double a, const FloatPiece<size>& piece) {
  return by_fours(a - piece.centre, piece.c);
}

// The same for the degree-12 pieces of J0 and J1, with the constant term, their value at the
// double zero, added to the even chains before the odd ones.
VORN_INLINE double in_four_chains(double a, const FloatPiece<13>& piece) {
  const auto& c = piece.c;
  const double t = a - piece.centre;
  const double t2 = t * t;
  const double t4 = t2 * t2;
  const double a0 = fp::horner_strided<4, 4>(t4, c) * t4;
  const double a2 = fp::horner_strided<2, 4>(t4, c) * t2;
  const double a1 = fp::horner_strided<1, 4>(t4, c) * t;
  const double a3 = fp::horner_strided<3, 4>(t4, c) * t2 * t;
  return ((a0 + a2) + c[0]) + (a3 + a1);
}

// The k with breaks[k] <= a < breaks[k + 1], for breaks[0] <= a < the last break.
template <std::size_t size>
VORN_INLINE std::size_t piece_between(float a, const float (&breaks)[size]) {
  std::size_t k = 0;
  while (!(a < breaks[k + 1])) ++k;
  return k;
}

// The asymptotic P and Q, for a above 16.
struct FloatAuxiliaries {
  double p, q;
};

VORN_INLINE FloatAuxiliaries float_auxiliaries(const FloatAuxiliary& fit, double w) {
  const double u = 16 * w;
  const double u2 = u * u;
  const double u4 = u2 * u2;
  const double p = fp::horner_strided<0, 2>(u4, fit.p) + u2 * fp::horner_strided<1, 2>(u4, fit.p);
  const double q = fp::horner_strided<0, 2>(u4, fit.q) + u2 * fp::horner_strided<1, 2>(u4, fit.q);
  return {p, u * q};
}

// sqrt(2 / (pi a)) * (P cos - Q sin) or (P sin + Q cos) of a - (2 order + 1) pi/4.
template <Kind kind, int order>
VORN_INLINE double float_asymptotic(double a) {
  const double w = 1 / a;
  const auto [p, q] = float_auxiliaries(order == 0 ? float_order_0 : float_order_1, w);
  double s, c;
  __libm_sincos_k32(&s, &c, order == 0 ? -1 : -3, a);
  const double sum = kind == Kind::first ? p * c - q * s : p * s + q * c;
  return fp::sqrt(two_over_pi_double * w) * sum;
}

// J or Y of orders 0 and 1 together, for x >= 16.
struct FloatBoth {
  double zero, one;
};

template <Kind kind>
VORN_INLINE FloatBoth float_asymptotic_pair(double x) {
  const double w = 1 / x;
  const auto [p0, q0] = float_auxiliaries(float_order_0, w);
  const auto [p1, q1] = float_auxiliaries(float_order_1, w);
  double s, c;
  __libm_sincos_k32(&s, &c, -1, x);
  const double g = fp::sqrt(two_over_pi_double * w);
  if (kind == Kind::first) return {(p0 * c - q0 * s) * g, g * (p1 * s + q1 * c)};
  return {(p0 * s + q0 * c) * g, g * (q1 * s - p1 * c)};
}

// J(n, x) or Y(n, x) by Hankel's expansion. Y stops at its smallest term.
template <Kind kind>
double hankel_double(uint64_t order, double x) {
  double p, q;
  hankel_sums<double, Hankel{101, Stop::coarse, kind == Kind::second}>(order, x, p, q);
  double s, c;
  __libm_sincos_k32(&s, &c, hankel_octant(order), x);
  const double g = fp::sqrt(two_over_pi_double / x);
  return kind == Kind::first ? g * (p * c - q * s) : g * (p * s + q * c);
}

}  // namespace vorn::special::bessel
