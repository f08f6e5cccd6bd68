// x^n for real x and integer n by binary powering, in four ways that differ in their working format
// and in where a negative n takes its reciprocal: first, from 1/x, with one rounding at the end
// (the __pow forms and pow_di_val), or last, after a screen of the special bases (f_powri,
// f_powr4i8, f_powr8i8 and f_powr16i8). A reciprocal taken last would underflow where the power
// overflows, so a power that leaves the working range takes it first. A power that lies beyond the
// result's range for certain, by m |log2 |x||, is the overflow or the underflow itself; one that
// may come near an end of the range is formed with its flags watched, and beside the smallest
// normal number, where the products' errors could leave it on the other side, it is rounded once
// from a precise power.
#include <vorn/fortran.h>
#include <vorn/power.h>

#include <bit>
#include <limits>
#include <type_traits>

#include "complex/kernels.h"
#include "fortran/integers.h"

namespace vorn::fortran {
namespace {

using complex::quad::add;
using complex::quad::div;
using complex::quad::mul;
using complex::quad::sub;

// |log2 |x|| from below, as units * 2^-shift, for a finite non-zero x = (1 + f) 2^e: integer
// arithmetic, so that it raises no flag. Below 1, log2(1 + f) >= (f - f^2/2) / ln 2 and >= f;
// 1 - log2(1 + f) >= (1 - f) / (2 ln 2) by the tangent at 2, and >= 1 - f / ln 2. In units of 2^-32
// each bound is within a sixth of the logarithm (0.84 of it at worst, beside 0.7), and tight beside
// 1 until f or 1 - x nears 2^-32, where it falls to 0. So within 2^-16 of 1 the same bounds are
// taken from all 64 bits of the significand, in units of 2^-64: there f^2/2 < 2^-17 f, and
// -log2(1 - u) >= u / ln 2 for u = 1 - x.
using Wide = unsigned __int128;
inline constexpr uint64_t inverse_ln2 = 0x1'7154'7652;  // 1/ln 2 rounded down
inline constexpr uint64_t half_inverse_ln2 = 0xb8aa'3b29;

struct Log2Bound {
  uint64_t units;
  unsigned shift;
};

VORN_INLINE Log2Bound log2_magnitude_below(int e, uint64_t significand) {
  const uint64_t f = significand << 1 >> 32;  // truncated, so f <= the true fraction
  const uint64_t one = uint64_t{1} << 32;
  if (e == 0 && (f >> 16) == 0) [[unlikely]] {
    const auto slope = static_cast<uint64_t>(Wide{significand << 1} * inverse_ln2 >> 32);
    return {slope - (slope >> 16), 64};
  }
  if (e == -1 && (significand >> 48) == 0xffff) [[unlikely]]
    return {static_cast<uint64_t>(Wide{0 - significand} * inverse_ln2 >> 32), 64};
  if (e >= 0) {
    const auto series = static_cast<uint64_t>(Wide{f - (f * f >> 33)} * inverse_ln2 >> 32);
    return {(static_cast<uint64_t>(e) << 32) + (series > f ? series : f), 32};
  }
  const uint64_t beside_two = (one - 1 - f) * half_inverse_ln2 >> 32;
  const auto slope = static_cast<uint64_t>(Wide{f + 1} * inverse_ln2 >> 32);
  const uint64_t beside_one = slope < one ? one - slope : 0;
  return {
      (static_cast<uint64_t>(-1 - e) << 32) + (beside_two > beside_one ? beside_two : beside_one),
      32};
}

// The exponent and the significand, its leading bit at the top, of a finite x.
VORN_INLINE Log2Bound log2_magnitude_below(double x) {
  using Format = fp::Format<double>;
  const uint64_t fraction = fp::fraction(x);
  if (fp::biased_exponent(x) != 0) {
    const uint64_t top = (fraction | Format::leading_bit) << (63 - Format::fraction_bits);
    return log2_magnitude_below(fp::exponent(x), top);
  }
  if (fraction == 0) return {0, 32};  // a zero claims nothing
  const int shift = std::countl_zero(fraction);
  return log2_magnitude_below(63 - shift + Format::min_subnormal_exponent, fraction << shift);
}

VORN_INLINE Log2Bound log2_magnitude_below(long double x) {
  using Format = fp::Format<long double>;
  const auto [significand, sign_exponent] = fp::fields(x);
  const int biased = sign_exponent & Format::special_exponent;
  if (biased != 0 && (significand >> 63) != 0)
    return log2_magnitude_below(biased - Format::bias, significand);
  // An unnormal, which the x87 takes for no number, claims nothing, and nor does a zero.
  if (biased != 0 || significand == 0) return {0, 32};
  const int shift = std::countl_zero(significand);
  return log2_magnitude_below(63 - shift + Format::min_subnormal_exponent, significand << shift);
}

VORN_INLINE Log2Bound log2_magnitude_below(Quad x) {
  using Format = fp::Format<Quad>;
  const Wide fraction = fp::fraction(x);
  if (fp::biased_exponent(x) != 0) {
    const auto top =
        static_cast<uint64_t>((fraction | Format::leading_bit) >> (Format::fraction_bits - 63));
    return log2_magnitude_below(fp::exponent(x), top);
  }
  if (fraction == 0) return {0, 32};  // a zero claims nothing
  const int shift = fp::leading_zeros(fraction);
  return log2_magnitude_below(127 - shift + Format::min_subnormal_exponent,
                              static_cast<uint64_t>((fraction << shift) >> 64));
}

// Whether m |log2 |x|| is, by the bound from below, at least `binades`.
template <class Real>
VORN_INLINE bool surely_reaches(Real x, uint64_t m, uint64_t binades) {
  const Log2Bound bound = log2_magnitude_below(x);
  if (bound.shift != 32) [[unlikely]]
    return Wide{m} * bound.units >= Wide{binades} << 64;
  return Wide{m} * bound.units >= Wide{binades} << 32;
}

// Whether x^n lies, for certain, beyond the range of Result: at or above 2^(emax + 1), where
// every direction overflows, or at or below half the smallest subnormal, where every direction
// gives what an underflow from far below gives.
enum class Reach : uint8_t { within, overflow, underflow };

template <class Result, class Real, class Int>
VORN_INLINE Reach reach_of(Real x, Int n) {
  if (!fp::is_finite(x) || fp::is_zero(x)) return Reach::within;
  using Format = fp::Format<Result>;
  const bool grows = (fp::magnitude_bits(x) >= fp::magnitude_bits(Real{1})) != (n < 0);
  const uint64_t threshold =
      grows ? Format::max_exponent + 1 : Format::bias + Format::fraction_bits;
  if (!surely_reaches(x, magnitude_of(n), threshold)) return Reach::within;
  return grows ? Reach::overflow : Reach::underflow;
}

// The value and flags of a power beyond the range, rounded in the caller's direction.
template <class Working>
VORN_INLINE Working beyond_range(Reach reach, bool negative) {
  return reach == Reach::overflow ? fp::overflow<Working>(negative)
                                  : fp::underflow<Working>(negative);
}

// Squares only while bits of the exponent remain, so no needless square overflows.
template <class Working, class Unsigned>
VORN_INLINE Working power_by_squaring(Working base, Unsigned m) {
  Working result = 1;
  for (;;) {
    if (m & 1) result = result * base;
    m >>= 1;
    if (m == 0) return result;
    base = base * base;
  }
}

// The same with every product of the sign of the power, from a base of that sign: a square is
// b |b| and a step r = |r| b. Each rounding then goes toward the same end as the last one, so that
// a power rounded in a direction lies on that side of its value, as one rounding would.
template <class Working, class Unsigned>
VORN_INLINE Working signed_power_by_squaring(Working base, Unsigned m) {
  Working result = 1;
  for (;;) {
    if (m & 1) result = fp::abs(result) * base;
    m >>= 1;
    if (m == 0) return result;
    base = fp::abs(base) * base;
  }
}

template <class Working, bool signed_products = false, class Real, class Int>
VORN_INLINE Working power_from_reciprocal(Real x, Int n) {
  if (n == 0) return 1;
  const Working base = x;
  if constexpr (signed_products) {
    const Working signed_base = negative_power(fp::sign_bit(x), n) ? -fp::abs(base) : fp::abs(base);
    return signed_power_by_squaring(n < 0 ? 1 / signed_base : signed_base, magnitude_of(n));
  } else {
    return power_by_squaring(n < 0 ? 1 / base : base, magnitude_of(n));
  }
}

// In x87 arithmetic with 64-bit significands, whatever the caller's precision.
template <bool signed_products = false, class Int>
VORN_INLINE long double extended_power(long double x, Int n) {
  return fp::run_in<fp::Mode::extended,
                    power_from_reciprocal<long double, signed_products, long double, Int>>(x, n);
}

// The screened powers: the special bases first, then the powering with its reciprocal last.
template <class Real, class Int>
VORN_INLINE Real screened_special_or_power(Real x, Int n, bool* special) {
  *special = true;
  if (n == 0 || fp::bits(x) == fp::bits(Real{1})) return 1;
  if (fp::is_nan(x)) return x * x;
  const bool negative = negative_power(fp::sign_bit(x), n);
  if (fp::is_infinite(x)) return fp::negate_if(negative, n > 0 ? fp::infinity<Real> : Real{0});
  if (fp::is_zero(x)) {
    if (n > 0) return fp::negate_if(negative, Real{0});
    fp::raise_divide_by_zero();
    return fp::negate_if(negative, fp::infinity<Real>);
  }
  if (fp::bits(x) == fp::bits(Real{-1})) return negative ? -1 : 1;
  if (n == 1) return x;
  if (n == -1) return static_cast<Real>(1.0 / static_cast<double>(x));
  *special = false;
  return 0;
}

// A power from 2^850 on, by the bound from below, takes its reciprocal first: the bound is at least
// 0.84 of the logarithm, so that a power that it leaves to be inverted last stays normal.
inline constexpr uint64_t double_reciprocal_first = 850;

// The reciprocal of a power that left the double range would be 0 or infinite with the flags of
// the other end, so such a power takes its reciprocal first: its products then fall toward the
// result and leave the range only with it.
template <class Real, class Int>
VORN_INLINE Real powered_then_inverted(Real x, Int n) {
  const uint64_t m = magnitude_of(n);
  if (n < 0 && !fp::is_zero(x) && surely_reaches(x, m, double_reciprocal_first)) [[unlikely]]
    return static_cast<Real>(power_by_squaring(1 / static_cast<double>(x), m));
  const double power = power_by_squaring(static_cast<double>(x), m);
  return static_cast<Real>(n < 0 ? 1 / power : power);
}

template <class Real, class Int>
VORN_INLINE Real power_reciprocal_last(Real x, Int n) {
  bool special;
  const Real screened = screened_special_or_power(x, n, &special);
  if (special) return screened;
  return powered_then_inverted(x, n);
}

// Where the exponent is below 2^31 - 1 and x is finite, the powering alone gives what the screen
// would.
constexpr uint64_t fast_path_exponents = std::numeric_limits<int32_t>::max();

VORN_INLINE bool takes_fast_path(float x, int64_t n) {
  return magnitude_of(n) < fast_path_exponents && fp::is_finite(x);
}

// Binary128, by the runtime's arithmetic.
constexpr Quad quad_one = 1;
constexpr Quad quad_zero = 0;

// As for double, a power from 2^13700 on takes its reciprocal first.
inline constexpr uint64_t quad_reciprocal_first = 13700;

VORN_INLINE Quad quad_beyond_range(Reach reach, bool negative) {
  const Quad bound = reach == Reach::overflow ? fp::max_finite<Quad> : fp::min_normal<Quad>;
  return mul(fp::negate_if(negative, bound), bound);
}

// From the lowest set bit of m, which is not zero. With signed products, as in
// signed_power_by_squaring, from a base of the power's sign.
template <bool signed_products = false>
VORN_INLINE Quad quad_power_by_squaring(Quad base, uint64_t m) {
  const auto product = [](Quad a, Quad b) { return mul(signed_products ? fp::abs(a) : a, b); };
  while ((m & 1) == 0) {
    base = product(base, base);
    m >>= 1;
  }
  Quad result = base;
  for (;;) {
    m >>= 1;
    if (m == 0) return result;
    base = product(base, base);
    if (m & 1) result = product(result, base);
  }
}

// x with the sign of x^n, where the products are to keep the power's sign.
template <bool signed_products, class Int>
VORN_INLINE Quad quad_signed_base(Quad x, Int n) {
  if constexpr (!signed_products) return x;
  return fp::negate_if(negative_power(fp::sign_bit(x), n), fp::abs(x));
}

template <class Int, bool signed_products = false>
VORN_INLINE Quad quad_power_from_reciprocal(Quad x, Int n) {
  if (n == 0) {
    fp::evaluate(add(quad_zero, x));  // for the flags of a signalling or subnormal x
    return quad_one;
  }
  if (fp::bits(x) == fp::bits(quad_one)) return quad_one;
  const bool negative = negative_power(fp::sign_bit(x), n);
  if (fp::bits(x) == fp::bits(Quad{-1})) return negative ? Quad{-1} : quad_one;
  if (fp::is_zero(x)) {
    if (n > 0) return fp::negate_if(negative, quad_zero);
    fp::raise_divide_by_zero();
    return fp::negate_if(negative, fp::infinity<Quad>);
  }
  if (n == 1) return add(x, quad_zero);
  const Quad base = quad_signed_base<signed_products>(x, n);
  return quad_power_by_squaring<signed_products>(n < 0 ? div(quad_one, base) : base,
                                                 magnitude_of(n));
}

// x^n beside the smallest normal number, to decide the side of a result there: the power as
// (hi + lo) 2^exponent with 1 <= |hi| < 2, from binary128 pairs rounded to nearest. A product of
// pairs errs by some 2^-224 of itself, and binary powering doubles an error with each square, so
// that for |n| < 2^64 the power errs by less than 2^-150 of itself. It is then rounded once, in
// integers, into the result's format in the caller's direction.
struct PrecisePower {
  Quad hi;
  Quad lo;
  __int128 exponent;
};

constexpr Quad quad_half = 0x1p-1Q;
constexpr Quad quad_two = 2;

VORN_INLINE PrecisePower precise_product(const PrecisePower& a, const PrecisePower& b) {
  const Quad head = mul(a.hi, b.hi);
  const Quad error = __fmaq(a.hi, b.hi, fp::negate_if(true, head));  // exact
  const Quad tail = add(error, add(mul(a.hi, b.lo), mul(a.lo, b.hi)));
  const Quad hi = add(head, tail);
  const Quad lo = sub(tail, sub(hi, head));  // exact, for |head| >= |tail|
  if (fp::magnitude_below<quad_two>(hi)) return {hi, lo, a.exponent + b.exponent};
  return {mul(hi, quad_half), mul(lo, quad_half), a.exponent + b.exponent + 1};
}

// |x| = s 2^e with s in [1, 2), exactly, for a finite non-zero x.
template <class Real>
VORN_INLINE PrecisePower precise_magnitude(Real x) {
  using Format = fp::Format<Quad>;
  Wide significand;
  int exponent;
  if constexpr (std::is_same_v<Real, Quad>) {
    significand = fp::fraction(x) | (fp::biased_exponent(x) != 0 ? Format::leading_bit : 0);
    exponent = fp::last_place_exponent(x);
  } else {
    const auto [digits, place] = fp::integer_significand(x);
    significand = digits;
    exponent = place;
  }
  const int shift = fp::leading_zeros(significand) - (127 - Format::fraction_bits);
  significand <<= shift;
  const Quad s = fp::from_bits<Quad>(Wide{Format::bias} << Format::fraction_bits |
                                     (significand & Format::fraction_mask));
  return {s, quad_zero, __int128{exponent} - shift + Format::fraction_bits};
}

// base^m, or its reciprocal: one body for every format and width.
[[gnu::noinline]] PrecisePower precise_power_of(PrecisePower base, uint64_t m, bool reciprocal) {
  PrecisePower power = {quad_one, quad_zero, 0};
  for (;; m >>= 1) {
    if (m & 1) power = precise_product(power, base);
    if (m <= 1) break;
    base = precise_product(base, base);
  }
  if (!reciprocal) return power;
  // 1/(hi + lo) = q + q (1 - q hi - q lo), where q = 1/hi and 1 - q hi is exact.
  const Quad q = div(quad_one, power.hi);
  const Quad residual = sub(__fmaq(fp::negate_if(true, q), power.hi, quad_one), mul(q, power.lo));
  const Quad correction = mul(q, residual);
  const Quad hi = add(q, correction);
  const Quad lo = sub(correction, sub(hi, q));  // exact, for |q| >= |correction|
  if (!fp::magnitude_below<quad_one>(hi)) return {hi, lo, -power.exponent};
  return {mul(hi, quad_two), mul(lo, quad_two), -power.exponent - 1};
}

template <class Real, class Int>
VORN_INLINE PrecisePower precise_power(Real x, Int n) {
  return precise_power_of(precise_magnitude(x), magnitude_of(n), n < 0);
}

// The power rounded once into Result in the caller's direction, and whether it was inexact.
template <class Result>
struct Rounded {
  Result value;
  bool inexact;
};

template <class Result>
VORN_INLINE Rounded<Result> rounded_once(const PrecisePower& power, bool negative) {
  using Format = fp::Format<Result>;
  constexpr int digits = Format::digits;
  constexpr int quad_fraction_bits = fp::Format<Quad>::fraction_bits;
  const Wide head = fp::fraction(power.hi) | fp::Format<Quad>::leading_bit;  // hi 2^112
  const int lo_sign = fp::is_zero(power.lo) ? 0 : fp::sign_bit(power.lo) ? -1 : 1;
  // The last place of the result, below normal numbers that of the smallest subnormal.
  const __int128 lowest_place = Format::min_subnormal_exponent;
  const __int128 place =
      power.exponent >= Format::min_exponent ? power.exponent - (digits - 1) : lowest_place;
  const __int128 dropped = place - (power.exponent - quad_fraction_bits);  // at least 0
  Wide kept = 0;
  Wide rest = head;
  bool above_half = false;
  bool at_half = false;
  if (dropped < 120) {
    const auto count = static_cast<unsigned>(dropped);
    kept = head >> count;
    rest = head & ((Wide{1} << count) - 1);
    if (count > 0) {
      const Wide twice = rest << 1;
      above_half = twice > (Wide{1} << count) || (twice == (Wide{1} << count) && lo_sign > 0);
      at_half = twice == (Wide{1} << count) && lo_sign == 0;
    }
  }
  const bool inexact = rest != 0 || lo_sign != 0;
  const bool below_kept = rest == 0 && lo_sign < 0;  // the value lies just below kept 2^place
  const fp::Rounding direction = fp::Extended<Result> ? fp::x87::rounding() : fp::mxcsr::rounding();
  if (direction == fp::Rounding::nearest) {
    if (above_half || (at_half && (kept & 1) != 0)) ++kept;
  } else if ((direction == fp::Rounding::upward) != negative &&
             direction != fp::Rounding::toward_zero) {
    if (inexact && !below_kept) ++kept;
  } else if (below_kept) {
    --kept;
  }
  // The biased exponent of kept 2^place, whose leading bit, if any, is at digits - 1 or one above.
  __int128 biased = place == lowest_place ? 0 : place + (digits - 1) + Format::bias;
  if ((kept >> digits) != 0) {
    kept >>= 1;
    ++biased;
  }
  if (biased == 0 && (kept >> (digits - 1)) != 0) biased = 1;
  Result value;
  if constexpr (fp::Extended<Result>)
    value = fp::from_fields(static_cast<uint16_t>(biased) | (negative ? 0x8000 : 0),
                            static_cast<uint64_t>(kept));
  else
    value = fp::from_bits<Result>((negative ? Format::sign_mask : 0) |
                                  static_cast<fp::Bits<Result>>(biased) << Format::fraction_bits |
                                  (static_cast<fp::Bits<Result>>(kept) & Format::fraction_mask));
  return {value, inexact};
}

template <class Result, class Real, class Int>
VORN_RARE Rounded<Result> precisely_rounded(Real x, Int n) {
  const PrecisePower power = fp::run_in<fp::Mode::sse_nearest, precise_power<Real, Int>>(x, n);
  return rounded_once<Result>(power, negative_power(fp::sign_bit(x), n));
}

// Whether x^n may lie beyond the normal range of Result, or beside one of its ends. For
// x = (1 + f) 2^e, |log2 |x|| <= |e| + 1, so the normal range holds |x|^m, away from its ends,
// wherever m (|e| + 1) stays below the binades between 1 and twice the smallest normal number:
// integers that cost the common path little. Subnormal, zero, infinite and NaN bases take the
// careful way.
template <class Result, class Real, class Int>
VORN_INLINE bool may_reach_range_end(Real x, Int n) {
  constexpr uint64_t binades = fp::Format<Result>::bias - 2;
  const uint64_t m = magnitude_of(n);
  const int biased = fp::biased_exponent(x);
  const uint64_t exponent = biased >= fp::Format<Real>::bias
                                ? static_cast<uint64_t>(biased - fp::Format<Real>::bias)
                                : static_cast<uint64_t>(fp::Format<Real>::bias - biased);
  const uint64_t above = biased == 0 ? binades : exponent + 1;
  return m >= binades || m * above >= binades;
}

// The flags of a power that leaves the normal range or comes beside its ends, which its steps
// raise for themselves and not for the result: a step may underflow where the result is normal
// (a reciprocal rounded below the smallest normal number, or a negative base's squares on the
// other side of it), and a power that ends subnormal after an exact last step was inexact, if at
// all, while its products were still normal, or wider, and then nothing raised underflow. So the
// power is formed with the flags lowered, and what it raised is kept but for underflow, which
// follows the result: raised where it is subnormal, or zero, and inexact. Where the products of a
// negative base's power keep their own signs, its squares round as positive numbers and an odd
// power as a negative one, so that in a directed rounding a power beside an end of the range can
// lie on its far side from the value: the squares of a negative number overflow upward to +inf,
// or fall downward to +0, where the power is due -max or -tiny. There `signed_power`, which gives
// each product the sign of the power, forms it on its side.
template <auto power, auto signed_power, class Real, class Int>
VORN_INLINE auto power_on_its_side(Real x, Int n) {
  if constexpr (!std::is_null_pointer_v<decltype(signed_power)>)
    if (fp::sign_bit(x) && fp::is_finite(x)) return signed_power(x, n);
  return power(x, n);
}

// The value and flags of a power beyond the range, rounded in the caller's direction: as the
// products would, but in one step, whose sign is that of the power. 80-bit results are formed
// with 64-bit significands whatever the caller's precision, as the products are.
template <class Result>
VORN_INLINE Result beyond_range_of(Reach reach, bool negative) {
  if constexpr (std::is_same_v<Result, Quad>)
    return quad_beyond_range(reach, negative);
  else if constexpr (fp::Extended<Result>)
    return fp::run_in<fp::Mode::extended, beyond_range<long double>>(reach, negative);
  else
    return beyond_range<Result>(reach, negative);
}

template <auto power, auto signed_power, class Real, class Int>
VORN_RARE auto settled_power(Real x, Int n) {
  using Result = decltype(power(x, n));
  if (const Reach reach = reach_of<Result>(x, n); reach != Reach::within)
    return beyond_range_of<Result>(reach, negative_power(fp::sign_bit(x), n));
  const fp::RaisedFlags earlier = fp::raised_flags();
  fp::lower_flags_since({});
  Result result = power_on_its_side<power, signed_power>(x, n);
  fp::evaluate(result);
  const fp::RaisedFlags raised = fp::raised_flags();
  uint32_t flags = (raised.sse | raised.x87) & ~fp::flag::underflow;
  // The products' errors, some |n| units of their last place, may take a power beside the smallest
  // normal number to its other side, or to it from below: the precise power tells. Farther below,
  // where the side is plain, the products' rounding stands.
  constexpr Result low = fp::from_bits<Result>(fp::Format<Result>::leading_bit >> 1);  // subnormal
  constexpr Result high = fp::pow2<Result>(fp::Format<Result>::min_exponent + 1);
  if ((flags & fp::flag::inexact) != 0 && !fp::magnitude_below<low>(result) &&
      fp::magnitude_below<high>(result) && fp::is_finite(x)) {
    const Rounded<Result> rounded = precisely_rounded<Result>(x, n);
    result = rounded.value;
    flags &= ~fp::flag::inexact;
    if (rounded.inexact) flags |= fp::flag::inexact;
  }
  // For |n| in the billions the products' roundings in a directed mode add up to binades, and can
  // carry a power whose value lies well inside the range to an infinity or a zero: there too the
  // precise power tells. Beside the ends themselves the products' result stands.
  if ((fp::is_zero(result) || fp::is_infinite(result)) && fp::is_finite(x) && !fp::is_zero(x)) {
    const PrecisePower precise = fp::run_in<fp::Mode::sse_nearest, precise_power<Real, Int>>(x, n);
    using Format = fp::Format<Result>;
    if (precise.exponent > Format::min_subnormal_exponent &&
        precise.exponent < Format::max_exponent) {
      const Rounded<Result> rounded =
          rounded_once<Result>(precise, negative_power(fp::sign_bit(x), n));
      result = rounded.value;
      flags &= ~(fp::flag::overflow | fp::flag::inexact);
      if (rounded.inexact) flags |= fp::flag::inexact;
    }
  }
  const bool tiny = fp::is_subnormal(result) || fp::is_zero(result);
  if (tiny && (flags & fp::flag::inexact) != 0) flags |= fp::flag::underflow;
  fp::lower_flags_since({earlier.sse | flags, earlier.x87});
  return result;
}

template <auto power, auto signed_power = nullptr, class Real, class Int>
VORN_INLINE auto with_underflow(Real x, Int n) {
  using Result = decltype(power(x, n));
  if (may_reach_range_end<Result>(x, n)) [[unlikely]]
    return settled_power<power, signed_power>(x, n);
  return power(x, n);
}

template <class Result, class Int, bool signed_products = false>
VORN_INLINE Result power_through_double(Result x, Int n) {
  return static_cast<Result>(power_from_reciprocal<double, signed_products>(x, n));
}

template <class Int, bool signed_products = false>
VORN_INLINE double power_through_extended(double x, Int n) {
  return static_cast<double>(
      extended_power<signed_products>(fp::opaque(x), n));  // not loaded before n is tested
}

}  // namespace

// Reciprocal first, in double: one rounding to float.
VORN_EXPORT float __powr4i4(float x, int32_t n) {
  return with_underflow<power_through_double<float, int32_t>>(x, n);
}
VORN_EXPORT float __powr4i8(float x, int64_t n) {
  return with_underflow<power_through_double<float, int64_t>>(x, n);
}

// Reciprocal first, in x87 arithmetic: one rounding to double, in the caller's direction.
VORN_EXPORT double __powr8i4(double x, int32_t n) {
  if (n == 0) return 1;  // nothing is done with x, not even a conversion
  return with_underflow<power_through_extended<int32_t>, power_through_extended<int32_t, true>>(x,
                                                                                                n);
}
VORN_EXPORT double __powr8i8(double x, int64_t n) {
  if (n == 0) return 1;  // nothing is done with x, not even a conversion
  return with_underflow<power_through_extended<int64_t>, power_through_extended<int64_t, true>>(x,
                                                                                                n);
}

// With n = 0, x + 0 still raises what x itself would.
template <class Int, bool signed_products = false>
VORN_INLINE long double extended_power_of_extended(long double x, Int n) {
  if (n == 0) fp::evaluate(fp::run_in<fp::Mode::extended, [](long double v) { return v + 0; }>(x));
  return extended_power<signed_products>(x, n);
}
VORN_EXPORT long double __powr10i4(long double x, int32_t n) {
  return with_underflow<extended_power_of_extended<int32_t>,
                        extended_power_of_extended<int32_t, true>>(x, n);
}
VORN_EXPORT long double __powr10i8(long double x, int64_t n) {
  return with_underflow<extended_power_of_extended<int64_t>,
                        extended_power_of_extended<int64_t, true>>(x, n);
}

VORN_EXPORT Quad __powr16i4(Quad x, int32_t n) {
  return with_underflow<quad_power_from_reciprocal<int32_t>,
                        quad_power_from_reciprocal<int32_t, true>>(x, n);
}
VORN_EXPORT Quad __powr16i8(Quad x, int64_t n) {
  return with_underflow<quad_power_from_reciprocal<int64_t>,
                        quad_power_from_reciprocal<int64_t, true>>(x, n);
}

// Reciprocal first, every product rounded to double.
VORN_EXPORT double __libm_pow_di_val(double x, int32_t n) {
  return with_underflow<power_through_double<double, int32_t>,
                        power_through_double<double, int32_t, true>>(x, n);
}
VORN_ALIAS(pow_di_val, __libm_pow_di_val);
VORN_ALIAS(__libm_f_powdi, __libm_pow_di_val);
VORN_ALIAS(f_powdi, __libm_pow_di_val);

VORN_INLINE float narrowed_power(float x, int32_t n) {
  return static_cast<float>(__libm_pow_di_val(x, n));
}
VORN_EXPORT float __libm_pow_ri_val(float x, int32_t n) {
  return with_underflow<narrowed_power>(x, n);
}
VORN_ALIAS(pow_ri_val, __libm_pow_ri_val);

// Reciprocal last.
VORN_EXPORT float __libm_f_powri(float x, int32_t n) {
  return with_underflow<power_reciprocal_last<float, int32_t>>(x, n);
}
VORN_ALIAS(f_powri, __libm_f_powri);

VORN_INLINE float float_power_of_long_exponent(float x, int64_t n) {
  if (takes_fast_path(x, n)) return powered_then_inverted(x, n);
  return power_reciprocal_last(x, n);
}
VORN_EXPORT float __libm_f_powr4i8(float x, int64_t n) {
  return with_underflow<float_power_of_long_exponent>(x, n);
}
VORN_ALIAS(f_powr4i8, __libm_f_powr4i8);

// Its fast path takes the reciprocal first.
template <bool signed_products = false>
VORN_INLINE double double_power_of_long_exponent(double x, int64_t n) {
  if (magnitude_of(n) < fast_path_exponents && fp::is_finite(x))
    return power_from_reciprocal<double, signed_products>(x, n);
  return power_reciprocal_last(x, n);
}
VORN_EXPORT double __libm_f_powr8i8(double x, int64_t n) {
  return with_underflow<double_power_of_long_exponent<>, double_power_of_long_exponent<true>>(x, n);
}
VORN_ALIAS(f_powr8i8, __libm_f_powr8i8);

template <bool signed_products = false>
VORN_INLINE Quad quad_power_reciprocal_last(Quad x, int64_t n) {
  if (n == 0 || fp::bits(x) == fp::bits(quad_one)) return quad_one;
  if (fp::is_nan(x)) {
    if (fp::is_signalling(x)) fp::raise_invalid();
    return mul(x, x);
  }
  if (fp::is_infinite(x) || fp::is_zero(x)) {
    const bool negative = negative_power(fp::sign_bit(x), n);
    if (fp::is_zero(x) && n < 0) fp::raise_divide_by_zero();
    return fp::negate_if(negative, fp::is_infinite(x) == (n > 0) ? fp::infinity<Quad> : quad_zero);
  }
  if (fp::bits(x) == fp::bits(Quad{-1})) return negative_power(true, n) ? Quad{-1} : quad_one;
  if (n == 1) return x;
  if (n == -1) return div(quad_one, x);
  // As in powered_then_inverted.
  const Quad base = quad_signed_base<signed_products>(x, n);
  if (n < 0 && surely_reaches(x, magnitude_of(n), quad_reciprocal_first))
    return quad_power_by_squaring<signed_products>(div(quad_one, base), magnitude_of(n));
  const Quad power = quad_power_by_squaring<signed_products>(base, magnitude_of(n));
  return n < 0 ? div(quad_one, power) : power;
}

VORN_EXPORT void __libm_f_powr16i8(Quad* result, const Quad* x_pointer, int64_t n) {
  *result =
      with_underflow<quad_power_reciprocal_last<>, quad_power_reciprocal_last<true>>(*x_pointer, n);
}
VORN_ALIAS(f_powr16i8, __libm_f_powr16i8);

// Real exponents: the library's own pow and powf.
VORN_EXPORT double __libm_f_powdd(double x, double y) { return __libm_pow(x, y); }
VORN_ALIAS(f_powdd, __libm_f_powdd);
VORN_EXPORT float __libm_f_powrr(float x, float y) { return __libm_powf(x, y); }
VORN_ALIAS(f_powrr, __libm_f_powrr);
VORN_EXPORT double __libm_pow_dd(const double* x, const double* y) { return __libm_pow(*x, *y); }
VORN_ALIAS(pow_dd, __libm_pow_dd);

}  // namespace vorn::fortran
