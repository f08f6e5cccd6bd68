// What erfc, erfcx and cdfnorm share: the blocks of their tails, evaluated in pairs of doubles, and
// e^(sigma x^2) to about 2^-70, as a pair and a power of two.
//
// Block k serves the |x| whose (1 + |x|)^4 has the exponent k, so three products find it. Its
// polynomial c0 + c1 t + ... is evaluated by Horner's rule, in pairs from c5 down: each step
// multiplies the 26-bit half of the sum by that of t exactly, and the parts below by the rest.
#pragma once

#include "fp/fp.h"
#include "special/erf/blocks.h"
#include "special/erf/subnormal.h"
#include "special/erf/tails_tables.h"

namespace vorn::special::erf {

using fp::Pair;

// From this block on, the blocks hold their function divided by e^(sigma x^2).
inline constexpr unsigned first_scaled_block = 6;

VORN_INLINE unsigned tail_block_index(double ax) {
  const double u = 1 + ax;
  const double square = u * u;
  return fp::biased_exponent(square * square) - fp::Format<double>::bias;
}

// c0 + c1 t + ... for t = scale ax + offset. The high parts of c0 to c5 have 26 bits, so that
// each sum's rounding error is found by the three operations that follow it.
template <int size>
VORN_INLINE Pair<double> evaluate_tail(const TailBlock<size>& block, double ax) {
  const auto [t, tl] = fp::two_sum(ax * block.scale, block.offset);
  const double q = fp::horner(t, block.c) * t;
  const auto [th, tt] = fp::split<27>(t);
  const double tlow = tl + tt;

  const auto [top, top_error] = fp::fast_two_sum(block.low[5].hi, q);
  double s = top;
  double lo = top_error + block.low[5].lo;
  for (int i = 4; i >= 0; --i) {
    const auto [sh, sl] = fp::split<27>(s);
    const double w = sl + lo;
    const double product_lo = (w * tlow + sh * tlow) + w * th;
    const double product = sh * th;  // exact
    const auto [sum, sum_error] = fp::fast_two_sum(block.low[i].hi, product);
    lo = (product_lo + sum_error) + block.low[i].lo;
    s = sum;
  }
  return fp::fast_two_sum(s, lo);
}

// e^(sigma x^2), for sigma = -1, 1 or -1/2, and sigma x^2 > -1070 ln2 or so.
template <double sigma>
VORN_INLINE fp::Scaled<Pair<double>> exp_of_square(double x) {
  const auto [xh, xl] = fp::split<27>(x);
  double z = xh * xh;  // exact
  double zl = (xl * xl + xh * xl) + xh * xl;
  if constexpr (sigma != 1) {
    z *= sigma;
    zl *= sigma;
  }

  const auto& [step, series, powers] = exp_step;
  const double shifted = step.per_unit * z + fp::shifter<double>;
  const double n = shifted - fp::shifter<double>;
  const auto steps = static_cast<int32_t>(fp::bits(shifted));
  const double r0 = z - step.hi * n;  // exact, as step.hi * n is
  const double rl = -n * step.lo;
  const auto [r1, re] = fp::two_sum(r0, rl);
  const auto [r, r2e] = fp::two_sum(r1, zl);
  const double r_lo = re + r2e;

  // e^r - 1
  const double p = fp::horner(r, series) * r * r;
  const double e = r + p;
  const double e_error = (p - e) + r;

  const auto& [th, tl] = powers[steps & 63];
  const auto [eh, el] = fp::split<27>(e);
  const double e_low = (e_error + el) + r_lo;
  const auto [s, se] = fp::two_sum(th * eh, th);
  const double lo = ((tl * e_low + e_low * th) + eh * tl) + (se + tl);
  return {{s, lo}, steps >> 6};
}

// The product of a tail's value with e^(sigma x^2), whose power of two is left apart.
VORN_INLINE Pair<double> times_exp(Pair<double> value, Pair<double> e) {
  const auto [rh, rl] = fp::split<27>(value.hi);
  const double r_low = value.lo + rl;
  const auto [sh, sl] = fp::split<27>(e.hi);
  const double w = sl + e.lo;
  return {rh * sh, (w * r_low + w * rh) + sh * r_low};
}

// (hi + lo) 2^m, whose value is subnormal, rounded once.
VORN_RARE inline double to_subnormal(Pair<double> value, int m) {
  const double scale = fp::pow2(m + 200);
  return subnormal_once<200>(value.hi * scale, value.lo * scale);
}

// 1/(hi + lo), for a 26-bit hi, by one correction of the 26-bit reciprocal of hi. Its products with
// 26-bit halves are exact.
VORN_INLINE Pair<double> refined_reciprocal(Pair<double> v) {
  return fp::reciprocal(v, fp::split<27>(1 / v.hi).hi);
}

// erfcx(x) = 2 e^(x^2) - erfcx(|x|) for x < 0, with erfcx(|x|) from the tail blocks of a format.
template <auto& blocks>
VORN_INLINE double erfcx_of_negative(double x) {
  const double ax = -x;
  const Pair<double> positive = evaluate_tail(blocks[tail_block_index(ax)], ax);
  const fp::Scaled<Pair<double>> e = exp_of_square<1.0>(x);
  const auto [sh, sl] = fp::split<27>(e.value.hi);
  const double w = sl + e.value.lo;
  // Only within 6e-6 of overflow is 2^(exponent + 1) out of range. There erfcx(|x|) cannot change
  // the rounded result, so it is taken twice.
  const bool at_top = e.exponent == fp::Format<double>::max_exponent;
  const double f = fp::pow2(at_top ? e.exponent : e.exponent + 1);
  const auto [a, a_error] = fp::two_sum(sh * f, -positive.hi);
  const double sum = ((a_error + w * f) - positive.lo) + a;
  return at_top ? 2 * sum : sum;
}

}  // namespace vorn::special::erf
