// z^w = e^(w log z) in binary128, for z = a + ib and w = c + id with all four parts finite and not
// zero, and w log z surely in range. The rounding of w log z moves the result by more the larger
// that product is.
//
// Elsewhere z^w takes the cases of the other formats, with their special values: real bases and
// real exponents go through the real power, a zero base never reaches the logarithm, and the part
// c arg z of the angle is taken in degrees, which reduce exactly, so that a negative base to a
// multiple of 1/2 lies exactly on an axis. The modulus is |z|^c e^(-d arg z). Beside the unit
// circle and beside an axis, where the norm and the degree angle round away what a large exponent
// makes of the base, ln|z| and the distance from the axis go apart.
#include <cstdlib>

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

// A finite x other than zero as unit 2^exponent, with |unit| in [1, 2): a subnormal x lies up to
// 2^16494 from it, so it goes there in two exact steps.
struct Normalised {
  Quad unit;
  int exponent;
};

VORN_INLINE Normalised normalised(Quad x) {
  const int exponent = fp::true_exponent(x);
  const int first = -exponent / 2;
  return {mul(mul(x, fp::pow2<Quad>(first)), fp::pow2<Quad>(-exponent - first)), exponent};
}

// The overflow and the underflow of the caller's direction, with their flags, by the runtime's
// arithmetic.
VORN_INLINE Quad overflowed(bool negative) {
  return mul(fp::negate_if(negative, fp::max_finite<Quad>), fp::max_finite<Quad>);
}
VORN_INLINE Quad underflowed(bool negative) {
  return mul(fp::negate_if(negative, fp::min_normal<Quad>), fp::min_normal<Quad>);
}

// p 2^k rounded once, for a finite p: one product takes its unit to its place, or, beyond or below
// the normal range, two of which only the second rounds. Where the place lies far beyond or below
// the range the result is the overflow or the underflow of the caller's direction.
VORN_RARE inline Quad times_power_of_two(Quad p, int k) {
  using Format = fp::Format<Quad>;
  if (!is_finite_nonzero(p)) return p;
  const auto [unit, exponent] = normalised(p);
  const int place = exponent + k;
  if (place > Format::max_exponent + 1) return overflowed(fp::sign_bit(p));
  if (place < Format::min_subnormal_exponent - 2) return underflowed(fp::sign_bit(p));
  constexpr int margin = 200;
  if (place > Format::max_exponent)
    return mul(mul(unit, fp::pow2<Quad>(Format::max_exponent)),
               fp::pow2<Quad>(place - Format::max_exponent));
  if (place < Format::min_exponent)
    return mul(mul(unit, fp::pow2<Quad>(place + margin)), fp::pow2<Quad>(-margin));
  return mul(unit, fp::pow2<Quad>(place));
}

// A modulus as a value times a factor and a power of two 2^scale that multiply each part last,
// so that a part leaves the range only where it does itself: |z| may round up beyond the largest
// finite value though |z| cos and |z| sin do not, and |z|^c may lie far beyond it though a part,
// turned by a tiny angle, does not. The power of two rounds once, in the caller's direction.
struct Modulus {
  Quad value;
  Quad factor = one;
  int scale = 0;

  VORN_INLINE Quad last(Quad part) const {
    const Quad product = mul(part, factor);
    if (scale == 0) [[likely]]
      return product;
    return times_power_of_two(product, scale);
  }
};

// Above this a root of a modulus has a power that may lie beyond the range, or nearly so.
inline constexpr Quad largest_plain_square_root_of_modulus = 0x1p8191Q;
inline constexpr Quad largest_plain_fourth_root_of_modulus = 0x1p4095Q;

// A power of two so far beyond the range that every part but a zero one overflows with it.
inline constexpr int overwhelming_scale = 1 << 20;

// The value of a modulus held apart lies in [2^16370, 2^16374): a cosine or sine keeps its
// product finite, and a product with a lost angle, which goes to the modulus first, normal.
inline constexpr int held_value_exponent = 16370;

// root^n, for n 2 or 4, as m^n 2^(n e) where root = m 2^e and m lies in [1, 2). A root at the
// overflow stands for a modulus beyond 2^65536, or 2^32768 for a square, and a turn keeps no part
// of such a modulus in range.
VORN_RARE inline Modulus held_apart(Quad root, int n) {
  constexpr Quad held = fp::pow2<Quad>(held_value_exponent);
  if (fp::at_overflow(root)) return {held, one, overwhelming_scale};
  const int exponent = fp::exponent(root);
  const Quad square = mul(fp::with_exponent(root, 0), fp::with_exponent(root, 0));
  const Quad power = n == 4 ? mul(square, square) : square;
  return {mul(power, held), one, n * exponent - held_value_exponent};  // exact
}

// Whether e^t may lie beyond the range. By the bits, so that a NaN raises nothing.
VORN_INLINE bool leaves_range(Quad t) {
  return !fp::sign_bit(t) && !fp::is_nan(t) && !fp::magnitude_below<highest_plain_exponent>(t);
}

// e^t where t may lie beyond the range: there, of e^(t/2) or e^(t/4) held apart.
VORN_INLINE Modulus exponential_of(Quad t) {
  if (!leaves_range(t)) [[likely]]
    return {__expq(t)};
  const bool fourth = !fp::magnitude_below<2 * highest_plain_exponent>(t);
  return held_apart(__expq(mul(t, fourth ? 0x1p-2Q : half)), fourth ? 4 : 2);  // exact quotients
}

// Whether |y log2 x| < 2^13, so that x^y lies within [2^-8192, 2^8192], for finite x and y other
// than zero: |log2 x| is below |e| + 1 where x lies in [2^e, 2^(e+1)). Otherwise the number of
// bits of that bound.
VORN_INLINE int reach_of_power(Quad x, Quad y) {
  const auto log_bound = static_cast<unsigned>(std::abs(fp::true_exponent(x)) + 1);
  return fp::true_exponent(y) + 1 + (128 - fp::leading_zeros(log_bound));
}

inline constexpr int plain_reach = 13;
inline constexpr int square_root_reach = 15;

// x^y where it may lie beyond the range: its root, of y/2 or, where that may overflow too, of
// y/4, tells whether it does, and there holds it apart, so that __powq overflows only where a part
// of the result does.
VORN_RARE inline Modulus power_beyond_reach(Quad x, Quad y, int reach) {
  const bool fourth = reach > square_root_reach;
  const Quad root = __powq(x, mul(y, fourth ? 0x1p-2Q : half));  // exact, as |y| >= 2^-3
  const bool plain = fourth ? fp::magnitude_below<largest_plain_fourth_root_of_modulus>(root)
                            : fp::magnitude_below<largest_plain_square_root_of_modulus>(root);
  if (plain) return {__powq(x, y)};
  return held_apart(root, fourth ? 4 : 2);
}

VORN_INLINE Modulus power_kept_in_range(Quad x, Quad y) {
  if (!is_finite_nonzero(x) || !is_finite_nonzero(y)) [[unlikely]]
    return {__powq(x, y)};
  const int reach = reach_of_power(x, y);
  if (reach <= plain_reach) [[likely]]
    return {__powq(x, y)};
  return power_beyond_reach(x, y, reach);
}

// e^growth / e^decay, as one exponential where either would leave the range alone.
VORN_INLINE Quad quotient_of_exponentials(Quad growth, Quad decay) {
  if (!fp::magnitude_below<exponent_limit>(growth) || !fp::magnitude_below<exponent_limit>(decay))
    return __expq(sub(growth, decay));
  return div(__expq(growth), __expq(decay));
}

// Beyond the range a product still has a value: in radians the product rounded as though the
// exponent were unbounded, and in degrees the exact product, a whole number that reduces exactly
// by whole turns. The helpers below give what depends on it. Below this exponent of a product of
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

// A product that may lie beyond the range is formed from a 65536th of one factor, and doubling it
// sixteen times, or scaling it by 2^16, gives it back.
inline constexpr int doublings = 16;
inline constexpr Quad before_doublings = fp::pow2<Quad>(-doublings);
inline constexpr Quad after_doublings = fp::pow2<Quad>(doublings);

// sin and cos of x y, where |x| < 2^14 and the product may lie beyond the range: there, of a
// 65536th of it doubled sixteen times. Each doubling doubles the error of the pair, but such an
// angle carries the rounding of x, many whole turns, already.
VORN_INLINE SineCosine radian_wave(Quad x, Quad y) {
  if (!may_leave_range(x, y)) [[likely]]
    return sincos(mul(x, y));
  SineCosine wave = sincos(mul(x, mul(y, before_doublings)));
  for (int i = 0; i < doublings; ++i) wave = doubled(wave);
  return wave;
}

// e^(g h) / e^((p q) pi/180): where either product may lie beyond the range, the difference of the
// two is formed in 65536ths and scaled back, which leaves the range only where the difference does.
// Where the quotient lies beyond the range it is held apart.
VORN_INLINE Modulus modulus_of(Quad g, Quad h, Quad p, Quad q) {
  if (!may_leave_range(g, h) && !may_leave_range(p, q)) [[likely]] {
    const Quad growth = mul(g, h);
    const Quad decay = mul(mul(p, q), radians_per_degree);
    if (!leaves_range(sub(growth, decay))) [[likely]]
      return {quotient_of_exponentials(growth, decay)};
    return exponential_of(sub(growth, decay));
  }
  const Quad difference = sub(mul(g, mul(h, before_doublings)),
                              mul(mul(p, mul(q, before_doublings)), radians_per_degree));
  return exponential_of(mul(difference, after_doublings));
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

  // The exponent of x y, near enough to tell a lost product and the larger of two.
  VORN_INLINE int scale() const { return fp::exponent(x) + fp::exponent(y); }
  VORN_INLINE bool lost() const {
    return is_finite_nonzero(x) && is_finite_nonzero(y) && scale() < smallest_plain_product;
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

// modulus (cos + i sin) of one angle. An exact zero part stays one.
VORN_INLINE Complex<Quad> scaled_turn(Modulus modulus, const Turn& turn, bool exact) {
  const Quad re = modulus.last(turn.cosine_times(modulus.value, exact));
  return Complex<Quad>{re, modulus.last(turn.sine_times(modulus.value, exact))};
}

// Where a sine may have underflowed, it matters only beside a term that is exactly zero, and then
// its product with the modulus is formed first; where both have, the one of the larger product
// stands for their sum, whose sine then lies below 2^-16254 of the modulus.
VORN_RARE Complex<Quad> turned_apart(Modulus whole, const Turn& r, const Turn& d, bool exact) {
  const Quad modulus = whole.value;
  const auto [s1, c1] = r.wave;
  const auto [s2, c2] = d.wave;
  const auto scaled = [&](Quad factor) {
    return exact && fp::is_zero(factor) ? factor : mul(factor, modulus);
  };
  const bool re_lost = fp::is_zero(mul(c1, c2)) && (r.lost() || d.lost());
  const Quad re = !re_lost   ? scaled(sub(mul(c1, c2), mul(s1, s2)))
                  : d.lost() ? negate(mul(d.sine_times(modulus, exact), s1))
                             : negate(mul(r.sine_times(modulus, exact), s2));
  const bool both_lost = r.lost() && d.lost();
  const bool degrees_stand =
      d.lost() && (both_lost ? d.scale() >= r.scale() : fp::is_zero(mul(s1, c2)));
  const bool radians_stand = r.lost() && (both_lost ? !degrees_stand : fp::is_zero(mul(s2, c1)));
  const Quad im = degrees_stand   ? mul(d.sine_times(modulus, exact), c1)
                  : radians_stand ? mul(r.sine_times(modulus, exact), c2)
                                  : scaled(add(mul(s1, c2), mul(s2, c1)));
  return Complex<Quad>{whole.last(re), whole.last(im)};
}

// modulus (cos(r + d) + i sin(r + d)), from the turns of r in radians and of d in degrees.
VORN_INLINE Complex<Quad> turned(Modulus modulus, const Turn& r, const Turn& d, bool exact) {
  if (r.lost() || d.lost()) [[unlikely]]
    return turned_apart(modulus, r, d, exact);
  const auto [s1, c1] = r.wave;
  const auto [s2, c2] = d.wave;
  const auto scaled = [&](Quad factor) {
    return exact && fp::is_zero(factor) ? factor : modulus.last(mul(factor, modulus.value));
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

// Parts between these have squares, and sums of two squares, that are normal and finite.
inline constexpr Quad smallest_plain_square_root = 0x1p-8000Q;
inline constexpr Quad largest_plain_square_root = 0x1p8000Q;

VORN_INLINE bool squares_in_range(Quad x) {
  return fp::is_zero(x) || !fp::is_finite(x) ||
         fp::magnitude_in<smallest_plain_square_root, largest_plain_square_root>(x);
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

// |z|^c for finite parts whose squares leave the range: of hypot, or of half of it, with 2^c.
VORN_RARE inline Modulus power_of_scaled_modulus(Quad a, Quad b, Quad c) {
  const Quad modulus = __hypotq(a, b);
  if (fp::is_finite(modulus)) return power_kept_in_range(modulus, c);
  return {__powq(__hypotq(mul(half, a), mul(half, b)), c), __exp2q(c)};
}

// Below this an exponent's half would be subnormal.
inline constexpr Quad smallest_halved_exponent = fp::pow2<Quad>(fp::Format<Quad>::min_exponent + 1);

// |z|^c = (a^2 + b^2)^(c/2), for b not zero. An exponent whose half would be subnormal is not
// halved, since the norm to it is as near 1, or as infinite, as to its half, and rounds alike.
VORN_INLINE Modulus power_of_modulus(Quad a, Quad b, Quad c) {
  const Norm norm = norm_of(a, b);
  if (!norm.in_range) [[unlikely]]
    return power_of_scaled_modulus(a, b, c);
  const bool kept_whole = fp::magnitude_below<smallest_halved_exponent>(c);
  return power_kept_in_range(norm.value, kept_whole ? c : mul(half, c));
}

// A multiple of ln|z|, or of the distance of arg z from an axis, as the two factors of a product
// that the modulus and the turns form last, so that neither factor leaves the range where the
// product does not.
struct Product {
  Quad x;
  Quad y;

  VORN_INLINE bool is_zero() const { return fp::is_zero(x) || fp::is_zero(y); }
  VORN_INLINE Quad value() const { return mul(x, y); }
};

// Where one part is ±1 and the other, s, lies below 2^-56, the norm 1 + s^2 rounds to 1, or to a
// neighbour of it, and its logarithm keeps nothing of ln|z|. There ln|z| is s^2/2, to within a
// relative s^2/2, and a multiple t ln|z| is formed as ((t s)/2) s.
inline constexpr int largest_lost_square_root = -57;

VORN_INLINE bool is_lost_beside_one(Quad unit_part, Quad small) {
  return equal(fp::abs(unit_part), one) && is_finite_nonzero(small) &&
         fp::exponent(small) <= largest_lost_square_root;
}

// s, where z lies so near the unit circle, and a zero elsewhere.
VORN_INLINE Quad small_part_beside_one(Quad a, Quad b) {
  if (is_lost_beside_one(a, b)) [[unlikely]]
    return b;
  if (is_lost_beside_one(b, a)) [[unlikely]]
    return a;
  return zero;
}

// t ln|z| = ((t s)/2) s, beside 1, where s may be subnormal.
VORN_INLINE Product times_log_beside_one(Quad t, Quad small) {
  return {mul(mul(t, small), half), small};
}

// ln|z|, for b not zero: half the logarithm of the norm, or beside 1 the small part.
struct LogOfModulus {
  Quad half_log;
  Quad small;

  VORN_INLINE Product times(Quad t) const {
    if (fp::is_zero(small)) [[likely]]
      return {half_log, t};
    return times_log_beside_one(t, small);
  }
};

VORN_INLINE LogOfModulus log_modulus_of(Quad a, Quad b) {
  const Quad small = small_part_beside_one(a, b);
  if (!fp::is_zero(small)) [[unlikely]]
    return {zero, small};
  return {mul(half, log_of_norm(a, b)), zero};
}

// Near ±90 and ±180 degrees __atan2dq keeps the distance of arg z from the axis only to the last
// place of the axis, 2^-105 degrees or less. Where the smaller part lies below 2^-113 of the
// larger it keeps nothing of it, and rounds to the axis, or in a directed mode to a neighbour, so
// that c arg z loses c times that distance. There the angle is the axis, exactly, and the signed
// distance in radians is near / far, the smaller part over the larger, to within a relative
// (near / far)^2 / 3. Its multiple by c goes with the radian turn, unless it lies beyond 2^113
// radians, many turns of its own rounding, as c arg z does anyway.
inline constexpr int smallest_lost_gap = 114;
inline constexpr int largest_distance = 113;

// A term whose exponent lies this far below another's changes nothing of their sum to nearest.
inline constexpr int negligible_gap = 115;

struct Angle {
  Quad degrees;
  Product distance;
};

// c near / far as two factors that lie in the range.
VORN_INLINE Product quotient_times(Quad c, Quad near, Quad far) {
  using Format = fp::Format<Quad>;
  if (fp::true_exponent(near) - fp::true_exponent(far) > Format::min_exponent + 1)
    return {c, div(near, far)};
  if (fp::true_exponent(c) - fp::true_exponent(far) < Format::max_exponent - 1)
    return {div(c, far), near};
  return {mul(c, near), div(one, far)};
}

// The part of z nearer the axis beside it, and the part along the axis.
struct Parts {
  Quad near;
  Quad far;
};

VORN_INLINE Parts parts_beside_axis(Quad a, Quad b, bool half_turn) {
  return half_turn ? Parts{b, a} : Parts{negate(a), b};
}

// Whether c times the distance of arg z from the axis lies within 2^113 radians.
VORN_INLINE bool within_reach(Quad c, Parts parts) {
  return fp::true_exponent(c) + fp::true_exponent(parts.near) - fp::true_exponent(parts.far) <
         largest_distance;
}

// The axis beside z exactly, and c times the signed distance of arg z from it.
VORN_INLINE Angle beside_axis(Quad b, Quad c, Parts parts, bool half_turn) {
  return {fp::copy_sign(half_turn ? Quad{180} : Quad{90}, b),
          quotient_times(c, parts.near, parts.far)};
}

// arg z in degrees, and beside an axis c times the distance from it.
VORN_INLINE Angle angle_of(Quad a, Quad b, Quad c) {
  const bool ordinary = is_ordinary(a, b) && is_finite_nonzero(c);
  if (ordinary) [[likely]] {
    const int gap = fp::true_exponent(a) - fp::true_exponent(b);
    const bool beside_half_turn = gap >= smallest_lost_gap && fp::sign_bit(a);
    const bool beside_quarter_turn = gap <= -smallest_lost_gap;
    if (beside_half_turn || beside_quarter_turn) [[unlikely]] {
      const Parts parts = parts_beside_axis(a, b, beside_half_turn);
      if (within_reach(c, parts)) return beside_axis(b, c, parts, beside_half_turn);
    }
  }
  const Quad degrees = __atan2dq(b, a);
  // The angle can still round onto the axis a few places short of that gap, a distance of 2^-106
  // degrees or less lost whole, or beyond it where c times the distance lies out of reach. Then
  // sin(c arg z) or its cosine would be an exact zero, and a zero part beside a modulus beyond the
  // range, where the distance turns the parts off the axis: so the distance goes apart there too,
  // though beyond 2^113 radians it is many turns of its own rounding, as c arg z is anyway.
  const bool on_half_turn = fp::magnitude_bits(degrees) == fp::magnitude_bits(Quad{180});
  if (ordinary && (on_half_turn || fp::magnitude_bits(degrees) == fp::magnitude_bits(Quad{90})))
      [[unlikely]]
    return beside_axis(b, c, parts_beside_axis(a, b, on_half_turn), on_half_turn);
  return {degrees, {zero, zero}};
}

// The turn of a twist plus a distance from an axis, in radians. Where one lies below 2^-115 of the
// other, or both are lost, the one of the larger product stands for their sum, which spares a
// directed rounding; a twist that may leave the range is many turns of its own rounding, which no
// distance below 2^113 changes.
VORN_INLINE Turn radian_turn(Product twist, Product distance) {
  if (distance.is_zero()) [[likely]]
    return radian_turn(twist.x, twist.y);
  if (twist.is_zero()) return radian_turn(distance.x, distance.y);
  if (may_leave_range(twist.x, twist.y)) return radian_turn(twist.x, twist.y);
  const Turn first = {{}, twist.x, twist.y, one};
  const Turn second = {{}, distance.x, distance.y, one};
  if ((first.lost() && second.lost()) || std::abs(first.scale() - second.scale()) > negligible_gap)
    return first.scale() > second.scale() ? radian_turn(twist.x, twist.y)
                                          : radian_turn(distance.x, distance.y);
  return radian_turn(add(twist.value(), distance.value()), one);
}

// modulus (cos + i sin) of c arg z beside an axis: c times the axis in degrees, exactly, and c
// times the distance from it in radians.
VORN_INLINE Complex<Quad> turned_beside_axis(Modulus modulus, const Angle& angle, Quad c) {
  return turned(modulus, radian_turn(angle.distance.x, angle.distance.y),
                degree_turn(angle.degrees, c), false);
}

// Below this exponent of an angle its sine is the angle and its cosine 1, to far within an ulp.
inline constexpr int largest_linear_angle = -60;

// Where arg z of finite parts rounds to zero or below the normal range, a is positive and b / a
// lies far below 2^-16000, and the degrees keep few of its bits or none: c arg z is c b / a to far
// within an ulp. The factors of that product go to [1, 2) and their powers of two to one sum; for
// a small angle the modulus joins them in the imaginary part, so that it leaves the range, or
// falls below it, only where it does itself. A modulus that is infinite, of a base beyond the
// range, overflows the imaginary part with the sign of b c as the direction has it, and one that
// is zero, of a tiny exponent, makes it a zero of that sign.
VORN_RARE Complex<Quad> turned_by_lost_angle(Modulus modulus, Quad a, Quad b, Quad c) {
  const Normalised exponent = normalised(c);
  const Normalised near = normalised(b);
  const Normalised far = normalised(a);
  const Quad units = mul(exponent.unit, div(near.unit, far.unit));
  const int place = exponent.exponent + near.exponent - far.exponent;
  if (place >= largest_linear_angle) {
    const auto [sine, cosine] = sincos(times_power_of_two(units, place));
    return Complex<Quad>{modulus.last(mul(modulus.value, cosine)),
                         modulus.last(mul(modulus.value, sine))};
  }
  const Quad re = modulus.last(modulus.value);
  const bool negative = fp::sign_bit(b) != fp::sign_bit(c);
  const bool infinite = fp::is_infinite(modulus.value) || fp::is_infinite(modulus.factor);
  if (infinite && fp::is_infinite(re)) return Complex<Quad>{re, overflowed(negative)};
  if (!is_finite_nonzero(modulus.value) || !is_finite_nonzero(modulus.factor))
    return Complex<Quad>{re, fp::negate_if(negative, re)};
  const Normalised value = normalised(modulus.value);
  const Normalised factor = normalised(modulus.factor);
  return Complex<Quad>{
      re, times_power_of_two(mul(mul(value.unit, factor.unit), units),
                             value.exponent + factor.exponent + place + modulus.scale)};
}

// modulus (cos + i sin) of c arg z, for b not zero.
VORN_INLINE Complex<Quad> turned_by_angle(Modulus modulus, Quad degrees, Quad a, Quad b, Quad c,
                                          bool exact) {
  if (fp::biased_exponent(degrees) == 0 && fp::is_finite(a) && is_finite_nonzero(b) &&
      is_finite_nonzero(c)) [[unlikely]]
    return turned_by_lost_angle(modulus, a, b, c);
  const Turn turn = degree_turn(degrees, c);
  const auto scaled = [&](Quad part) {
    return exact && fp::is_zero(part) ? part : modulus.last(part);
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

// z^w for a real base z = a, b zero, and d not zero.
VORN_INLINE Complex<Quad> power_of_real_base(Complex<Quad> z, Complex<Quad> w) {
  const auto& [a, b] = z;
  const auto& [c, d] = w;
  if (is_positive(a)) {
    const Modulus modulus = power_kept_in_range(a, c);
    return scaled_turn(modulus, radian_turn(__logq(a), d), false);
  }
  if (is_negative(a)) {
    const Quad log_of_a = __logq(negate(a));
    const Quad degrees = __atan2dq(b, a);
    const Modulus modulus = modulus_of(log_of_a, c, degrees, d);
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

// z^c for b and c not zero.
VORN_INLINE Complex<Quad> power_by_real_exponent(Quad a, Quad b, Quad c) {
  const Quad small = small_part_beside_one(a, b);
  const Modulus modulus = fp::is_zero(small)
                              ? power_of_modulus(a, b, c)
                              : Modulus{__expq(times_log_beside_one(c, small).value())};
  const Angle angle = angle_of(a, b, c);
  if (!angle.distance.is_zero()) [[unlikely]]
    return turned_beside_axis(modulus, angle, c);
  return turned_by_angle(modulus, angle.degrees, a, b, c, has_exact_angle(a, b));
}

VORN_RARE Complex<Quad> pow_rare_values(Complex<Quad> z, Complex<Quad> w) {
  const auto& [a, b] = z;
  const auto& [c, d] = w;
  if (fp::is_zero(b) && fp::is_zero(d)) {
    if (!is_negative(a)) return Complex<Quad>{__powq(a, c), b};
    const Quad degrees = __atan2dq(b, a);
    const Modulus modulus = power_kept_in_range(negate(a), c);
    return scaled_turn(modulus, degree_turn(degrees, c), fp::is_finite(a));
  }
  if (fp::is_zero(c) && fp::is_zero(d)) {
    const Quad angle = add(log_of_norm(a, b), __atan2q(b, a));
    return Complex<Quad>{one, zero_signed_as(__sinq(angle))};
  }
  if (fp::is_zero(b)) return power_of_real_base(z, w);
  if (fp::is_zero(d)) return power_by_real_exponent(a, b, c);
  // Half the logarithm, exact, so that no part halves to zero.
  const LogOfModulus log = log_modulus_of(a, b);
  const Angle angle = angle_of(a, b, c);
  const Product growth = log.times(c);
  const Modulus modulus = modulus_of(growth.x, growth.y, angle.degrees, d);
  const Turn twist = radian_turn(log.times(d), angle.distance);
  return turned(modulus, twist, degree_turn(angle.degrees, c),
                fp::is_zero(a) && equal(fp::abs(b), one));
}

// Below this w log z is in range, |log z| being below 2^14.
inline constexpr Quad largest_plain_exponent = 0x1p16368Q;

// ln|z| is as small as b^2/2 beside a = +-1, and c and d multiply it: where the parts of z lie
// within [2^-4050, 2^13), it is zero or above 2^-8215, and the products stay normal.
VORN_INLINE bool keeps_log_normal(Quad v) {
  return keeps_steps_normal(v) && (fp::is_zero(v) || !fp::magnitude_below<0x1p-4050Q>(v));
}

// The rare values with the underflow flag of their parts. Their zero parts may be exact, as that
// of (-4)^0.5, or not; z^0 is 1 exactly, whose zero the angle of a tiny b only signs.
VORN_RARE Complex<Quad> pow_rare_with_flags(Complex<Quad> z, Complex<Quad> w) {
  const UnderflowOfParts underflow(true);
  const Complex<Quad> result = pow_rare_values(z, w);
  if (fp::is_zero(__real__ w) && fp::is_zero(__imag__ w))
    return underflow.settled(result, false, false);
  return underflow.settled_unless_zero(result);
}

}  // namespace

VORN_EXPORT Complex<Quad> __cpowq(Complex<Quad> z, Complex<Quad> w) {
  const auto& [a, b] = z;
  const auto& [c, d] = w;
  if (!is_ordinary(a, b) || !is_ordinary(c, d) || !fp::magnitude_below<largest_plain_exponent>(c) ||
      !fp::magnitude_below<largest_plain_exponent>(d)) [[unlikely]]
    return pow_rare_with_flags(z, w);
  // With every part other than 0, the angle of the power is 0 only by a rounding.
  const UnderflowOfParts underflow(!keeps_log_normal(a) || !keeps_log_normal(b) ||
                                   !keeps_steps_normal(c) || !keeps_steps_normal(d));
  const Quad log_modulus = log_of_modulus(a, b);
  const Quad angle = __atan2q(b, a);
  return underflow.settled(
      exp(sub(mul(c, log_modulus), mul(d, angle)), add(mul(c, angle), mul(log_modulus, d))), true,
      true);
}

}  // namespace vorn::complex::quad
