// The inverse hyperbolic and circular functions in binary128.
//
// acosh and asinh follow Hull, Fairgrieve and Tang. With P the part compared with 1 (x for acosh,
// y for asinh) and Q the other, R = |P + 1 + iQ|, S = |P - 1 + iQ| and A = (R + S)/2:
//
//   acosh: Re = acosh A, Im = acos(P/A);  asinh: Re = acosh A, Im = asin(P/A),
//
// where A - 1 and the angle are rewritten as quotients of sums where they would cancel. Where a
// part reaches 2^8100, both are log(2z) to within 2^-16200. atanh z = (log1p(4x/|z - 1|^2) +
// i atan2(2y, 1 - |z|^2)) / 4, the second part halved. acos, asin and atan are quarter turns.
#include "complex/quad/arithmetic.h"

namespace vorn::complex::quad {
namespace {

constexpr Quad quarter = 0x1p-2Q;
constexpr Quad four = 4;
constexpr Quad minus_two = -2;
constexpr Quad minus_half = -0x1p-1Q;
constexpr Quad crossover_a = 0x1.8p0Q;                                 // 1.5
constexpr Quad crossover_acos = 0x1.488ce703afb7e90ff972474538efp-1Q;  // 0.6417
constexpr Quad crossover_asin = 0x1.cccccccccccccccccccccccccccdp-1Q;  // 0.9

// Parts from 2^8100 on are scaled by 2^-11999 before they are squared.
constexpr int large_exponent = 8100;
constexpr int small_exponent = -8100;
constexpr Quad large_scale = 0x1p-11999Q;
constexpr Quad log_of_large_scale_and_two = 0x1.03ee211c0456eb3aa4bc8c13adc9p13Q;  // 12000 ln 2
// Below this, a part scaled by 2^-11999 has a square that underflows.
constexpr Quad smaller_negligible = 0x1p3808Q;

// Below 2^-250, a part beside an exact 1 gives a result of sqrt(part).
constexpr int tiny_exponent = -250;

// The high word with a sticky bit for the low one, and the exponent that it gives.
VORN_INLINE uint64_t sticky_high(Quad v) {
  const uint64_t high = static_cast<uint64_t>(fp::magnitude_bits(v) >> 64);
  return high | uint64_t{static_cast<uint64_t>(fp::bits(v)) != 0};
}

VORN_INLINE int exponent_of(Quad v) {
  return static_cast<int>(sticky_high(v) >> 48) - fp::Format<Quad>::bias;
}

VORN_INLINE bool at_least_one(Quad v) { return sticky_high(v) >= 0x3fff'0000'0000'0000; }

VORN_INLINE Quad sign_flipped_by(bool flip, Quad v) { return fp::negate_if(flip, v); }

// +1 or -1 by the sign bit of v, as a factor.
VORN_INLINE Quad unit_signed_as(Quad v) { return fp::sign_bit(v) ? minus_one : one; }

enum class Role : uint8_t { acosh, asinh };

struct Polar {
  Quad magnitude;
  Quad angle;
};

// log(2 |z|) and arg z, where a part reaches 2^8100.
VORN_INLINE Polar of_large(Quad x_magnitude, Quad y_magnitude) {
  const bool x_larger = fp::magnitude_bits(x_magnitude) >= fp::magnitude_bits(y_magnitude);
  const Quad larger = mul(large_scale, x_larger ? x_magnitude : y_magnitude);
  const Quad smaller = x_larger ? y_magnitude : x_magnitude;
  // The larger square lies in [2^-7798, 2^8770]. Where the smaller one, scaled, would underflow, it
  // is below 2^-8584 of it: a term of 2^-240 of it rounds the sum the same way in every direction,
  // and raises nothing.
  const Quad larger_square = mul(larger, larger);
  Quad smaller_square = mul(larger_square, 0x1p-240Q);
  if (!fp::magnitude_below<smaller_negligible>(smaller)) {
    const Quad smaller_scaled = mul(large_scale, smaller);
    smaller_square = mul(smaller_scaled, smaller_scaled);
  }
  const Quad squares = add(larger_square, smaller_square);
  return {add(log_of_large_scale_and_two, mul(half, __logq(squares))),
          __atan2q(y_magnitude, x_magnitude)};
}

// The real part acosh A and the angle, for finite non-zero parts below 2^8100, neither of which
// is then exact.
template <Role role>
Polar hull_fairgrieve_tang(Quad p, Quad q) {
  constexpr bool is_acosh = role == Role::acosh;
  const Quad q2 = mul(q, q);
  const Quad p1 = add(p, one);
  const Quad m1 = sub(p, one);
  const Quad r = sqrt_to_nearest<fp::Probe::inexact>(add(mul(p1, p1), q2));
  const Quad s = sqrt_to_nearest<fp::Probe::inexact>(add(mul(m1, m1), q2));
  const Quad a = mul(half, add(r, s));
  const Quad d = equal(s, m1) ? q : sub(s, m1);
  const Quad g = div(q2, add(p1, r));

  Quad magnitude;
  if (exponent_of(q) < small_exponent) {
    if (less_equal(p, crossover_a))
      magnitude =
          at_least_one(p)
              ? __log1pq(add(sqrt_to_nearest<fp::Probe::inexact>(mul(p1, m1)), m1))
              : __log1pq(
                    mul(q, sqrt_to_nearest<fp::Probe::inexact>(sub(div(half, p1), div(half, m1)))));
    else
      magnitude = __logq(add(p, sqrt_to_nearest<fp::Probe::inexact>(mul(p1, m1))));
  } else if (less_equal(a, crossover_a)) {
    const bool below_one = is_acosh ? less(p, one) : !at_least_one(p);
    const Quad u = below_one ? div(q2, d) : add(m1, s);
    const Quad a_minus_1 = mul(half, add(g, u));
    magnitude =
        __log1pq(add(a_minus_1, sqrt_to_nearest<fp::Probe::inexact>(mul(a_minus_1, add(a, one)))));
  } else {
    magnitude = __logq(add(a, sqrt_to_nearest<fp::Probe::inexact>(mul(sub(a, one), add(a, one)))));
  }

  const Quad limit = mul(is_acosh ? crossover_acos : crossover_asin, a);
  if (is_acosh ? less(p, limit) : less_equal(p, limit))
    return {magnitude, is_acosh ? __acosq(div(p, a)) : __asinq(div(p, a))};
  const Quad pa = add(p, a);
  const bool small_p = is_acosh ? less_equal(p, one) : !at_least_one(p);
  const Quad v = small_p ? sqrt_to_nearest<fp::Probe::inexact>(mul(mul(half, pa), add(g, d)))
                         : mul(q, sqrt_to_nearest<fp::Probe::inexact>(
                                      mul(half, add(div(pa, add(p1, r)), div(pa, add(s, m1))))));
  return {magnitude, is_acosh ? __atan2q(v, p) : __atan2q(p, v)};
}

// For finite non-zero x and y.
template <Role role>
VORN_INLINE Polar inverse_ordinary(Quad x, Quad y) {
  const Quad x_magnitude = fp::abs(x);
  const Quad y_magnitude = fp::abs(y);
  const Quad p = role == Role::acosh ? x_magnitude : y_magnitude;
  const Quad q = role == Role::acosh ? y_magnitude : x_magnitude;
  if (fp::magnitude_bits(p) == fp::bits(one) && exponent_of(q) < tiny_exponent) {
    const Quad root = sqrt_to_nearest(q);
    return {root, role == Role::acosh ? root : half_pi};
  }
  if (exponent_of(x) >= large_exponent || exponent_of(y) >= large_exponent)
    return of_large(x_magnitude, y_magnitude);
  return hull_fairgrieve_tang<role>(p, q);
}

// Where a part is zero, infinite or a NaN: the values of C, as the double functions give them.
VORN_RARE Complex<Quad> acosh_rare(Quad x, Quad y) {
  if (fp::is_zero(y)) {
    if (fp::is_nan(x)) return Complex<Quad>{mul(x, x), mul(x, x)};
    if (!at_least_one(x)) return Complex<Quad>{zero, mul(unit_signed_as(y), __acosq(x))};
    return Complex<Quad>{__acoshq(fp::abs(x)), mul(unit_signed_as(y), __acosq(unit_signed_as(x)))};
  }
  if (fp::is_zero(x) && !fp::is_nan(y)) return Complex<Quad>{__asinhq(fp::abs(y)), __atan2q(y, x)};
  if (fp::is_nan(y)) {
    if (fp::is_finite(x)) return Complex<Quad>{mul(y, y), mul(y, y)};
    if (fp::is_infinite(x)) return Complex<Quad>{mul(x, x), __atan2q(y, x)};
    return Complex<Quad>{mul(x, x), mul(y, y)};
  }
  if (fp::is_infinite(y))
    return Complex<Quad>{fp::is_infinite(x) ? mul(x, x) : mul(y, y), __atan2q(y, x)};
  if (fp::is_nan(x)) return Complex<Quad>{mul(x, x), mul(x, x)};
  return Complex<Quad>{mul(x, x), __atan2q(y, x)};
}

VORN_RARE Complex<Quad> asinh_rare(Quad x, Quad y) {
  if (fp::is_zero(y)) return Complex<Quad>{__asinhq(x), y};
  if (fp::is_zero(x) && !fp::is_nan(y)) {
    if (!at_least_one(y)) return Complex<Quad>{mul(unit_signed_as(x), zero), __asinq(y)};
    return Complex<Quad>{mul(unit_signed_as(x), __acoshq(fp::abs(y))), __asinq(unit_signed_as(y))};
  }
  if (fp::is_nan(y)) {
    if (fp::is_finite(x)) return Complex<Quad>{mul(y, y), mul(y, y)};
    if (fp::is_infinite(x))
      return Complex<Quad>{mul(unit_signed_as(x), mul(x, x)), __atan2q(y, fp::abs(x))};
    return Complex<Quad>{mul(x, x), mul(y, y)};
  }
  if (fp::is_infinite(y)) {
    const Quad growth = fp::is_infinite(x) ? mul(x, x) : mul(y, y);
    return Complex<Quad>{mul(unit_signed_as(x), growth), __atan2q(y, fp::abs(x))};
  }
  if (fp::is_nan(x)) return Complex<Quad>{mul(x, x), mul(x, x)};
  return Complex<Quad>{mul(unit_signed_as(x), mul(x, x)), __atan2q(y, fp::abs(x))};
}

// acos z where a part is zero, infinite or a NaN, as the other formats give it; elsewhere acos z is
// acosh z turned a quarter.
VORN_RARE Complex<Quad> acos_rare(Quad x, Quad y) {
  if (fp::is_zero(x)) return Complex<Quad>{__acosq(x), __asinhq(negate(y))};  // rounded as it falls
  if (fp::is_nan(y)) {
    if (fp::is_infinite(x)) return Complex<Quad>{mul(y, y), mul(x, x)};
    if (fp::is_nan(x)) return Complex<Quad>{mul(x, x), mul(y, y)};
    return Complex<Quad>{mul(y, y), mul(y, y)};
  }
  const Quad unit = unit_signed_as(y);
  if (fp::is_infinite(y))
    return Complex<Quad>{mul(unit, __atan2q(y, x)), mul(negate(unit), mul(y, y))};
  if (fp::is_nan(x)) return Complex<Quad>{mul(x, x), mul(x, x)};
  if (fp::is_infinite(x))
    return Complex<Quad>{mul(unit, __atan2q(y, x)), mul(negate(unit), mul(x, x))};
  // y is zero.
  if (!at_least_one(x)) return Complex<Quad>{__acosq(x), mul(negate(unit), zero)};
  return Complex<Quad>{__acosq(unit_signed_as(x)), mul(negate(unit), __acoshq(fp::abs(x)))};
}

// Also for a zero y beside |x| = 1 or inside it; beyond, the general formulas serve.
VORN_RARE Complex<Quad> atanh_rare(Quad x, Quad y) {
  const Quad zero_as_x = mul(unit_signed_as(x), zero);
  if (fp::is_nan(x)) {
    if (fp::is_finite(y)) return Complex<Quad>{mul(x, x), mul(x, x)};
    if (fp::is_nan(y)) return Complex<Quad>{mul(x, x), mul(y, y)};
    fp::evaluate(mul(x, x));  // for a signalling NaN
    return Complex<Quad>{zero, __atanq(y)};
  }
  if (fp::is_infinite(y)) return Complex<Quad>{zero_as_x, __atanq(y)};
  if (fp::is_nan(y)) {
    if (fp::is_infinite(x) || fp::is_zero(x)) return Complex<Quad>{zero_as_x, __atanq(y)};
    return Complex<Quad>{mul(y, y), mul(y, y)};
  }
  if (fp::is_infinite(x)) return Complex<Quad>{zero_as_x, __asinq(unit_signed_as(y))};
  if (fp::is_zero(x)) return Complex<Quad>{zero_as_x, __atanq(y)};
  return Complex<Quad>{__atanhq(x), mul(unit_signed_as(y), zero)};
}

// atanh of |x| + i|y| for finite x and y, neither zero unless y beside |x| > 1.
Polar atanh_of_magnitudes(Quad x, Quad y) {
  const int x_exponent = exponent_of(x);
  const int y_exponent = exponent_of(y);
  const auto in_range = [](int e) { return e >= small_exponent && e < large_exponent; };
  if (in_range(x_exponent) && in_range(y_exponent)) {
    const Quad below = sub(x, one);
    const Quad y2 = mul(y, y);
    return {mul(quarter, __log1pq(div(mul(four, x), add(mul(below, below), y2)))),
            mul(half, __atan2q(mul(two, y), negate(add(mul(below, add(x, one)), y2))))};
  }
  if (x_exponent >= large_exponent || y_exponent >= large_exponent) {
    // The formulas above divided through by the larger part, without the terms that it drowns.
    if (sticky_high(x) <= sticky_high(y)) {
      const Quad q = div(x, y);
      const Quad d = add(mul(y, minus_half), mul(q, mul(x, minus_half)));
      return {mul(quarter, __log1pq(div(mul(q, minus_two), d))), mul(half, __atan2q(one, d))};
    }
    const Quad q = div(y, x);
    const Quad d = add(mul(x, minus_half), mul(q, mul(y, minus_half)));
    return {mul(quarter, __log1pq(div(minus_two, d))), mul(half, __atan2q(q, d))};
  }
  if (x_exponent < small_exponent) {
    const Quad y2 = mul(y, y);
    return {mul(quarter, __log1pq(div(mul(four, x), add(one, y2)))),
            mul(half, __atan2q(mul(two, y), sub(one, y2)))};
  }
  // Now y is below 2^-8100, and y^2 is lost beside 1 - x^2.
  if (equal(x, one)) return {mul(half, sub(ln2, __logq(y))), mul(half, __atan2q(two, negate(y)))};
  const Quad below = sub(x, one);
  const Quad above = add(x, one);
  Quad magnitude;
  if (less(mul(x, four), mul(mul(crossover_a, below), below))) {
    magnitude = mul(quarter, __log1pq(div(mul(x, four), mul(below, below))));
  } else {
    const Quad ratio = div(above, below);
    magnitude = mul(quarter, __logq(mul(ratio, ratio)));
  }
  return {magnitude, mul(half, __atan2q(mul(two, y), negate(mul(above, below))))};
}

}  // namespace

VORN_EXPORT Complex<Quad> __cacoshq(Complex<Quad> z) {
  const auto& [x, y] = z;
  if (!is_ordinary(x, y)) [[unlikely]]
    return acosh_rare(x, y);
  // Off the axes no part vanishes.
  const UnderflowOfParts underflow(x, y);
  const auto [magnitude, angle] = inverse_ordinary<Role::acosh>(x, y);
  const Quad turned = fp::sign_bit(x) ? sub(pi, angle) : angle;
  return underflow.settled(Complex<Quad>{magnitude, sign_flipped_by(fp::sign_bit(y), turned)}, true,
                           true);
}

VORN_EXPORT Complex<Quad> __casinhq(Complex<Quad> z) {
  const auto& [x, y] = z;
  if (!is_ordinary(x, y)) [[unlikely]]
    return asinh_rare(x, y);
  const UnderflowOfParts underflow(x, y);
  const auto [magnitude, angle] = inverse_ordinary<Role::asinh>(x, y);
  return underflow.settled(Complex<Quad>{sign_flipped_by(fp::sign_bit(x), magnitude),
                                         sign_flipped_by(fp::sign_bit(y), angle)},
                           true, true);
}

VORN_EXPORT Complex<Quad> __catanhq(Complex<Quad> z) {
  const auto& [x, y] = z;
  const bool beyond_unit_on_axis = fp::is_zero(y) && fp::is_finite(x) &&
                                   sticky_high(x) >= 0x3fff'0000'0000'0000 &&
                                   fp::magnitude_bits(x) != fp::bits(one);
  if (!is_ordinary(x, y) && !beyond_unit_on_axis) [[unlikely]]
    return atanh_rare(x, y);
  // Off the axes no part vanishes, and beyond 1 on the real axis the angle is a right one.
  const UnderflowOfParts underflow(x, y);
  const auto [magnitude, angle] = atanh_of_magnitudes(fp::abs(x), fp::abs(y));
  return underflow.settled(Complex<Quad>{sign_flipped_by(fp::sign_bit(x), magnitude),
                                         sign_flipped_by(fp::sign_bit(y), angle)},
                           true, true);
}

// The quarter turns flip sign bits only, and leave those of NaNs, as in the other formats.
VORN_EXPORT Complex<Quad> __cacosq(Complex<Quad> z) {
  const auto& [x, y] = z;
  if (!is_ordinary(x, y)) [[unlikely]]
    return acos_rare(x, y);
  const auto [u, v] = __cacoshq(z);
  if (fp::sign_bit(y)) return Complex<Quad>{negate(v), u};
  return Complex<Quad>{v, negate(u)};
}

VORN_EXPORT Complex<Quad> __casinq(Complex<Quad> z) { return rotated<__casinhq>(z); }
VORN_EXPORT Complex<Quad> __catanq(Complex<Quad> z) { return rotated<__catanhq>(z); }

}  // namespace vorn::complex::quad
