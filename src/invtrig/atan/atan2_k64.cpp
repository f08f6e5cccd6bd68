// atan2 of pairs of doubles, by the method of double_double.h. The operands are brought into
// [1, 2), so that only the difference of their exponents matters.
#include "invtrig/atan/double_double.h"
#include "invtrig/atan/kernels.h"

namespace vorn::invtrig::double_double {
namespace {

using Scaled = fp::Scaled<Pair>;

// |x| with a head in [1, 2).
Scaled normalised_magnitude(const Pair& x) {
  const int lift = fp::is_subnormal(x.hi) ? 53 : 0;
  const auto [hi, lo] = times(sign_of(x.hi) * fp::pow2(lift), x);
  const int exponent = fp::exponent(hi);
  // 2^-exponent itself need not be normal.
  return {{fp::with_exponent(hi, 0), lo * fp::pow2(1 - exponent) * 0.5}, exponent - lift};
}

// For |t| <= 1/8.
VORN_INLINE Pair atan_of_reduced(const Pair& t) {
  const Pair short_t = split(t);
  const auto [product, product_lo] = fp::short_product(relative_excess(t.hi * t.hi), short_t);
  const auto [sum, error] = fp::two_sum(short_t.hi, product);
  return {sum, (short_t.lo + error) + product_lo};
}

Pair atan_of_quotient(const Pair& y, const Pair& x) {
  const Pair q = divide(y, x);
  if (q.hi < table_start) return atan_of_reduced(q);
  const auto [base, t] = reduce(y, x, q.hi);
  return add(base, atan_of_reduced(t));
}

// atan2(|y|, x), for heads that are finite and not zero.
Scaled unsigned_angle(const Pair& y, const Pair& x) {
  const auto [height, y_exponent] = normalised_magnitude(y);
  const auto [width, x_exponent] = normalised_magnitude(x);
  const int gap = y_exponent - x_exponent;

  if (gap <= -linear_gap && !fp::sign_bit(x.hi)) return {divide(height, width), gap};
  // Beside pi the quotient is as large as the tail of pi itself until the second gap.
  if (gap <= -negligible_gap) return {pi<double>, 0};
  if (gap <= -linear_gap)
    return {{pi<double>.hi, pi<double>.lo - fp::abs(y.hi) / fp::abs(x.hi)}, 0};
  if (gap >= negligible_gap) return {half_pi<double>, 0};
  if (gap >= linear_gap)
    return {{half_pi<double>.hi, half_pi<double>.lo - x.hi / fp::abs(y.hi)}, 0};
  return {in_half_plane(atan_of_quotient(height, times(fp::pow2(-gap), width)), x.hi), 0};
}

}  // namespace

VORN_EXPORT int __libm_atan2_k64(libm_k64_pair* result, const libm_k64_pair* y,
                                 const libm_k64_pair* x) {
  const double y_head = as_operand(y->hi);
  const double x_head = as_operand(x->hi);
  if (either_is_nan(y_head, x_head)) {
    *result = {propagate_nan(y_head, x_head), 0};
    return 0;
  }

  const auto [angle, exponent] = is_special_point(y_head, x_head)
                                     ? Scaled{eighths_of_turn[special_eighths(y_head, x_head)], 0}
                                     : unsigned_angle(*y, *x);
  *result = times(sign_of(y_head), angle);
  return exponent;
}

}  // namespace vorn::invtrig::double_double
