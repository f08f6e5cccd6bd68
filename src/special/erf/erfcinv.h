// erfcinv(x) = erfinv(1 - x) and cdfnorminv(p) = sqrt(2) erfinv(2p - 1), in pairs of doubles, so
// that the result is rounded once.
//
// Both are erfinv(w), where w and its rounding error e come from the argument: below 1/8, w P(w^2);
// up to 7/8, w P(u)/Q(u) in u = w^2 - 49/64 = (w + 7/8)(w - 7/8); beyond, t P(t)/Q(t) in
// t = sqrt(-ln v), where v is the distance of the argument from the nearer end of its domain.
#pragma once

#include "explog/kernels.h"
#include "fp/fp.h"
#include "frame/report.h"
#include "special/erf/erfcinv_tables.h"
#include "special/erf/quantile.h"

namespace vorn::special::erf {

using fp::Pair;

// c[0] + u (c[1] + u (c[2] + ...)), all in pairs.
template <std::size_t size>
VORN_INLINE Pair<double> pair_horner(Pair<double> u, const Pair<double> (&c)[size]) {
  Pair<double> sum = c[size - 1];
  for (std::size_t i = size - 1; i-- > 0;) {
    const Pair<double> product = fp::product(sum, u);
    // The error of c + product, with c - s formed once: exact in round-to-nearest.
    const double s = c[i].hi + product.hi;
    const double back = c[i].hi - s;
    const double s_error = (product.hi + back) + (c[i].hi - (s + back));
    sum = {s, s_error + (product.lo + c[i].lo)};
  }
  return sum;
}

// v = 2^k m, with m in [1, 2).
using Binade = fp::Scaled<double>;

// A subnormal v is 2^-1022 times v 2^1022 = with_exponent(v, 0) - 1, which is exact.
VORN_RARE inline Binade subnormal_binade(double v) {
  const double scaled = fp::with_exponent(v, 0) - 1;
  return {fp::with_exponent(scaled, 0), fp::exponent(scaled) + fp::Format<double>::min_exponent};
}

// w = -ln v as a pair, for 0 < v <= 1/8. With v = 2^k m and R[i] m = 1 + r,
// ln v = k ln2 - ln R[i] + ln(1 + r), where the products of 21-bit heads are exact and |r| < 2^-9.
VORN_INLINE Pair<double> minus_log(double v) {
  const auto [l0, l1, l2, l3, l4] = erfcinv_log_terms;
  const auto [m, k] = fp::biased_exponent(v) == 0
                          ? subnormal_binade(v)
                          : Binade{fp::with_exponent(v, 0), fp::exponent(v)};
  const unsigned i = explog::row_of_256(m);

  const auto [m_hi, m_lo] = fp::split<32>(m);
  const double rho = erfcinv_reciprocals[i];
  const double r_head = m_hi * rho - 1;  // exact
  const auto [r, r_error] = fp::fast_two_sum(r_head, m_lo * rho);
  const auto [r_hi, r_lo] = fp::split<32>(r);
  const double r2 = r * r;
  const double tail = (((l4 * r + l3) * r + l2) * r2 + (l1 * r + l0)) * r2;
  const double head = k * erfcinv_ln2.hi + erfcinv_logarithms[i].hi;  // exact
  const auto [log_hi, log_error] = fp::fast_two_sum(head, r_hi);
  const double log_lo = (k * erfcinv_ln2.lo + erfcinv_logarithms[i].lo) + ((r_lo + r_error) + tail);
  return {-log_hi, -(log_error + log_lo)};  // 2.07 < w < 744.5
}

// sqrt(w) as a pair, for w = hi + lo from minus_log. With w = 2^2h w', w' in [1, 4) and
// R[j] w' = 1 + s, sqrt(w) = 2^h sqrt(1 + s) sqrt(1/R[j]).
VORN_INLINE Pair<double> square_root(Pair<double> w) {
  const auto [c0, c1, c2, c3, c4] = erfcinv_root_terms;
  const int e = fp::exponent(w.hi);
  const int h = e / 2;
  const unsigned odd = e % 2;
  const double scale_down = fp::pow2(-2 * h);
  const double up = fp::pow2(h);
  const double half_up = fp::pow2(h - 1);
  const double hi_scaled = w.hi * scale_down;  // exact, as is the next
  const double lo_scaled = w.lo * scale_down;
  const double reduced = fp::split<32>(hi_scaled + lo_scaled).hi;
  const double reduced_rest = (hi_scaled - reduced) + lo_scaled;  // w' = reduced + reduced_rest
  const auto [rest_hi, rest_lo] = fp::split<32>(reduced_rest);
  const unsigned j = 256 * odd + explog::row_of_256(w.hi);
  const double rho = erfcinv_reciprocals[j];

  const double s_head = rho * reduced - 1;
  const double s_middle = rest_hi * rho;
  const double s_low = rest_lo * rho;
  const auto [s_upper, s_upper_error] = fp::fast_two_sum(s_head, s_middle);
  const double s = s_low + s_upper;
  const auto [s_hi, s_split_lo] = fp::split<32>(s_upper);
  const double s_lo = s_split_lo + (s_upper_error + s_low);
  const double s2 = s * s;
  const double series =
      ((c2 + c3 * s + c4 * s2) * s2 + (c0 + c1 * s)) * s;  // (sqrt(1 + s) - 1 - s/2) / s

  // 2^h sqrt(1 + s) = up + half_up s + s up series, as a pair.
  const auto [series_hi, series_lo] = fp::split<32>(series * up);
  const auto [partial, partial_error] = fp::fast_two_sum(up, s_hi * half_up);
  const auto [root, root_error] = fp::fast_two_sum(partial, s_hi * series_hi);
  const double low = (partial_error + half_up * s_lo) + (s_lo * series_hi + s * series_lo);
  const double root_lo = root_error + low;
  const double root_sum = root + root_lo;
  const auto [root_hi, root_split_lo] = fp::split<32>(root);
  const double root_rest = root_split_lo + root_lo;
  const auto [factor_hi, factor_lo] = erfcinv_roots[j];
  const double product_hi = root_hi * factor_hi;
  const double product_lo = factor_hi * root_rest + root_sum * factor_lo;
  return fp::fast_two_sum(product_hi, product_lo);
}

// sqrt(-ln v) as a pair, for 0 < v <= 1/8, and whether v < 2^-53.
struct TailArgument {
  Pair<double> t;
  bool far;
};

VORN_INLINE TailArgument tail_argument(double v) {
  constexpr int far_below = fp::Format<double>::bias - 53;
  return {square_root(minus_log(v)), fp::biased_exponent(v) < far_below};
}

// The argument as erfinv needs it: w = hi + lo; the distance v of the argument from the nearer end
// of its domain, where w is near 1 or -1; and the sign of w there.
struct InverseArgument {
  Pair<double> w;
  double v;
  bool negative;
};

template <Quantile quantile>
VORN_INLINE double erfinv_of_pair(const InverseArgument& argument) {
  const auto [w, e] = argument.w;
  Pair<double> result;
  if (fp::abs(w) >= 0.875) {
    const auto [t, far] = tail_argument(argument.v);
    Pair<double> n = fp::product(pair_horner(t, far ? erfcinv_far_tail.p : erfcinv_tail.p), t);
    if (argument.negative) n = {-n.hi, -n.lo};
    result = fp::quotient(n, pair_horner(t, far ? erfcinv_far_tail.q : erfcinv_tail.q));
  } else if (fp::abs(w) >= 0.125) {
    const auto [a, a_error] = fp::fast_two_sum(0.875, w);
    const auto [b, b_error] = fp::fast_two_sum(-0.875, w);
    const auto [u, u_error] = fp::two_product(a, b);
    const Pair<double> reduced = {u, u_error + (a * (b_error + e) + b * (a_error + e))};
    result = fp::quotient(fp::product(pair_horner(reduced, erfcinv_middle.p), {w, e}),
                          pair_horner(reduced, erfcinv_middle.q));
  } else {
    if (w == 0) return 0;
    const auto [h, l] = pair_horner(fp::two_product(w, w), erfcinv_central);
    const auto [p, error] = fp::two_product(h, w);
    result = {p, error + w * l};
  }
  if constexpr (quantile == Quantile::normal) result = fp::product(result, root_two);
  return result.hi + result.lo;
}

}  // namespace vorn::special::erf
