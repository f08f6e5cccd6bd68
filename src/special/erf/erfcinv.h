// erfcinv(x) = erfinv(1 - x) and cdfnorminv(p) = sqrt(2) erfinv(2p - 1), in pairs of doubles, so
// that the result is rounded once.
//
// Both are erfinv(w), where w and its rounding error e come from the argument: below 1/8, w P(w^2);
// up to 7/8, w P(u)/Q(u) in u = w^2 - 49/64 = (w + 7/8)(w - 7/8); beyond, t P(t)/Q(t) in
// t = sqrt(-ln v), where v is the distance of the argument from the nearer end of its domain.
#pragma once

#include "explog/log/tables.h"
#include "fp/fp.h"
#include "frame/report.h"
#include "special/erf/erfcinv_tables.h"

namespace vorn::erfs {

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

// sqrt(-ln v) as a pair, for 0 < v <= 1/8, and whether v < 2^-53. With m = 2^-k v in [1, 2) and
// R[i] m = 1 + r, ln v = k ln2 - ln R[i] + ln(1 + r), where the products of 21-bit heads are exact
// and |r| < 2^-9. Then with w = -ln v = 2^2h w' and R[j] w' = 1 + r', w' in [1, 4),
// sqrt(w) = 2^h sqrt(1 + r') sqrt(1/R[j]).
struct TailArgument {
  Pair<double> t;
  bool far;
};

VORN_INLINE TailArgument tail_argument(double v) {
  constexpr int far_below = fp::Format<double>::bias - 53;
  const auto [l0, l1, l2, l3, l4] = erfcinv_log_terms;
  const auto [c0, c1, c2, c3, c4] = erfcinv_root_terms;

  int biased = fp::biased_exponent(v);
  const bool far = biased < far_below;
  int k = 0;
  if (biased == 0) [[unlikely]] {
    v = fp::with_exponent(v, 0) - 1;  // v 2^1022, exactly
    k = -1022;
    biased = fp::biased_exponent(v);
  }
  const double m = fp::with_exponent(v, 0);
  k += biased - fp::Format<double>::bias;
  const unsigned i = explog::row_of_256(m);

  const auto [mh, ml] = fp::split<32>(m);
  const double rho = erfcinv_reciprocals[i];
  const double e1 = mh * rho - 1;  // exact
  const double r = e1 + ml * rho;
  const auto [rh, rr] = fp::split<32>(r);
  const double er = (e1 - r) + ml * rho;
  const double r2 = r * r;
  const double p = (((l4 * r + l3) * r + l2) * r2 + (l1 * r + l0)) * r2;
  const double a = k * erfcinv_ln2.hi + erfcinv_logarithms[i].hi;  // exact
  const auto [lh, el] = fp::fast_two_sum(a, rh);
  const double ll = (k * erfcinv_ln2.lo + erfcinv_logarithms[i].lo) + ((rr + er) + p);
  const double wh = -lh;
  const double wl = -(el + ll);  // 2.07 < wh + wl < 744.5

  const int e = fp::exponent(wh);
  const int h = e / 2;
  const unsigned odd = e % 2;
  const double scale_down = fp::pow2(-2 * h);
  const double up = fp::pow2(h);
  const double half_up = fp::pow2(h - 1);
  const double a_scaled = wh * scale_down;  // exact, as is the next
  const double b_scaled = wl * scale_down;
  const double q1 = fp::split<32>(a_scaled + b_scaled).hi;
  const double q1l = (a_scaled - q1) + b_scaled;  // w 2^-2h = q1 + q1l, in [1, 4)
  const auto [q2, q2l] = fp::split<32>(q1l);
  const unsigned j = 256 * odd + explog::row_of_256(wh);
  const double rho_j = erfcinv_reciprocals[j];

  const double c = rho_j * q1 - 1;
  const double d = q2 * rho_j;
  const double f = q2l * rho_j;
  const auto [g, gl] = fp::fast_two_sum(c, d);
  const double s1 = f + g;  // rho_j w 2^-2h = 1 + s1
  const auto [s1h, s1g] = fp::split<32>(g);
  const double s1l = s1g + (gl + f);
  const double s12 = s1 * s1;
  const double sum = ((c2 + c3 * s1 + c4 * s12) * s12 + (c0 + c1 * s1)) * s1;

  const auto [sh, sl] = fp::split<32>(sum * up);
  const auto [u1, eu1] = fp::fast_two_sum(up, s1h * half_up);
  const auto [u2, eu2] = fp::fast_two_sum(u1, s1h * sh);
  const double low = (eu1 + half_up * s1l) + (s1l * sh + s1 * sl);
  const double ul = eu2 + low;
  const double u = u2 + ul;
  const auto [u2h, u2g] = fp::split<32>(u2);
  const double u2l = u2g + ul;
  const auto [root_hi, root_lo] = erfcinv_roots[j];
  const double p1 = u2h * root_hi;
  const double p23 = root_hi * u2l + u * root_lo;
  return {{p23 + p1, (p1 - (p23 + p1)) + p23}, far};
}

// The argument as erfinv needs it: w = hi + lo; the distance v of the argument from the nearer end
// of its domain, where w is near 1 or -1; and the sign of w there.
struct InverseArgument {
  Pair<double> w;
  double v;
  bool negative;
};

template <bool times_root_two>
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
  if constexpr (times_root_two) result = fp::product(result, root_two);
  return result.hi + result.lo;
}

}  // namespace vorn::erfs
