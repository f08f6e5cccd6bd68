// z^w = e^(w log z) in binary128, for z = a + ib and w = c + id with all four parts finite and not
// zero, and w log z surely in range. The rounding of w log z moves the result by more the larger
// that product is.
//
// Elsewhere z^w takes the cases of the other formats, with their special values: real bases and
// real exponents go through the real power, a zero base never reaches the logarithm, and the part
// c arg z of the angle is taken in degrees, which reduce exactly, so that a negative base to a
// multiple of 1/2 lies exactly on an axis. The modulus is |z|^c e^(-d arg z).
#include "complex/power/turns.h"
#include "complex/quad/exponential.h"
#include "complex/quad/logarithm.h"

namespace vorn::complex::quad {
namespace {

inline constexpr Quad radians_per_degree = 0x1.1df46a2529d3915c1d8becdd290cp-6Q;

// Beyond this, e^t leaves the range, or nearly so.
inline constexpr Quad exponent_limit = 11000;

// By the bits, so that a NaN raises nothing.
VORN_INLINE bool is_negative(Quad x) {
  return fp::sign_bit(x) && !fp::is_nan(x) && !fp::is_zero(x);
}

VORN_INLINE bool is_positive(Quad x) {
  return !fp::sign_bit(x) && !fp::is_nan(x) && !fp::is_zero(x);
}

VORN_INLINE SineCosine sincos_in_degrees(Quad degrees) {
  SineCosine result;
  __sincosdq(degrees, &result.sine, &result.cosine);
  return result;
}

// e^growth / e^decay, as one exponential where either would leave the range alone.
VORN_INLINE Quad quotient_of_exponentials(Quad growth, Quad decay) {
  if (!fp::magnitude_below<exponent_limit>(growth) || !fp::magnitude_below<exponent_limit>(decay))
    return __expq(sub(growth, decay));
  return div(__expq(growth), __expq(decay));
}

// Beyond the range a product still has a value, the product rounded as though the exponent were
// unbounded, and the helpers below give what depends on it. Below this exponent of a product of
// finite x and y it is in range, in any direction.
inline constexpr int largest_plain_product = fp::Format<Quad>::max_exponent - 2;

VORN_INLINE bool may_leave_range(Quad x, Quad y) {
  return fp::is_finite(x) && fp::is_finite(y) &&
         fp::exponent(x) + fp::exponent(y) > largest_plain_product;
}

VORN_INLINE Quad degrees_of(Quad x, Quad y) {
  if (!may_leave_range(x, y)) [[likely]]
    return mul(x, y);
  return reduced_degrees(x, y);
}

// sin and cos of x y, where |x| < 2^14 and the product may lie beyond the range: there, of a
// 65536th of it doubled sixteen times. Each doubling doubles the error of the pair, but such an
// angle carries the rounding of x, many whole turns, already.
VORN_INLINE SineCosine radian_wave(Quad x, Quad y) {
  if (!may_leave_range(x, y)) [[likely]]
    return sincos(mul(x, y));
  SineCosine wave = sincos(mul(x, mul(y, 0x1p-16Q)));
  for (int i = 0; i < 16; ++i)
    wave = {mul(two, mul(wave.sine, wave.cosine)),
            mul(sub(wave.cosine, wave.sine), add(wave.cosine, wave.sine))};
  return wave;
}

// e^(g h) / e^((p q) pi/180): where either product may lie beyond the range, the difference of the
// two is formed in 65536ths and scaled back, which leaves the range only where the difference does.
VORN_INLINE Quad modulus_of(Quad g, Quad h, Quad p, Quad q) {
  if (!may_leave_range(g, h) && !may_leave_range(p, q)) [[likely]]
    return quotient_of_exponentials(mul(g, h), mul(mul(p, q), radians_per_degree));
  const Quad difference =
      sub(mul(g, mul(h, 0x1p-16Q)), mul(mul(p, mul(q, 0x1p-16Q)), radians_per_degree));
  return __expq(mul(difference, 0x1p16Q));
}

// Above this exponent of a product of finite x and y, its sine in radians or degrees is normal.
inline constexpr int smallest_plain_product = fp::Format<Quad>::min_exponent + 128;

// The sine and cosine of an angle x y, in radians or, with the unit pi/180, in degrees. Where the
// sine may underflow, x y times the unit stands for it, to far within an ulp, and a modulus
// multiplies it first. Where the caller knows the angle to be exact, a zero factor is an exact
// zero, and so is its part, though the modulus leave the range.
struct Turn {
  SineCosine wave;
  Quad x;
  Quad y;
  Quad unit;

  VORN_INLINE bool lost() const {
    return is_finite_nonzero(x) && is_finite_nonzero(y) &&
           fp::exponent(x) + fp::exponent(y) < smallest_plain_product;
  }
  VORN_INLINE Quad sine_times(Quad modulus, bool exact) const {
    if (lost()) return mul(mul(mul(modulus, x), y), unit);
    return exact && fp::is_zero(wave.sine) ? wave.sine : mul(modulus, wave.sine);
  }
  VORN_INLINE Quad cosine_times(Quad modulus, bool exact) const {
    return exact && fp::is_zero(wave.cosine) ? wave.cosine : mul(modulus, wave.cosine);
  }
};

VORN_INLINE Turn radian_turn(Quad x, Quad y) { return {radian_wave(x, y), x, y, one}; }

VORN_INLINE Turn degree_turn(Quad x, Quad y) {
  return {sincos_in_degrees(degrees_of(x, y)), x, y, radians_per_degree};
}

// modulus (cos + i sin) of one angle.
VORN_INLINE Complex<Quad> scaled_turn(Quad modulus, const Turn& turn, bool exact) {
  const Quad re = turn.cosine_times(modulus, exact);
  return Complex<Quad>{re, turn.sine_times(modulus, exact)};
}

// Where a sine may have underflowed, it matters only beside a term that is exactly zero, and then
// its product with the modulus is formed first.
VORN_RARE Complex<Quad> turned_apart(Quad modulus, const Turn& r, const Turn& d, bool exact) {
  const auto [s1, c1] = r.wave;
  const auto [s2, c2] = d.wave;
  const auto scaled = [&](Quad factor) {
    return exact && fp::is_zero(factor) ? factor : mul(factor, modulus);
  };
  const bool re_lost = fp::is_zero(mul(c1, c2)) && (r.lost() || d.lost());
  const Quad re = !re_lost   ? scaled(sub(mul(c1, c2), mul(s1, s2)))
                  : d.lost() ? negate(mul(d.sine_times(modulus, exact), s1))
                             : negate(mul(r.sine_times(modulus, exact), s2));
  const Quad im = d.lost() && fp::is_zero(mul(s1, c2))   ? mul(d.sine_times(modulus, exact), c1)
                  : r.lost() && fp::is_zero(mul(s2, c1)) ? mul(r.sine_times(modulus, exact), c2)
                                                         : scaled(add(mul(s1, c2), mul(s2, c1)));
  return Complex<Quad>{re, im};
}

// modulus (cos(r + d) + i sin(r + d)), from the turns of r in radians and of d in degrees.
VORN_INLINE Complex<Quad> turned(Quad modulus, const Turn& r, const Turn& d, bool exact) {
  if (r.lost() || d.lost()) [[unlikely]]
    return turned_apart(modulus, r, d, exact);
  const auto [s1, c1] = r.wave;
  const auto [s2, c2] = d.wave;
  const auto scaled = [&](Quad factor) {
    return exact && fp::is_zero(factor) ? factor : mul(factor, modulus);
  };
  const Quad re = scaled(sub(mul(c1, c2), mul(s1, s2)));
  return Complex<Quad>{re, scaled(add(mul(s1, c2), mul(s2, c1)))};
}

// a^2 + b^2, for b not zero, and whether it lies in the range, out of which only its logarithm is
// used. Beside an infinite or NaN part, |a| + |b| has the class of the sum, with no square of the
// other part to underflow.
struct Norm {
  Quad value;
  bool in_range;
};

VORN_INLINE bool squares_in_range(Quad x) {
  return fp::is_zero(x) || !fp::is_finite(x) || fp::magnitude_in<0x1p-8000Q, 0x1p8000Q>(x);
}

VORN_INLINE Norm norm_of(Quad a, Quad b) {
  if (squares_in_range(a) && squares_in_range(b)) [[likely]]
    return {add(mul(a, a), mul(b, b)), true};
  if (!fp::is_finite(a) || !fp::is_finite(b)) return {add(fp::abs(a), fp::abs(b)), true};
  return {zero, false};
}

// ln(a^2 + b^2), for b not zero.
VORN_INLINE Quad log_of_norm(Quad a, Quad b) {
  const Norm norm = norm_of(a, b);
  if (norm.in_range) return __logq(norm.value);
  return mul(two, log_of_modulus(a, b));
}

// |z|^c as a value times a factor 2^c that multiplies each part last, so that a part leaves the
// range only where it does itself: |z| may round up beyond the largest finite value though
// |z| cos and |z| sin do not.
struct Modulus {
  Quad value;
  Quad factor;
};

// |z|^c for finite parts whose squares leave the range: of hypot, or of half of it, with 2^c.
VORN_RARE inline Modulus power_of_scaled_modulus(Quad a, Quad b, Quad c) {
  const Quad modulus = __hypotq(a, b);
  if (fp::is_finite(modulus)) return {__powq(modulus, c), one};
  return {__powq(__hypotq(mul(half, a), mul(half, b)), c), __exp2q(c)};
}

// |z|^c = (a^2 + b^2)^(c/2), for b not zero. An exponent whose half would be subnormal is not
// halved, since the norm to it is as near 1, or as infinite, as to its half, and rounds alike.
VORN_INLINE Modulus power_of_modulus(Quad a, Quad b, Quad c) {
  const Norm norm = norm_of(a, b);
  if (!norm.in_range) [[unlikely]]
    return power_of_scaled_modulus(a, b, c);
  return {__powq(norm.value, fp::magnitude_below<0x1p-16381Q>(c) ? c : mul(half, c)), one};
}

// modulus (cos + i sin) of c arg z, for b not zero. Where arg z of finite parts rounds to zero,
// |c arg z| is below 2^-100 degrees yet not zero: its cosine is 1 and its sine has the sign of
// b c, so that an infinite modulus makes both parts infinite.
VORN_INLINE Complex<Quad> turned_by_angle(Modulus modulus, Quad degrees, Quad a, Quad b, Quad c,
                                          bool exact) {
  if (fp::is_zero(degrees) && fp::is_finite(a) && is_finite_nonzero(b) && is_finite_nonzero(c))
      [[unlikely]] {
    const Quad re = mul(modulus.value, modulus.factor);
    if (!fp::is_finite(re))
      return Complex<Quad>{re, fp::negate_if(fp::sign_bit(b) != fp::sign_bit(c), re)};
  }
  const Turn turn = degree_turn(degrees, c);
  const auto scaled = [&](Quad part) {
    return exact && fp::is_zero(part) ? part : mul(part, modulus.factor);
  };
  return Complex<Quad>{scaled(turn.cosine_times(modulus.value, exact)),
                       scaled(turn.sine_times(modulus.value, exact))};
}

// Whether arg z is a whole number of eighths of a turn, as __atan2dq gives it exactly: on an axis
// or a diagonal, for a finite z. Elsewhere a zero factor of a part may stand for a tiny one, which
// the rounding of the angle lost.
VORN_INLINE bool has_exact_angle(Quad a, Quad b) {
  return fp::is_finite(a) && fp::is_finite(b) &&
         (fp::is_zero(a) || fp::is_zero(b) || equal(fp::abs(a), fp::abs(b)));
}

VORN_RARE Complex<Quad> pow_rare_values(Complex<Quad> z, Complex<Quad> w) {
  const auto& [a, b] = z;
  const auto& [c, d] = w;
  if (fp::is_zero(b) && fp::is_zero(d)) {
    if (!is_negative(a)) return Complex<Quad>{__powq(a, c), b};
    const Quad degrees = __atan2dq(b, a);
    const Quad modulus = __powq(negate(a), c);
    return scaled_turn(modulus, degree_turn(degrees, c), fp::is_finite(a));
  }
  if (fp::is_zero(c) && fp::is_zero(d)) {
    const Quad angle = add(log_of_norm(a, b), __atan2q(b, a));
    return Complex<Quad>{one, zero_signed_as(__sinq(angle))};
  }
  if (fp::is_zero(b)) {
    if (is_positive(a)) {
      const Quad modulus = __powq(a, c);
      return scaled_turn(modulus, radian_turn(__logq(a), d), false);
    }
    if (is_negative(a)) {
      const Quad log_of_a = __logq(negate(a));
      const Quad degrees = __atan2dq(b, a);
      const Quad modulus = modulus_of(log_of_a, c, degrees, d);
      const Turn twist = radian_turn(log_of_a, d);
      return turned(modulus, twist, degree_turn(degrees, c), equal(a, minus_one));
    }
    // 0^w is 0 if Re w > 0, but infinite if Re w < 0.
    if (fp::is_zero(a) && is_negative(c)) {
      fp::raise_divide_by_zero();
      return Complex<Quad>{infinity, zero};
    }
    return z;
  }
  if (fp::is_zero(d)) {
    const Modulus modulus = power_of_modulus(a, b, c);
    const Quad degrees = __atan2dq(b, a);
    return turned_by_angle(modulus, degrees, a, b, c, has_exact_angle(a, b));
  }
  // Half the logarithm, exact, so that no part halves to zero.
  const Quad half_log = mul(half, log_of_norm(a, b));
  const Quad degrees = __atan2dq(b, a);
  const Quad modulus = modulus_of(half_log, c, degrees, d);
  const Turn twist = radian_turn(half_log, d);
  return turned(modulus, twist, degree_turn(degrees, c), fp::is_zero(a) && equal(fp::abs(b), one));
}

// Below this w log z is in range, |log z| being below 2^14.
inline constexpr Quad largest_plain_exponent = 0x1p16368Q;

}  // namespace

VORN_EXPORT Complex<Quad> __cpowq(Complex<Quad> z, Complex<Quad> w) {
  const auto& [a, b] = z;
  const auto& [c, d] = w;
  if (!is_ordinary(a, b) || !is_ordinary(c, d) || !fp::magnitude_below<largest_plain_exponent>(c) ||
      !fp::magnitude_below<largest_plain_exponent>(d)) [[unlikely]]
    return pow_rare_values(z, w);
  const Quad log_modulus = log_of_modulus(a, b);
  const Quad angle = __atan2q(b, a);
  return exp(sub(mul(c, log_modulus), mul(d, angle)), add(mul(c, angle), mul(log_modulus, d)));
}

}  // namespace vorn::complex::quad
