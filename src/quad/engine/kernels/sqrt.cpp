// 1/sqrt(x) grows from 27 bits, by a table of quadratics, to 64 by one step of third order in
// doubles. From that estimate r, one Newton step gives 1/sqrt(x) = r (3 - r^2 x) / 2, and sqrt(x)
// as the same with r x for the first r.
#include "fp/modes.h"
#include "quad/engine/kernel_exports.h"
#include "quad/engine/kernels.h"
#include "quad/engine/seed.h"

namespace vorn::quad::engine {
namespace {

// 2^63 / sqrt(v), where v is the fraction, halved if the exponent is odd.
VORN_INLINE uint64_t reciprocal_root_word(Value x, unsigned odd) {
  constexpr double sqrt2 = 0x1.6a09e667f3bcdp0;
  const QuietScope quiet;
  x.high = fp::opaque(x.high);

  const double d = fp::from_bits((x.high >> 11) + fp::bits(0.25));  // the leading bit carries
  const auto [a, b, c] = __sqrt_t_table[x.high >> 56 ^ odd << 7];
  const double estimate = (a * (d * d) + (b * d + c)) * sqrt2;

  // With v_head, y and root of 24 bits each, the products that cancel in 1 - v y^2 are exact.
  const uint128_t v_bits = x.fraction() >> (51 + odd);
  const double v_head = to_double(low_of(v_bits >> 53)) * 0x1p-24;
  const double v_tail = to_double(low_of(v_bits) << 11 >> 11) * 0x1p-77;
  const double v = v_head + v_tail;
  const double y = round_to_float(estimate);
  const double root = round_to_float(v * estimate);
  const double root_tail = (v_head * y - root) + v_tail * y;
  const double residual = (1 - root * y) - root_tail * y;

  // y (residual/2 + 3 residual^2/8), with 12 bits below the word's last place.
  const double correction = (0.875 - (0.375 * v) * (y * y)) * y * residual * 0x1p75;
  const auto units = static_cast<int64_t>(fp::opaque(truncate(correction)));
  const uint64_t word = (fp::opaque(truncate(0x1p24 * y)) << 39) + (((units >> 11) + 1) >> 1);
  if (word >= top_bit) [[likely]]
    return word;
  return word >= top_bit / 2 ? top_bit - 1 : ~uint64_t{0};  // just below 1, or wrapped round at 2
}

enum class Root : uint8_t { reciprocal, direct };

template <Root root>
VORN_INLINE Value refined(Value x) {
  constexpr Value three = from_unsigned(3);
  const int odd = x.exponent & 1;
  const Value r = {0, 1 - (x.exponent + odd) / 2, reciprocal_root_word(x, odd), 0};
  const Value rx = multiply(r, x);
  const Value factor = subtract<Cancellation::kept>(three, multiply(r, rx));
  return scale(multiply(factor, root == Root::direct ? rx : r), -1);
}

// In units of the fraction's last place.
constexpr uint64_t packed_ulp = 1 << guard_bits;

// The root is too close to a binary128 number, or to the midpoint of two, for its error to be
// ignored. The square of that midpoint decides.
VORN_RARE Result decide_rounding(Value x, Value root) {
  Value below = root;
  below.low -= below.low % packed_ulp;
  Value midpoint = below;
  midpoint.low += packed_ulp / 2;
  const auto [hi, lo] = multiply_exactly(midpoint, midpoint);
  const Value excess = subtract(subtract(x, hi), lo);

  // (midpoint +- ulp/2)^2 - midpoint^2 = ulp (+-midpoint + ulp/4)
  const Value leftover = subtract<Cancellation::kept>(scale(excess, Packed::digits - root.exponent),
                                                      with_sign(midpoint, excess.sign));
  return {excess.is_negative() ? below : midpoint, leftover.fraction() == packed_ulp / 4};
}

// The root is short by less than 12 units, and by more than 8 only where normalising has made it a
// multiple of 4. So outside this window it lies on the same side of a number, and of a midpoint, as
// the true one.
VORN_INLINE bool in_doubt(Value root) {
  constexpr uint64_t doubt = 8;
  return (root.low + doubt) % (packed_ulp / 2) < 2 * doubt;
}

VORN_INLINE Result prepare_for_packing(Value x, Value root) {
  root = normalise(root);
  if (in_doubt(root)) [[unlikely]]
    return decide_rounding(x, root);
  return {root, false};
}

// A root that lies strictly between two binary128 numbers, where the true root lies too, with the
// bits below the lower one set so that packing to nearest gives the true root rounded upward, or
// cleared so that it gives the root rounded down.
VORN_INLINE Value rounded_in_direction(Value root, bool upward) {
  root.low -= root.low % packed_ulp;
  if (upward) root.low += packed_ulp / 2;
  return root;
}

// The root beside a binary128 number or a midpoint, in a directed rounding. A midpoint lies half an
// ulp from the numbers that decide here, and binary128 can hold an exact root only at a number, so
// beside a number the sign of x - number^2 places the true root.
VORN_RARE Result decide_rounding_in(fp::Rounding direction, Value x, Value root) {
  const bool upward = direction == fp::Rounding::upward;
  const uint64_t offset = (root.low + packed_ulp / 4) % packed_ulp;
  if (offset >= packed_ulp / 2) return {rounded_in_direction(root, upward), false};

  // The number is within 8 units of the root, and may be the power of two above it.
  const bool above = offset < packed_ulp / 4;
  const uint64_t distance = above ? packed_ulp / 4 - offset : offset - packed_ulp / 4;
  const Value step = scale(from_unsigned(distance), root.exponent - 128);
  const Value number = above ? add(root, step) : subtract(root, step);
  const auto [hi, lo] = multiply_exactly(number, number);
  const Value excess = subtract(subtract(x, hi), lo);
  if (excess.is_zero()) return {number, true};

  // One unit of the fraction toward the true root, which leaves the number but not for a neighbour.
  const Value unit = {excess.sign, number.exponent - 127, top_bit, 0};
  return {rounded_in_direction(add(number, unit), upward), false};
}

// As prepare_for_packing, for a result in the caller's direction. The direction is learned only
// where the result is inexact, by a probe that raises that flag.
VORN_INLINE Result prepare_in_direction(Value x, Value root) {
  root = normalise(root);
  if (in_doubt(root)) [[unlikely]] {
    const fp::Rounding direction = fp::mxcsr::rounding();
    if (direction == fp::Rounding::nearest) return decide_rounding(x, root);
    return decide_rounding_in(direction, x, root);
  }
  if (!fp::is_directed()) [[likely]]
    return {root, false};
  return {rounded_in_direction(root, fp::mxcsr::rounding() == fp::Rounding::upward), false};
}

}  // namespace

Value sqrt(Value x) { return refined<Root::direct>(x); }
Value reciprocal_sqrt(Value x) { return refined<Root::reciprocal>(x); }
Result sqrt_for_packing(Value x) { return prepare_for_packing(x, refined<Root::direct>(x)); }
Result sqrt_in_caller_direction(Value x) {
  return prepare_in_direction(x, refined<Root::direct>(x));
}

VORN_EXPORT int64_t __xnum_ux_sqrt_evaluation__(const Value* x, int64_t flags, Value* result) {
  const Value argument = *x;
  *result = (flags & root::direct) != 0 ? sqrt(argument) : reciprocal_sqrt(argument);
  if ((flags & root::for_packing) == 0) return 0;
  const auto [prepared, exact] = prepare_for_packing(argument, *result);
  *result = prepared;
  return exact && (flags & root::tells_exactness) != 0;
}

VORN_EXPORT int64_t __xnum_ux_hypot__(const Value* x, const Value* y, Value* result) {
  const Value x2 = square(*x);
  const Value y2 = square(*y);
  const Value sum = normalise(add(x2, y2));
  const auto [hypotenuse, exact] = sum.is_zero() ? Result{zero, true} : sqrt_for_packing(sum);
  *result = hypotenuse;

  // An exact root counts only where the squares are short and close enough for their sum to be so.
  const int32_t gap = x2.exponent - y2.exponent;
  return exact && gap > -64 && gap < 64 && (gap >= 0 ? x2 : y2).low == 0;
}

}  // namespace vorn::quad::engine
