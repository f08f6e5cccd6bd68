// Arithmetic on extended pairs with an exponent of their own, (hi + lo) * 2^exponent, for the long
// double complex functions whose intermediates, such as (|x| + 1)^2 + y^2, leave the 80-bit range.
//
// A pair carries about 128 bits: products of heads are formed from 32-bit halves, sums by the
// ordered two-sum, and a quotient or a square root is one Newton correction from its residual.
// The exponents keep every head within 2^+-8000 (2^+-16000 for the square root), where no product
// or quotient of heads leaves the range; an operand outside that window is normalised in place
// first. A sum drops an operand 134 binades or more below the other, which cannot affect the pair.
//
// The x87 must be at 64-bit precision. Nothing here reads or changes a mode, and the exact steps
// are exact when rounding to nearest.
#pragma once

#include "complex/scaling.h"
#include "explog/kernels.h"
#include "fp/fp.h"
#include "fp/x87.h"

namespace vorn::complex {

using Record = libm_k80_scaled;

// The pair arithmetic under the records.

// a * b as the pair of a rounded head and its error, from 32-bit halves of a and b: the products of
// the halves are exact, the cross terms are summed before they join the product of the high
// halves, and the product of the low halves after.
VORN_INLINE libm_k80_pair product_of_heads(long double a, long double b) {
  const auto [a_hi, a_lo] = fp::split<32>(a);
  const auto [b_hi, b_lo] = fp::split<32>(b);
  const long double heads = a_hi * b_hi;
  const long double cross = a_hi * b_lo + b_hi * a_lo;
  const auto [sum, error] = fp::fast_two_sum(heads, cross);
  return {sum, error + a_lo * b_lo};
}

// n / d, by one correction of the quotient of the heads.
VORN_INLINE libm_k80_pair pair_quotient(libm_k80_pair n, libm_k80_pair d) {
  const long double q = n.hi / d.hi;
  const auto [product, error] = product_of_heads(q, d.hi);
  const long double correction = ((((n.hi - product) - error) + n.lo) - d.lo * q) / d.hi;
  return fp::fast_two_sum(q, correction);
}

// sqrt(v), for v.hi > 0, by one correction of the 64-bit root of the head.
VORN_INLINE libm_k80_pair pair_sqrt(libm_k80_pair v) {
  const long double root = fp::sqrt(v.hi);
  const auto [square, error] = product_of_heads(root, root);
  const long double correction = ((((v.hi - square) - error) + v.lo) * 0.5L) / root;
  return fp::fast_two_sum(root, correction);
}

// A sine, cosine or logarithm kernel's pair, times the factor that it returns.
template <auto kernel>
VORN_INLINE libm_k80_pair scaled_kernel(long double t) {
  libm_k80_pair value;
  const long double factor = kernel(&value, t);
  return {value.hi * factor, value.lo * factor};
}

// The same kernel's value as one number, its pair rounded once together with the factor, a power
// of two: a subnormal value is rounded once and underflows, though the sum of the pair, rounded
// first, would scale into the subnormals exactly.
template <auto kernel>
VORN_INLINE long double kernel_value(long double t) {
  libm_k80_pair value;
  const long double factor = kernel(&value, t);
  return scaled_sum(value.hi, value.lo, fp::exponent(factor));
}

// (a.hi + a.lo) * (b.hi + b.lo) * 2^n, rounded once, for heads of 32 bits or less.
VORN_INLINE long double rounded_product(libm_k80_pair a, libm_k80_pair b, int n) {
  const auto [head, tail] = fp::short_product(a, b);
  return scaled_sum(head, tail, n);
}

// The records.

// A head without significand bits is zero, whatever its exponent field.
VORN_INLINE bool has_digits(const long double& hi) { return fp::fields(hi).significand != 0; }

// The record's exponent field plus the biased exponent of its head.
VORN_INLINE int effective_exponent(const Record& r) {
  return r.exponent + fp::biased_exponent(r.hi);
}

template <int low, int high>
VORN_INLINE bool head_within(const Record& r) {
  constexpr int bias = fp::Format<long double>::bias;
  return static_cast<unsigned>(fp::biased_exponent(r.hi) - (bias + low)) <= unsigned{high - low};
}

VORN_INLINE bool in_window(const Record& r) { return head_within<-8000, 8000>(r); }

// Whether t is a normal number with its integer bit set, whose exponent lies within those of the
// doubles.
VORN_INLINE bool is_moderate(const fp::ExtendedFields& t) {
  constexpr int bias = fp::Format<long double>::bias;
  constexpr int limit = fp::Format<double>::max_exponent - 1;
  const int biased = t.sign_exponent & fp::Format<long double>::special_exponent;
  return static_cast<unsigned>(biased - (bias - limit)) <= unsigned{2 * limit} &&
         t.significand >> 63 != 0;
}

// The canonical form that __libm_normalizel_k80 gives. Where hi and lo are ordinary, the head is
// brought to [1, 2) by a product with a power of two that a double holds, which is exact at 64-bit
// precision and raises nothing, and the record stays in registers; the kernel, which sets the
// fields by their bits, takes the rest.
VORN_INLINE void normalise(Record& r) {
  const fp::ExtendedFields hi = fp::fields(r.hi);
  const fp::ExtendedFields lo = fp::fields(r.lo);
  const int shift = fp::exponent(r.hi);
  constexpr int negligible_gap = 256;  // where the kernel drops lo
  const bool lo_follows =
      lo.significand == 0 ||
      (is_moderate(lo) && static_cast<unsigned>(fp::exponent(r.lo) - shift + negligible_gap - 1) <=
                              unsigned{2 * (negligible_gap - 1)});
  if (!is_moderate(hi) || !lo_follows) [[unlikely]] {
    __libm_normalizel_k80(&r);
    return;
  }
  const long double factor = fp::pow2(-shift);
  r.hi *= factor;
  if (lo.significand != 0) r.lo *= factor;
  r.exponent += shift;
}

VORN_INLINE void normalise_unless_in_window(Record& a, Record& b) {
  if (!in_window(a) || !in_window(b)) [[unlikely]] {
    normalise(a);
    normalise(b);
  }
}

// 2^n, with its encoding's sign and exponent field cut to 16 bits as pow2 cuts them. Where a double
// holds it, the x87 loads it as one 64-bit word: an 80-bit value stored in two pieces would wait
// for both stores before it could be loaded.
VORN_INLINE long double power_of_two(int n) {
  if (is_normal_exponent<double>(n)) [[likely]]
    return fp::pow2(n);
  return fp::pow2<long double>(n);
}

// Gives a the exponent field k, with the same value.
VORN_INLINE void scaled_rebase(Record& a, int k) {
  const long double factor = power_of_two(a.exponent - k);
  a.hi *= factor;
  a.lo = factor * a.lo;
  a.exponent = k;
}

// Sums keep both operands only where neither is zero and they lie within 134 binades.
inline constexpr int sum_window = 134;

VORN_INLINE bool overlaps(Record& a, Record& b) {
  normalise_unless_in_window(a, b);
  const int gap = effective_exponent(a) - effective_exponent(b);
  if (!has_digits(a.hi) || !has_digits(b.hi) || gap <= -sum_window || gap >= sum_window)
    return false;
  if (a.exponent != b.exponent) scaled_rebase(a, b.exponent);
  return true;
}

// Whether a is zero or negligible against b, where they do not overlap.
VORN_INLINE bool is_dropped(const Record& a, const Record& b) {
  return !has_digits(a.hi) || effective_exponent(a) <= effective_exponent(b) - sum_window;
}

// a + b
VORN_INLINE libm_k80_pair pair_add(const libm_k80_pair& a, const libm_k80_pair& b) {
  const long double s = a.hi + b.hi;
  const bool a_larger = __builtin_isgreater(fp::abs(a.hi), fp::abs(b.hi));
  const libm_k80_pair& larger = a_larger ? a : b;
  const libm_k80_pair& smaller = a_larger ? b : a;
  return fp::fast_two_sum(s, (((larger.hi - s) + smaller.hi) + smaller.lo) + larger.lo);
}

// a - b
VORN_INLINE libm_k80_pair pair_sub(const libm_k80_pair& a, const libm_k80_pair& b) {
  const long double s = a.hi - b.hi;
  const long double t = __builtin_isgreater(fp::abs(a.hi), fp::abs(b.hi))
                            ? (((a.hi - s) - b.hi) - b.lo) + a.lo
                            : ((a.hi - (b.hi + s)) + a.lo) - b.lo;
  return fp::fast_two_sum(s, t);
}

// a * b. lo * lo lies below the pair.
VORN_INLINE libm_k80_pair pair_mul(const libm_k80_pair& a, const libm_k80_pair& b) {
  const auto [product, error] = product_of_heads(a.hi, b.hi);
  return fp::fast_two_sum(product, (a.hi * b.lo + b.hi * a.lo) + error);
}

VORN_INLINE libm_k80_pair pair_sqr(const libm_k80_pair& a) {
  const auto [square, error] = product_of_heads(a.hi, a.hi);
  return fp::fast_two_sum(square, error + (a.lo * a.hi + a.lo * a.hi));
}

VORN_INLINE libm_k80_pair pair_of(const Record& r) { return {r.hi, r.lo}; }

VORN_INLINE Record record(libm_k80_pair value, int exponent) {
  return {value.hi, value.lo, exponent};
}

// a + b. a may be rebased, and either normalised, in place.
VORN_INLINE Record scaled_add(Record& a, Record& b) {
  if (!overlaps(a, b)) return is_dropped(a, b) ? b : a;
  return record(pair_add(pair_of(a), pair_of(b)), b.exponent);
}

// a - b, likewise.
VORN_INLINE Record scaled_sub(Record& a, Record& b) {
  if (!overlaps(a, b)) return is_dropped(a, b) ? Record{-b.hi, -b.lo, b.exponent} : a;
  return record(pair_sub(pair_of(a), pair_of(b)), b.exponent);
}

// a * b, not normalised: for heads in [1, 2), its head is in [1, 4).
VORN_INLINE Record scaled_mul(Record& a, Record& b) {
  normalise_unless_in_window(a, b);
  return record(pair_mul(pair_of(a), pair_of(b)), a.exponent + b.exponent);
}

// Whether an operation checks that its operand lies in the window first.
enum class Window : uint8_t { checked, skipped };

// a * a. A caller that has just normalised a may skip the window.
template <Window window = Window::checked>
VORN_INLINE Record scaled_sqr(Record& a) {
  if (window == Window::checked && !in_window(a)) [[unlikely]]
    normalise(a);
  return record(pair_sqr(pair_of(a)), 2 * a.exponent);
}

// a / b * 2^extra, where extra halves or doubles the quotient exactly.
VORN_INLINE Record scaled_div(Record& a, Record& b, int extra = 0) {
  normalise_unless_in_window(a, b);
  return record(pair_quotient(pair_of(a), pair_of(b)), a.exponent - b.exponent + extra);
}

// sqrt(v) for v > 0, from a working copy.
VORN_INLINE Record scaled_sqrt(Record v) {
  if (!head_within<-16000, 16000>(v)) [[unlikely]]
    normalise(v);
  if (v.exponent % 2 != 0) {
    v.exponent += 1;
    v.hi *= 0.5L;
    v.lo *= 0.5L;
  }
  return record(pair_sqrt(pair_of(v)), v.exponent / 2);
}

}  // namespace vorn::complex
