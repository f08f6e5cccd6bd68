// erfcinv(x) = erfinv(1 - x) and cdfnorminv(p) = sqrt(2) erfinv(2p - 1), in pairs of doubles, so
// that the result is rounded once.
//
// Both are erfinv(w), where w and its rounding error e come from the argument: below 1/8, w P(w^2);
// up to 7/8, w P(u)/Q(u) in u = w^2 - 49/64 = (w + 7/8)(w - 7/8); beyond, t P(t)/Q(t) in
// t = sqrt(-ln v), where v is the distance of the argument from the nearer end of its domain.
#pragma once

#include "explog/log/pair_log.h"
#include "frame/report.h"
#include "special/erf/erfcinv_tables.h"

namespace vorn::erfs {

using fp::Pair;

// a * b as a pair, with the low parts of a and b.
VORN_INLINE Pair<double> times(Pair<double> a, Pair<double> b) {
  const auto [p, error] = fp::two_product(a.hi, b.hi);
  return {p, error + (a.hi * b.lo + a.lo * b.hi)};
}

// c[0] + u (c[1] + u (c[2] + ...)), all in pairs.
template <std::size_t size>
VORN_INLINE Pair<double> pair_horner(Pair<double> u, const Pair<double> (&c)[size]) {
  Pair<double> sum = c[size - 1];
  for (std::size_t i = size - 1; i-- > 0;) {
    const Pair<double> product = times(u, sum);
    const auto [s, s_error] = fp::two_sum(c[i].hi, product.hi);
    sum = {s, s_error + (product.lo + c[i].lo)};
  }
  return sum;
}

VORN_INLINE Pair<double> divide(Pair<double> n, Pair<double> d) {
  const double y = 1 / d.hi;
  const auto [dy, dy_error] = fp::two_product(d.hi, y);
  const double correction = -y * ((dy - 1) + (dy_error + d.lo * y));
  const auto [q, q_error] = fp::two_product(n.hi, y);
  return {q, q_error + (n.hi * correction + n.lo * y)};
}

template <int size>
VORN_INLINE Pair<double> quotient(const InverseRational<size>& f, Pair<double> u) {
  return divide(pair_horner(u, f.p), pair_horner(u, f.q));
}

// sqrt(-ln v), for 0 < v <= 1/8. The logarithm has 74 bits of the shared tables, and the root one
// correction.
VORN_INLINE Pair<double> root_of_minus_log(double v) {
  int exponent = 0;
  if (fp::is_subnormal(v)) {
    v *= 0x1p64;
    exponent = -64;
  }
  exponent += fp::exponent(v);
  const unsigned row = explog::row_of_256(v);
  const Pair<double> reduced = explog::pair_log_reduce(fp::split<27>(fp::with_exponent(v, 0)), row);
  const double r = reduced.hi + reduced.lo;
  const auto [lh, ll] = explog::pair_log_sum(exponent, row, reduced, explog::pair_log_curvature(r));
  const auto [wh, wl] = fp::fast_two_sum(-lh, -ll);
  const double root = fp::sqrt(wh);
  const auto [square, square_error] = fp::two_product(root, root);
  const double rest = ((wh - square) - square_error) + wl;
  return fp::fast_two_sum(root, rest / (2 * root));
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
    const bool far = argument.v < 0x1p-53;
    const Pair<double> t = root_of_minus_log(argument.v);
    result = divide(times(t, pair_horner(t, far ? erfcinv_far_tail.p : erfcinv_tail.p)),
                    pair_horner(t, far ? erfcinv_far_tail.q : erfcinv_tail.q));
    if (argument.negative) result = {-result.hi, -result.lo};
  } else if (fp::abs(w) >= 0.125) {
    const auto [a, a_error] = fp::two_sum(0.875, w);
    const auto [b, b_error] = fp::two_sum(w, -0.875);
    const auto [u, u_error] = fp::two_product(a, b);
    const Pair<double> reduced = {u, u_error + (a * (b_error + e) + b * (a_error + e))};
    result = times({w, e}, quotient(erfcinv_middle, reduced));
  } else {
    if (w == 0) return 0;
    result = times({w, 0}, pair_horner(fp::two_product(w, w), erfcinv_central));
  }
  if constexpr (times_root_two) result = times(root_two, result);
  return result.hi + result.lo;
}

}  // namespace vorn::erfs
