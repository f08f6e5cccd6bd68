// z^w = |z|^c e^(-d arg z) (cos(c arg z + d ln|z|) + i sin(c arg z + d ln|z|)), for z = a + ib and
// w = c + id, in double and float, computed in 80-bit arithmetic to nearest and rounded once into
// the format; and in long double e^(w log z) where all four parts are finite and not zero, and the
// cases of the other formats elsewhere.
//
// Zero tests are quiet, so that a NaN, which counts as non-zero, raises nothing. The angle of z
// is taken in degrees, so that c arg z goes through the degree sine and cosine, which reduce
// exactly by quarter turns: a negative base to a power that is a multiple of 1/2 lies exactly on an
// axis. The part d ln|z| goes through the radian functions, and the angle-sum formula joins the
// two. Real bases and real exponents go through the real powers, and a zero base never reaches the
// logarithm. Beside the unit circle and beside an axis, where the norm and the degree angle round
// away what a large exponent makes of the base, ln|z| and the distance from the axis go apart.
#include <vorn/exp_log.h>
#include <vorn/invtrig.h>
#include <vorn/power.h>
#include <vorn/trig.h>

#include "complex/parts.h"
#include "complex/power/turns.h"
#include "explog/kernels.h"

namespace vorn::complex {
namespace {

inline constexpr long double radians_per_degree = 0x8.efa351294e9c8aep-9L;

// Beyond this, e^t leaves the 80-bit range, or nearly so.
inline constexpr long double exponent_limit = 11000;

// Where sincosdl reduces and evaluates as sindl and cosdl do: below, it takes a linear form of its
// own, and above, the angle is a whole number of degrees.
inline constexpr long double shared_degrees_from = 0x1p-65L;
inline constexpr long double shared_degrees_to = 0x1p63L;

// The bits of sindl and cosdl, with one reduction in place of two where sincosdl gives them.
struct Wave {
  long double sine;
  long double cosine;
};

VORN_INLINE Wave sine_cosine_in_degrees(long double degrees) {
  Wave wave;
  if (fp::magnitude_in<shared_degrees_from, shared_degrees_to>(degrees)) [[likely]] {
    __libm_sincosdl(degrees, &wave.sine, &wave.cosine);
  } else {
    wave.cosine = __libm_cosdl(degrees);
    wave.sine = __libm_sindl(degrees);
  }
  return wave;
}

// R (cos(radians + degrees) + i sin(radians + degrees)), with degrees in degrees.
// sincosl gives the bits of sinl and cosl at once.
VORN_INLINE Complex<long double> turned(long double modulus, long double radians,
                                        long double degrees) {
  long double s1, c1;
  __libm_sincosl(radians, &s1, &c1);
  const auto [s2, c2] = sine_cosine_in_degrees(degrees);
  return Complex<long double>{((c1 * c2) - (s1 * s2)) * modulus, ((s1 * c2) + (s2 * c1)) * modulus};
}

// A modulus as a value times a factor that multiplies each part last, so that a part leaves the
// range only where it does itself: a power of two where |z| may round up beyond the largest finite
// value though |z| cos and |z| sin do not, and the value itself where the modulus would overflow.
struct Modulus {
  long double value;
  long double factor;

  // An infinite factor of finite arguments stands for a modulus so far beyond the range that every
  // part but a zero one overflows.
  VORN_INLINE long double times_factor(long double part) const {
    if (__builtin_isgreater(factor, fp::max_finite<long double>)) [[unlikely]]
      return fp::is_zero(part) || fp::is_nan(part) ? part
                                                   : fp::overflow<long double>(fp::sign_bit(part));
    return part * factor;
  }
};

// A modulus of finite arguments that overflowed, or reached the largest finite value, is taken
// again as the square of its root, which then multiplies each part twice: a part overflows only
// where it does itself, and as the caller's direction has it. Where the root overflows too, every
// part but a zero one lies beyond the range.
template <class Finite, class Root>
VORN_INLINE Modulus kept_in_range(long double modulus, Finite finite, Root root) {
  if (__builtin_isless(fp::abs(modulus), fp::max_finite<long double>) || fp::is_nan(modulus) ||
      !finite()) [[likely]]
    return {modulus, 1};
  const long double half = root();
  if (!__builtin_isless(half, fp::max_finite<long double>))
    return {fp::max_finite<long double>, fp::infinity<long double>};
  return {half, half};
}

// The double and float powers round their 80-bit parts once, in the caller's direction, from steps
// rounded to nearest. There a modulus of finite arguments below this, which the double range lies
// far above, stands as this value: each part keeps its sign, where an underflow to zero would lose
// it, and the last rounding takes it to zero or to the smallest subnormal as the direction has it.
// Every factor that multiplies it lies above 2^-2200, so a part stays far within the 80-bit range.
inline constexpr long double modulus_below_range = 0x1p-13000L;

// The test is quiet, and a modulus is never negative.
template <class T>
VORN_INLINE long double kept_signed(long double modulus, bool finite) {
  if constexpr (std::same_as<T, double>) {
    if (__builtin_isless(modulus, modulus_below_range) && finite) [[unlikely]]
      return modulus_below_range;
  }
  return modulus;
}

template <class T>
VORN_INLINE Modulus kept_signed(Modulus modulus, bool finite) {
  return {kept_signed<T>(modulus.value, finite), modulus.factor};
}

// e^growth / e^decay, as one exponential where either would leave the range alone. The tests are
// quiet, so that a NaN raises nothing.
VORN_INLINE long double quotient_of_exponentials(long double growth, long double decay) {
  if (__builtin_isgreater(fp::abs(growth), exponent_limit) ||
      __builtin_isgreater(fp::abs(decay), exponent_limit)) [[unlikely]]
    return __libm_expl(growth - decay);
  return __libm_expl(growth) / __libm_expl(decay);
}

// Beyond the range a product of long double parts still has a value: in radians the product
// rounded as though the exponent were unbounded, and in degrees the exact product, a whole number
// that reduces exactly by whole turns. The double parts never take one there. The helpers below
// give what depends on such a value.

// Whether the product of finite x and y may leave the range, in any direction: below this its
// exponent is always in range.
inline constexpr int largest_plain_product = fp::Format<long double>::max_exponent - 2;

VORN_INLINE bool may_leave_range(long double x, long double y) {
  return fp::is_finite(x) && fp::is_finite(y) &&
         fp::exponent(x) + fp::exponent(y) > largest_plain_product;
}

VORN_INLINE long double degrees_of(long double x, long double y) {
  if (!may_leave_range(x, y)) [[likely]]
    return x * y;
  return reduced_degrees(x, y);
}

// A product that may lie beyond the range is formed from a 65536th of one factor, and doubling it
// sixteen times, or scaling it by 2^16, gives it back.
inline constexpr int doublings = 16;
inline constexpr long double before_doublings = fp::pow2<long double>(-doublings);
inline constexpr long double after_doublings = fp::pow2<long double>(doublings);

// sin and cos of x y, where |x| < 2^14 and the product may lie beyond the range: there, of a
// 65536th of it doubled sixteen times. Each doubling doubles the error of the pair, but such an
// angle carries the rounding of x, many whole turns, already.
VORN_INLINE Wave radian_wave(long double x, long double y) {
  Wave wave;
  if (!may_leave_range(x, y)) [[likely]] {
    __libm_sincosl(x * y, &wave.sine, &wave.cosine);
    return wave;
  }
  __libm_sincosl(x * (y * before_doublings), &wave.sine, &wave.cosine);
  for (int i = 0; i < doublings; ++i)
    wave = {2 * (wave.sine * wave.cosine), (wave.cosine - wave.sine) * (wave.cosine + wave.sine)};
  return wave;
}

// e^(g h) / e^((p q) pi/180): where either product lies beyond the range, the difference of the two
// is formed in 65536ths and scaled back, which leaves the range only where the difference does.
VORN_INLINE Modulus modulus_of(long double g, long double h, long double p, long double q) {
  if (!may_leave_range(g, h) && !may_leave_range(p, q)) [[likely]] {
    const long double growth = g * h;
    const long double decay = (p * q) * radians_per_degree;
    return kept_in_range(
        quotient_of_exponentials(growth, decay),
        [&] { return fp::is_finite(growth) && fp::is_finite(decay); },
        [&] { return __libm_expl(0.5L * (growth - decay)); });
  }
  const long double difference =
      g * (h * before_doublings) - (p * (q * before_doublings)) * radians_per_degree;
  return kept_in_range(
      __libm_expl(difference * after_doublings), [&] { return fp::is_finite(difference); },
      [&] { return __libm_expl(difference * (0.5L * after_doublings)); });
}

// Above this exponent of a product of finite x and y, its sine in radians or degrees is normal.
inline constexpr int smallest_plain_product = fp::Format<long double>::min_exponent + 64;

// The sine and cosine of an angle x y, in radians or, with the unit pi/180, in degrees. Where the
// sine may underflow, x y times the unit stands for it, to far within an ulp, and a modulus
// multiplies it first. Where the caller knows the angle to be exact, a zero factor is an exact
// zero, and so is its part, though the modulus leave the range.
struct Turn {
  Wave wave;
  long double x;
  long double y;
  long double unit;

  // The exponent of x y, near enough to tell a lost product and the larger of two.
  VORN_INLINE int scale() const { return fp::exponent(x) + fp::exponent(y); }
  VORN_INLINE bool lost() const {
    return is_finite_nonzero(x) && is_finite_nonzero(y) && scale() < smallest_plain_product;
  }
  VORN_INLINE long double sine_times(long double modulus, bool exact) const {
    if (lost()) return ((modulus * x) * y) * unit;
    return exact && fp::is_zero(wave.sine) ? wave.sine : modulus * wave.sine;
  }
  VORN_INLINE long double cosine_times(long double modulus, bool exact) const {
    return exact && fp::is_zero(wave.cosine) ? wave.cosine : modulus * wave.cosine;
  }
};

VORN_INLINE Turn radian_turn(long double x, long double y) { return {radian_wave(x, y), x, y, 1}; }

VORN_INLINE Turn degree_turn(long double x, long double y) {
  return {sine_cosine_in_degrees(degrees_of(x, y)), x, y, radians_per_degree};
}

// modulus (cos + i sin) of one angle.
VORN_INLINE Complex<long double> scaled_turn(Modulus modulus, const Turn& turn, bool exact) {
  const auto scaled = [&](long double part) {
    return exact && fp::is_zero(part) ? part : modulus.times_factor(part);
  };
  const long double re = scaled(turn.cosine_times(modulus.value, exact));
  return Complex<long double>{re, scaled(turn.sine_times(modulus.value, exact))};
}

// Where a sine may have underflowed, it matters only beside a term that is exactly zero, and then
// its product with the modulus is formed first; where both have, the one of the larger product
// stands for their sum, whose sine then lies below 2^-16318 of the modulus. An exact zero factor
// makes a zero part, as in turned_by.
VORN_RARE inline Complex<long double> turned_apart(Modulus whole, const Turn& r, const Turn& d,
                                                   bool exact) {
  const auto [s1, c1] = r.wave;
  const auto [s2, c2] = d.wave;
  const long double modulus = whole.value;
  const auto scaled = [&](long double factor) {
    return exact && fp::is_zero(factor) ? factor : factor * modulus;
  };
  const auto last = [&](long double part) {
    return exact && fp::is_zero(part) ? part : whole.times_factor(part);
  };
  const bool re_lost = fp::is_zero(c1 * c2) && (r.lost() || d.lost());
  const long double re = !re_lost   ? scaled((c1 * c2) - (s1 * s2))
                         : d.lost() ? -(d.sine_times(modulus, exact) * s1)
                                    : -(r.sine_times(modulus, exact) * s2);
  const bool both_lost = r.lost() && d.lost();
  const bool degrees_stand =
      d.lost() && (both_lost ? d.scale() >= r.scale() : fp::is_zero(s1 * c2));
  const bool radians_stand = r.lost() && (both_lost ? !degrees_stand : fp::is_zero(s2 * c1));
  const long double im = degrees_stand   ? d.sine_times(modulus, exact) * c1
                         : radians_stand ? r.sine_times(modulus, exact) * c2
                                         : scaled((s1 * c2) + (s2 * c1));
  return Complex<long double>{last(re), last(im)};
}

// modulus (cos(r + d) + i sin(r + d)), from the turns of r in radians and of d in degrees.
VORN_INLINE Complex<long double> turned_by(Modulus modulus, const Turn& r, const Turn& d,
                                           bool exact) {
  if (r.lost() || d.lost()) [[unlikely]]
    return turned_apart(modulus, r, d, exact);
  const auto [s1, c1] = r.wave;
  const auto [s2, c2] = d.wave;
  const auto scaled = [&](long double factor) {
    if (exact && fp::is_zero(factor)) return factor;
    return modulus.times_factor(factor * modulus.value);
  };
  const long double re = scaled((c1 * c2) - (s1 * s2));
  return Complex<long double>{re, scaled((s1 * c2) + (s2 * c1))};
}

VORN_INLINE Complex<long double> general_power(long double a, long double b, long double c,
                                               long double d) {
  const long double log_of_norm = __libm_logl(a * a + b * b);
  const long double degrees = __libm_atan2dl(b, a);
  const long double modulus = kept_signed<double>(
      quotient_of_exponentials(log_of_norm * (c * 0.5L), (degrees * d) * radians_per_degree), true);
  return turned(modulus, log_of_norm * (0.5L * d), degrees * c);
}

// a^2 + b^2, for b not zero, and whether it lies in the range. From double parts it always does;
// long double parts may take it out, where only its logarithm is used. Beside an infinite or NaN
// part, |a| + |b| has the class of the sum, with no square of the other part to underflow.
struct Norm {
  long double value;
  bool in_range;
};

// Parts between these have squares, and sums of two squares, that are normal and finite.
inline constexpr long double smallest_plain_square_root = 0x1p-8000L;
inline constexpr long double largest_plain_square_root = 0x1p8000L;

VORN_INLINE bool squares_in_range(long double x) {
  return fp::is_zero(x) || !fp::is_finite(x) ||
         fp::magnitude_in<smallest_plain_square_root, largest_plain_square_root>(x);
}

VORN_INLINE Norm norm_of(long double a, long double b) {
  if (squares_in_range(a) && squares_in_range(b)) [[likely]]
    return {a * a + b * b, true};
  if (!fp::is_finite(a) || !fp::is_finite(b)) return {fp::abs(a) + fp::abs(b), true};
  return {0, false};
}

// ln(a^2 + b^2), for b not zero.
VORN_INLINE long double log_of_norm(long double a, long double b) {
  const Norm norm = norm_of(a, b);
  if (norm.in_range) [[likely]]
    return __libm_logl(norm.value);
  return 2 * __real__ __libm_clogl(Complex<long double>{a, b});
}

// |z|^c for finite parts whose squares leave the range: of hypot, or of half of it, with 2^c.
VORN_RARE inline Modulus power_of_scaled_modulus(long double a, long double b, long double c) {
  const long double modulus = __libm_hypotl(a, b);
  if (fp::is_finite(modulus))
    return kept_in_range(
        __libm_powl(modulus, c), [&] { return fp::is_finite(c); },
        [&] { return __libm_powl(modulus, 0.5L * c); });
  return {__libm_powl(__libm_hypotl(0.5L * a, 0.5L * b), c), __libm_exp2l(c)};
}

// Below this an exponent's half would be subnormal.
inline constexpr long double smallest_halved_exponent =
    fp::pow2<long double>(fp::Format<long double>::min_exponent + 1);

// |z|^c = (a^2 + b^2)^(c/2), for b not zero. The exponent is halved in long double, exactly for
// double ones; one whose half would be subnormal is not halved, since the norm to it is as near 1,
// or as infinite, as to its half, and rounds alike.
VORN_INLINE Modulus power_of_modulus(long double a, long double b, long double c) {
  const Norm norm = norm_of(a, b);
  if (!norm.in_range) [[unlikely]]
    return power_of_scaled_modulus(a, b, c);
  const long double exponent = fp::magnitude_below<smallest_halved_exponent>(c) ? c : 0.5L * c;
  return kept_in_range(
      __libm_powl(norm.value, exponent),
      [&] { return fp::is_finite(norm.value) && fp::is_finite(exponent); },
      [&] { return __libm_powl(norm.value, 0.5L * exponent); });
}

// A multiple of ln|z|, or of the distance of arg z from an axis, as the two factors of a product
// that the modulus and the turns form last, so that neither factor leaves the range where the
// product does not. Where ln|z| is a pair, the tail holds what the rounded product leaves of the
// multiple.
struct Product {
  long double x;
  long double y;
  long double tail = 0;

  VORN_INLINE bool is_zero() const { return fp::is_zero(x) || fp::is_zero(y); }
  VORN_INLINE long double value() const { return x * y; }
};

// Where one part is ±1 and the other, s, lies below 2^-32, the norm 1 + s^2 rounds to 1, or to a
// neighbour of it, and its logarithm keeps nothing of ln|z|. There ln|z| is s^2/2, to within a
// relative s^2/2, and a multiple t ln|z| is formed as ((t s)/2) s.
inline constexpr int largest_lost_square_root = -33;

VORN_INLINE bool is_lost_beside_one(long double unit_part, long double small) {
  return fp::abs(unit_part) == 1 && is_finite_nonzero(small) &&
         fp::exponent(small) <= largest_lost_square_root;
}

// s, where z lies so near the unit circle, and a zero elsewhere.
VORN_INLINE long double small_part_beside_one(long double a, long double b) {
  if (is_lost_beside_one(a, b)) [[unlikely]]
    return b;
  if (is_lost_beside_one(b, a)) [[unlikely]]
    return a;
  return 0;
}

// t ln|z| = ((t s)/2) s, beside 1, where s may be subnormal.
VORN_INLINE Product times_log_beside_one(long double t, long double small) {
  return {(t * small) * 0.5L, small};
}

// ln|z|, for b not zero: half the logarithm of the norm, or beside 1 the small part.
// Far from the unit circle it is half_log + tail, and t ln|z| carries the error of the rounded
// product t half_log, which Dekker's product gives exactly, and t tail.
struct LogOfModulus {
  long double half_log;
  long double small;
  long double tail = 0;

  VORN_INLINE Product times(long double t) const {
    if (!fp::is_zero(small)) [[unlikely]]
      return times_log_beside_one(t, small);
    if (!fp::is_zero(tail)) [[unlikely]] {
      const auto [product, error] = fp::two_product(half_log, t);
      return {half_log, t, error + t * tail};
    }
    return {half_log, t};
  }
};

// Beyond |z| = 2^32 and below 2^-32, |ln|z|| exceeds 22 and reaches 745: ln|z| rounded to 64 bits
// errs by up to 2^-54, its products with the parts of w by half an ulp of their size, and the
// exponential and the turns take those errors whole, about an ulp of double where |w| is 10. There
// ln|z| is taken as a pair from the exact sum of squares, to about 74 bits, and each product with
// it exactly, so that the modulus and the angle err by some 2^-60 of themselves.
inline constexpr long double nearest_far_modulus = 0x1p-32L;
inline constexpr long double farthest_near_modulus = 0x1p32L;

// For finite parts: |z| lies between the larger part and sqrt(2) times it.
template <class T>
VORN_INLINE bool lies_far_from_circle(T a, T b) {
  const T larger = fp::abs(a) > fp::abs(b) ? a : b;
  return !fp::magnitude_in<nearest_far_modulus, farthest_near_modulus>(larger);
}

// ln|z| as a pair, for the parts of a double z, whose squares and their sum need no scaling in 80
// bits. The kernel's factor is 0 for a sum of exactly 1, which lies far from these.
VORN_INLINE LogOfModulus log_modulus_as_pair(long double a, long double b) {
  libm_k80_pair norm, log;
  __libm_hypot2l_k80(&norm, a, b);
  const long double half = 0.5L * __libm_logl_k80(&log, norm.hi, norm.lo);
  const auto [hi, lo] = fp::fast_two_sum(half * log.hi, half * log.lo);
  return {hi, 0, lo};
}

template <class T>
VORN_INLINE LogOfModulus log_modulus_of(long double a, long double b) {
  const long double small = small_part_beside_one(a, b);
  if (!fp::is_zero(small)) [[unlikely]]
    return {0, small};
  if constexpr (std::same_as<T, double>) {
    if (fp::is_finite(a) && fp::is_finite(b) && lies_far_from_circle(a, b)) [[unlikely]]
      return log_modulus_as_pair(a, b);
  }
  return {0.5L * log_of_norm(a, b), 0};
}

// A tail of a product below this is taken to first order; a larger one, of a product beyond 2^95,
// many turns of its own rounding, or of an infinite or NaN factor, is left out.
inline constexpr long double largest_tail = 0x1p-32L;

VORN_INLINE bool is_taken(long double tail) {
  return !fp::is_zero(tail) && fp::magnitude_below<largest_tail>(tail);
}

// ln|a| for a real base, as a pair where a double base lies far from 1. The kernel's factor is 0
// for exactly 1.
template <class T>
VORN_INLINE LogOfModulus log_of_real_base(long double magnitude) {
  if constexpr (std::same_as<T, double>) {
    if (fp::is_finite(magnitude) && lies_far_from_circle(magnitude, magnitude)) [[unlikely]] {
      libm_k80_pair log;
      const long double factor = __libm_logl_k80(&log, magnitude, 0);
      const auto [hi, lo] = fp::fast_two_sum(factor * log.hi, factor * log.lo);
      return {hi, 0, lo};
    }
  }
  return {__libm_logl(magnitude), 0};
}

// The turn of an angle, moved on by a tail t of it: sin(x + t) = sin x + t cos x and
// cos(x + t) = cos x - t sin x, to within t^2/2, below 2^-65.
VORN_INLINE Turn moved_on(Turn turn, long double tail) {
  if (!is_taken(tail)) [[likely]]
    return turn;
  const auto [sine, cosine] = turn.wave;
  turn.wave = {sine + tail * cosine, cosine - tail * sine};
  return turn;
}

// A modulus e^(g + t) from e^g, to within t^2/2.
VORN_INLINE Modulus grown(Modulus modulus, long double tail) {
  if (!is_taken(tail) || !fp::is_finite(modulus.value)) [[likely]]
    return modulus;
  return {modulus.value + modulus.value * tail, modulus.factor};
}

// Near ±90 and ±180 degrees atan2dl keeps the distance of arg z from the axis only to the last
// place of the axis, 2^-56 degrees or less. Where the smaller part lies below 2^-65 of the larger
// it keeps nothing of it, and rounds to the axis, or in a directed mode to a neighbour, so that
// c arg z loses c times that distance. There the angle is the axis, exactly, and the signed
// distance in radians is near / far, the smaller part over the larger, to within a relative
// (near / far)^2 / 3. Its multiple by c goes with the radian turn, unless it lies beyond 2^64
// radians, many turns of its own rounding, as c arg z does anyway.
inline constexpr int smallest_lost_gap = 66;
inline constexpr int largest_distance = 64;

// A term whose exponent lies this far below another's changes nothing of their sum to nearest.
inline constexpr int negligible_gap = 66;

struct Angle {
  long double degrees;
  Product distance;
};

// c near / far as two factors that lie in the range.
VORN_INLINE Product quotient_times(long double c, long double near, long double far) {
  using Format = fp::Format<long double>;
  if (fp::true_exponent(near) - fp::true_exponent(far) > Format::min_exponent + 1)
    return {c, near / far};
  if (fp::true_exponent(c) - fp::true_exponent(far) < Format::max_exponent - 1)
    return {c / far, near};
  return {c * near, 1 / far};
}

// The part of z nearer the axis beside it, and the part along the axis.
struct Parts {
  long double near;
  long double far;
};

VORN_INLINE Parts parts_beside_axis(long double a, long double b, bool half_turn) {
  return half_turn ? Parts{b, a} : Parts{-a, b};
}

// Whether c times the distance of arg z from the axis lies within 2^64 radians.
VORN_INLINE bool within_reach(long double c, Parts parts) {
  return fp::true_exponent(c) + fp::true_exponent(parts.near) - fp::true_exponent(parts.far) <
         largest_distance;
}

// The axis beside z exactly, and c times the signed distance of arg z from it.
VORN_INLINE Angle beside_axis(long double b, long double c, Parts parts, bool half_turn) {
  return {fp::copy_sign(half_turn ? 180.0L : 90.0L, b), quotient_times(c, parts.near, parts.far)};
}

// arg z in degrees, and beside an axis c times the distance from it.
VORN_INLINE Angle angle_of(long double a, long double b, long double c) {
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
  const long double degrees = __libm_atan2dl(b, a);
  // The angle can still round onto the axis a few places short of that gap, a distance of 2^-58
  // degrees or less lost whole, or beyond it where c times the distance lies out of reach. Then
  // sin(c arg z) or its cosine would be an exact zero, and a zero part beside a modulus beyond the
  // range, where the distance turns the parts off the axis: so the distance goes apart there too,
  // though beyond 2^64 radians it is many turns of its own rounding, as c arg z is anyway.
  if (ordinary && (fp::abs(degrees) == 90 || fp::abs(degrees) == 180)) [[unlikely]]
    return beside_axis(b, c, parts_beside_axis(a, b, fp::abs(degrees) == 180),
                       fp::abs(degrees) == 180);
  return {degrees, {0, 0}};
}

// The turn of a twist plus a distance from an axis, in radians. Where one lies below 2^-66 of the
// other, or both are lost, the one of the larger product stands for their sum, which spares a
// directed rounding; a twist that may leave the range is many turns of its own rounding, which no
// distance below 2^64 changes.
VORN_INLINE Turn radian_turn(Product twist, Product distance) {
  if (distance.is_zero()) [[likely]]
    return moved_on(radian_turn(twist.x, twist.y), twist.tail);
  if (twist.is_zero()) return radian_turn(distance.x, distance.y);
  if (may_leave_range(twist.x, twist.y)) return radian_turn(twist.x, twist.y);
  const Turn first = {{}, twist.x, twist.y, 1};
  const Turn second = {{}, distance.x, distance.y, 1};
  if ((first.lost() && second.lost()) || std::abs(first.scale() - second.scale()) > negligible_gap)
    return first.scale() > second.scale() ? moved_on(radian_turn(twist.x, twist.y), twist.tail)
                                          : radian_turn(distance.x, distance.y);
  return moved_on(radian_turn(twist.x * twist.y + distance.x * distance.y, 1), twist.tail);
}

// modulus (cos + i sin) of c arg z beside an axis: c times the axis in degrees, exactly, and c
// times the distance from it in radians.
VORN_INLINE Complex<long double> turned_beside_axis(Modulus modulus, const Angle& angle,
                                                    long double c) {
  const auto [re, im] =
      parts_of(turned_by({modulus.value, 1}, radian_turn(angle.distance.x, angle.distance.y),
                         degree_turn(angle.degrees, c), false));
  return Complex<long double>{modulus.times_factor(re), modulus.times_factor(im)};
}

// A finite x other than zero as unit 2^exponent, with |unit| in [1, 2): a subnormal x lies up to
// 2^16445 from it, so it goes there in two exact steps.
struct Normalised {
  long double unit;
  int exponent;
};

VORN_INLINE Normalised normalised(long double x) {
  const int exponent = fp::true_exponent(x);
  const int first = -exponent / 2;
  return {(x * fp::pow2<long double>(first)) * fp::pow2<long double>(-exponent - first), exponent};
}

// p 2^k rounded once, for a finite p: one product takes its unit to its place, or, beyond or below
// the normal range, two of which only the second rounds. Where the place lies far beyond or below
// the range the result is the overflow or the underflow of the caller's direction.
VORN_RARE inline long double times_power_of_two(long double p, int k) {
  using Format = fp::Format<long double>;
  if (!is_finite_nonzero(p)) return p;
  const auto [unit, exponent] = normalised(p);
  const int place = exponent + k;
  if (place > Format::max_exponent + 1) return fp::overflow<long double>(fp::sign_bit(p));
  if (place < Format::min_subnormal_exponent - 2)
    return fp::underflow<long double>(fp::sign_bit(p));
  constexpr int margin = 200;
  if (place > Format::max_exponent)
    return (unit * fp::pow2<long double>(Format::max_exponent)) *
           fp::pow2<long double>(place - Format::max_exponent);
  if (place < Format::min_exponent)
    return (unit * fp::pow2<long double>(place + margin)) * fp::pow2<long double>(-margin);
  return unit * fp::pow2<long double>(place);
}

// Below this exponent of an angle its sine is the angle and its cosine 1, to far within an ulp.
inline constexpr int largest_linear_angle = -36;

// Where arg z of finite parts rounds to zero or below the normal range, which only long double
// parts do, a is positive and b / a lies far below 2^-16000, and the degrees keep few of its bits
// or none: c arg z is c b / a to far within an ulp. The factors of that product go to [1, 2) and
// their powers of two to one sum; for a small angle the modulus and its factor join them in the
// imaginary part, so that it leaves the range, or falls below it, only where it does itself. A
// modulus that is infinite or zero, or so far beyond the range that its factor is infinite, makes
// both parts so, the imaginary one with the sign of b c.
VORN_RARE inline Complex<long double> turned_by_lost_angle(Modulus modulus, long double a,
                                                           long double b, long double c) {
  const Normalised exponent = normalised(c);
  const Normalised near = normalised(b);
  const Normalised far = normalised(a);
  const long double units = exponent.unit * (near.unit / far.unit);
  const int place = exponent.exponent + near.exponent - far.exponent;
  if (place >= largest_linear_angle) {
    long double sine, cosine;
    __libm_sincosl(times_power_of_two(units, place), &sine, &cosine);
    return Complex<long double>{modulus.times_factor(modulus.value * cosine),
                                modulus.times_factor(modulus.value * sine)};
  }
  const long double re = modulus.times_factor(modulus.value);
  if (!is_finite_nonzero(modulus.value) || !is_finite_nonzero(modulus.factor) ||
      __builtin_isgreater(modulus.factor, fp::max_finite<long double>)) {
    const bool negative = fp::sign_bit(b) != fp::sign_bit(c);
    return Complex<long double>{re, modulus.times_factor(fp::negate_if(negative, modulus.value))};
  }
  const Normalised value = normalised(modulus.value);
  const Normalised factor = normalised(modulus.factor);
  return Complex<long double>{re, times_power_of_two((value.unit * factor.unit) * units,
                                                     value.exponent + factor.exponent + place)};
}

// modulus (cos + i sin) of c arg z, for b not zero.
VORN_INLINE Complex<long double> turned_by_angle(Modulus modulus, long double degrees,
                                                 long double a, long double b, long double c,
                                                 bool exact) {
  if (fp::biased_exponent(degrees) == 0 && fp::is_finite(a) && is_finite_nonzero(b) &&
      is_finite_nonzero(c)) [[unlikely]]
    return turned_by_lost_angle(modulus, a, b, c);
  const Turn turn = degree_turn(degrees, c);
  const auto scaled = [&](long double part) {
    return exact && fp::is_zero(part) ? part : modulus.times_factor(part);
  };
  const long double re = scaled(turn.cosine_times(modulus.value, exact));
  const long double im = scaled(turn.sine_times(modulus.value, exact));
  return Complex<long double>{re, im};
}

// Whether arg z is a whole number of eighths of a turn, as atan2dl gives it exactly: on an axis or
// a diagonal, for a finite z. Elsewhere a zero factor of a part may stand for a tiny one, which
// the rounding of the angle lost.
template <class T>
VORN_INLINE bool has_exact_angle(T a, T b) {
  return fp::is_finite(a) && fp::is_finite(b) && (a == 0 || b == 0 || fp::abs(a) == fp::abs(b));
}

template <class T>
VORN_INLINE T real_power(T a, T c) {
  if constexpr (std::same_as<T, double>)
    return __libm_pow(a, c);
  else
    return __libm_powl(a, c);
}

// z^w for a real base z = a, b zero, and d not zero.
template <class T>
VORN_INLINE Complex<long double> power_of_real_base(T a, T b, T c, T d) {
  const long double wide_a = a;
  const bool finite = fp::is_finite(a) && fp::is_finite(c) && fp::is_finite(d);
  if (__builtin_isgreater(a, 0)) {
    const Modulus modulus = kept_in_range(
        __libm_powl(wide_a, c), [&] { return fp::is_finite(wide_a) && fp::is_finite(c); },
        [&] { return __libm_powl(wide_a, 0.5L * c); });
    const LogOfModulus log = log_of_real_base<T>(wide_a);
    return scaled_turn(kept_signed<T>(modulus, finite), radian_turn(log.times(d), {0, 0}), false);
  }
  if (__builtin_isless(a, 0)) {
    const LogOfModulus log = log_of_real_base<T>(-wide_a);
    const long double degrees = __libm_atan2dl(static_cast<long double>(b), wide_a);
    const Product growth = log.times(c);
    const Modulus modulus = grown(modulus_of(growth.x, growth.y, degrees, d), growth.tail);
    const Turn twist = radian_turn(log.times(d), {0, 0});
    return turned_by(kept_signed<T>(modulus, finite), twist, degree_turn(degrees, c), a == -1);
  }
  // 0^w is 0 if Re w > 0, but infinite if Re w < 0.
  if (fp::is_zero(a) && __builtin_isless(c, 0)) return Complex<long double>{fp::pole<T>(), 0};
  return Complex<long double>{wide_a, b};
}

// |z|^c = e^(c ln|z|) beside 1.
VORN_INLINE Modulus exponential_beside_one(long double c, long double small) {
  const long double exponent = times_log_beside_one(c, small).value();
  return kept_in_range(
      __libm_expl(exponent), [&] { return fp::is_finite(exponent); },
      [&] { return __libm_expl(0.5L * exponent); });
}

// z^c for b and c not zero.
template <class T>
VORN_INLINE Complex<long double> power_by_real_exponent(T a, T b, T c) {
  const long double wide_a = a;
  const long double wide_b = b;
  const long double small = small_part_beside_one(wide_a, wide_b);
  const bool finite = fp::is_finite(a) && fp::is_finite(b) && fp::is_finite(c);
  const Modulus modulus = kept_signed<T>(
      fp::is_zero(small) ? power_of_modulus(wide_a, wide_b, c) : exponential_beside_one(c, small),
      finite);
  const Angle angle = angle_of(wide_a, wide_b, c);
  if (!angle.distance.is_zero()) [[unlikely]]
    return turned_beside_axis(modulus, angle, c);
  return turned_by_angle(modulus, angle.degrees, wide_a, wide_b, c, has_exact_angle(a, b));
}

// Where a part is zero, infinite or a NaN: real bases and real exponents go through the real
// powers, and a zero base never reaches the logarithm. From long double parts the general formula
// takes each result part in long double.
template <class T>
VORN_INLINE Complex<long double> pow_rare_values(T a, T b, T c, T d) {
  const long double wide_a = a;
  const long double wide_b = b;
  if (b == 0 && d == 0) {
    if (!__builtin_isless(a, 0)) return Complex<long double>{real_power(a, c), wide_b};
    const long double degrees = __libm_atan2dl(wide_b, wide_a);
    const Modulus modulus = kept_in_range(
        __libm_powl(-wide_a, c), [&] { return fp::is_finite(wide_a) && fp::is_finite(c); },
        [&] { return __libm_powl(-wide_a, 0.5L * c); });
    return scaled_turn(kept_signed<T>(modulus, fp::is_finite(a) && fp::is_finite(c)),
                       degree_turn(degrees, c), fp::is_finite(a));
  }
  if (c == 0 && d == 0) {
    const long double angle = log_of_norm(wide_a, wide_b) + __libm_atan2l(wide_b, wide_a);
    return Complex<long double>{1, zero_signed_as(static_cast<T>(__libm_sinl(angle)))};
  }
  if (b == 0) return power_of_real_base(a, b, c, d);
  if (d == 0) return power_by_real_exponent(a, b, c);
  // Half the logarithm, exact, times the parts: for double parts the same as the logarithm times
  // their exact halves, and no long double part halves to zero.
  const LogOfModulus log = log_modulus_of<T>(wide_a, wide_b);
  const Angle angle = angle_of(wide_a, wide_b, c);
  const Product growth = log.times(c);
  const bool finite = fp::is_finite(a) && fp::is_finite(b) && fp::is_finite(c) && fp::is_finite(d);
  const Modulus modulus =
      kept_signed<T>(grown(modulus_of(growth.x, growth.y, angle.degrees, d), growth.tail), finite);
  const Turn twist = radian_turn(log.times(d), angle.distance);
  return turned_by(modulus, twist, degree_turn(angle.degrees, c), a == 0 && fp::abs(b) == 1);
}

// Whether the exponents of a and b lie 33 or more apart, as they do wherever z lies so near the
// unit circle or an axis that the norm or the degree angle loses it.
VORN_INLINE bool lie_far_apart(double a, double b) {
  const int gap = fp::biased_exponent(a) - fp::biased_exponent(b);
  return gap >= -largest_lost_square_root || gap <= largest_lost_square_root;
}

// Whether z, off the axes and with exponents less than 33 apart, lies between 2^-32 and 2^32 and
// so near the unit circle as general_power asks.
VORN_INLINE bool lies_near_circle(double a, double b) {
  constexpr int lowest = fp::Format<double>::bias + fp::exponent(nearest_far_modulus);
  constexpr int highest = fp::Format<double>::bias + fp::exponent(farthest_near_modulus);
  const int larger = std::max(fp::biased_exponent(a), fp::biased_exponent(b));
  return static_cast<unsigned>(larger - lowest) < static_cast<unsigned>(highest - lowest);
}

VORN_INLINE Complex<long double> power(double a, double b, double c, double d) {
  if (is_ordinary(a, b) && is_ordinary(c, d) && !lie_far_apart(a, b) && lies_near_circle(a, b))
      [[likely]]
    return general_power(a, b, c, d);
  return pow_rare_values(a, b, c, d);
}

// The 80-bit steps run to nearest, and each part rounds once into its format in the caller's
// direction. A chain in that direction carries its errors to one side: beside a power of two its
// result, rounded again in the direction, lands an ulp beyond the one that the value rounds to.
// The real powers that real bases and exponents go through round in the caller's direction
// themselves, so the SSE modes are the caller's.
inline constexpr fp::Mode to_nearest = fp::Mode::extended | fp::Mode::x87_nearest;
inline constexpr fp::Mode in_direction = fp::Mode::extended;

// The power with the x87 set to `mode`, out of line: the caller holds another.
template <fp::Mode mode>
VORN_RARE Complex<long double> power_in_mode(Complex<double> z, Complex<double> w) {
  const auto& [a, b] = z;
  const auto& [c, d] = w;
  const fp::ModeScope<mode> scope;
  return fp::opaque(power(fp::opaque(a), fp::opaque(b), fp::opaque(c), fp::opaque(d)));
}

template <fp::Mode mode>
VORN_INLINE Complex<long double> power_in_extended(Complex<double> z, Complex<double> w) {
  const auto& [a, b] = z;
  const auto& [c, d] = w;
  if (fp::holds<mode>()) [[likely]]
    return power(a, b, c, d);
  return power_in_mode<mode>(z, w);
}

// The float power is the double one rounded to float. Where all four parts are finite and not
// zero, the double estimate below follows the same formula with the angle in radians, and bounds
// its own error e as it goes, in units u of 2^-52 relative, with log, atan2, exp and sincos within
// 1.5 ulps: ln(a^2 + b^2) / 2 to within (1/2 + 1.5 |ln|z||) u, the angle to within 1.5 u times
// itself, and each product and sum to within u times its size besides what its operands carry.
// The exponent's error is the modulus' relative error; the phase's, over the cosine or the sine,
// that of the part, so that a part near zero is left to the double function. The 80-bit arithmetic
// of that function has errors of the same shape and a 2048th of the size, and it rounds once more
// to double, so its result lies within e + u of the value. An ulp is at least u/2 relative: where
// each part lies 4e + 8 ulps from every float and every midpoint of two, it rounds to float as the
// double result does, and both raise inexact alone. The exponent of the modulus is bounded before
// exp is called, so that it neither overflows nor underflows; no other step comes near either end
// of the range, since the smallest product of float parts and the angle is above 2^-430.
inline constexpr double largest_estimated_exponent = 80;
inline constexpr double largest_estimated_error = 0x1p22;

VORN_INLINE uint64_t margin_for(double error) { return static_cast<uint64_t>(4 * error + 8); }

VORN_INLINE FloatEstimate estimated_cpowf(double a, double b, double c, double d) {
  const double half_log = 0.5 * __libm_log(a * a + b * b);
  const double angle = __libm_atan2(b, a);
  const double growth = c * half_log;
  const double decay = d * angle;
  const double exponent = growth - decay;
  if (!fp::magnitude_below<largest_estimated_exponent>(exponent)) return {{}, false};
  const double turn = c * angle;
  const double twist = d * half_log;
  const double phase = turn + twist;
  double sine, cosine;
  __libm_sincos(phase, &sine, &cosine);
  const double modulus = __libm_exp(exponent);
  const double re = modulus * cosine;
  const double im = modulus * sine;

  const double log_error = 0.5 + 1.5 * fp::abs(half_log);
  const double angle_error = 1.5 * fp::abs(angle);
  const double exponent_error = fp::abs(c) * log_error + fp::abs(d) * angle_error +
                                fp::abs(growth) + fp::abs(decay) + fp::abs(exponent);
  const double phase_error = fp::abs(c) * angle_error + fp::abs(d) * log_error + fp::abs(turn) +
                             fp::abs(twist) + fp::abs(phase);
  // A part that is zero would take a division by zero.
  if (fp::is_zero(cosine) || fp::is_zero(sine)) return {{}, false};
  // exp, then sincos and the last product.
  const double common_error = exponent_error + 1.5 + 2.5;
  const double re_error = common_error + phase_error / fp::abs(cosine);
  const double im_error = common_error + phase_error / fp::abs(sine);
  if (re_error >= largest_estimated_error || im_error >= largest_estimated_error)
    return {{}, false};
  return {{re, im},
          settles_float_rounding(re, margin_for(re_error)) &&
              settles_float_rounding(im, margin_for(im_error))};
}

// z^w is finite wherever z is finite and not zero and w is finite, so there an infinite part
// overflowed. The 80-bit modulus overflows by its own sign, before the sine or the cosine gives the
// part its sign, and to nearest, so such a part is formed again in the caller's direction.
template <class Z>
VORN_RARE Z with_infinite_part(Z value, Complex<double> z, Complex<double> w) {
  const auto& [a, b] = z;
  const auto& [c, d] = w;
  const bool finite_value_due = fp::is_finite(a) && fp::is_finite(b) && fp::is_finite(c) &&
                                fp::is_finite(d) && (a != 0 || b != 0);
  return in_callers_direction(value, finite_value_due);
}

// A zero part of finite arguments is exact, an underflowed modulus standing above zero, and the
// chain in the caller's direction gives it the sign that it always had. Where the other part lies
// well within the 80-bit range no step of that chain leaves the range, so it reports nothing; the
// real powers, whose imaginary part is that of the base, are not run again.
inline constexpr long double smallest_plain_part = 0x1p-12000L;
inline constexpr long double largest_plain_part = 0x1p12000L;

VORN_INLINE bool signs_again(long double zero, long double other, Complex<double> z,
                             Complex<double> w) {
  const auto& [a, b] = z;
  const auto& [c, d] = w;
  const bool through_real_power = b == 0 && d == 0 && !__builtin_isless(a, 0);
  return fp::is_zero(zero) && fp::magnitude_in<smallest_plain_part, largest_plain_part>(other) &&
         !through_real_power;
}

VORN_RARE Complex<long double> zeros_signed(Complex<long double> value, Complex<double> z,
                                            Complex<double> w) {
  const auto [re, im] = parts_of(value);
  const bool re_again = signs_again(re, im, z, w);
  const bool im_again = signs_again(im, re, z, w);
  if ((!re_again && !im_again) || fp::holds<fp::Mode::x87_nearest>()) return value;
  const auto [directed_re, directed_im] = parts_of(power_in_mode<in_direction>(z, w));
  return Complex<long double>{re_again ? zero_signed_as(directed_re) : re,
                              im_again ? zero_signed_as(directed_im) : im};
}

template <class T>
VORN_INLINE Complex<T> rounded_to(Complex<long double> wide) {
  const auto [re, im] = parts_of(wide);
  return complex_of<Complex<T>>(static_cast<T>(re), static_cast<T>(im));
}

template <class Z>
VORN_INLINE bool has_zero_part(const Z& value) {
  const auto [re, im] = parts_of(value);
  return fp::is_zero(re) || fp::is_zero(im);
}

// A part of the format that is zero, infinite or a NaN, from its 80-bit parts.
template <class T>
VORN_RARE Complex<T> zero_or_infinite_part(Complex<long double> wide, Complex<T> value,
                                           Complex<double> z, Complex<double> w) {
  if (has_zero_part(value)) value = rounded_to<T>(zeros_signed(wide, z, w));
  const auto [re, im] = parts_of(value);
  if (fp::is_infinite(re) || fp::is_infinite(im)) return with_infinite_part(value, z, w);
  return value;
}

// The 80-bit parts of z^w rounded once to T, double or float, in the caller's direction. A zero
// part of the format comes of a zero part in 80 bits, or of one far below the format's range.
template <class T>
VORN_INLINE Complex<T> power_rounded_once(Complex<long double> wide, Complex<double> z,
                                          Complex<double> w) {
  const Complex<T> value = rounded_to<T>(wide);
  const auto [re, im] = parts_of(value);
  if (is_ordinary(re, im)) [[likely]]
    return value;
  return zero_or_infinite_part<T>(wide, value, z, w);
}

// The float power's fallback, out of line.
VORN_RARE Complex<long double> power_to_nearest(Complex<double> z, Complex<double> w) {
  return power_in_extended<to_nearest>(z, w);
}

}  // namespace

VORN_EXPORT Complex<double> cpow(Complex<double> z, Complex<double> w) {
  return power_rounded_once<double>(power_in_extended<to_nearest>(z, w), z, w);
}

// Where the estimate does not settle it: to nearest, the double power rounded to float; in a
// directed mode, the 80-bit parts rounded once to float in that direction, within an ulp and a
// 2^-40 of one.
VORN_EXPORT Complex<float> cpowf(Complex<float> z, Complex<float> w) {
  const auto [a, b] = parts_of(widen(z));
  const auto [c, d] = parts_of(widen(w));
  if (is_ordinary(a, b) && is_ordinary(c, d)) [[likely]] {
    const auto [value, settled] = estimated_cpowf(a, b, c, d);
    if (settled) [[likely]]
      return narrow(value);
  }
  const Complex<long double> wide = power_to_nearest(widen(z), widen(w));
  if (fp::holds<fp::Mode::x87_nearest>()) [[likely]]
    return narrow(power_rounded_once<double>(wide, widen(z), widen(w)));
  return power_rounded_once<float>(wide, widen(z), widen(w));
}

// Below this w log z is in range, |log z| being below 2^14.
inline constexpr long double largest_plain_exponent = 0x1p16368L;

VORN_INLINE Complex<long double> cpowl_rare(Complex<long double> z, Complex<long double> w) {
  const auto [a, b] = parts_of(screened_as_operands(z));
  const auto [c, d] = parts_of(screened_as_operands(w));
  if (fp::holds<fp::Mode::extended>()) [[likely]]
    return pow_rare_values(a, b, c, d);
  const fp::ModeScope<fp::Mode::extended> scope;
  return fp::opaque(pow_rare_values(fp::opaque(a), fp::opaque(b), fp::opaque(c), fp::opaque(d)));
}

namespace {

// In long double, z^w = e^(w log z), in the caller's precision, where all four parts are finite
// and not zero and w log z is surely in range; elsewhere the cases of the double power, in 64-bit
// precision, whose modulus and angle stay apart.
// Out of line, so that the watched form below shares its body.
[[gnu::noinline]] Complex<long double> extended_power(Complex<long double> z,
                                                      Complex<long double> w) {
  const auto& [a, b] = z;
  const auto& [c, d] = w;
  if (!is_plain_ordinary(a, b) || !is_plain_ordinary(c, d) ||
      !fp::magnitude_below<largest_plain_exponent>(c) ||
      !fp::magnitude_below<largest_plain_exponent>(d)) [[unlikely]]
    return cpowl_rare(z, w);
  const auto [log_of_modulus, angle] = __libm_clogl(z);
  return __libm_cexpl(
      Complex<long double>{(log_of_modulus * c) - (angle * d), (c * angle) + (log_of_modulus * d)});
}

// Whether a part lies within [2^lowest, 2^13) or is zero, by its fields where it lies in memory.
template <int lowest>
VORN_INLINE bool lies_within(const long double& part) {
  using Format = fp::Format<long double>;
  constexpr uint32_t low = Format::bias + lowest;
  constexpr uint32_t high = Format::bias + 12;
  const uint32_t exponent = fp::fields(part).sign_exponent & Format::special_exponent;
  return exponent - low <= high - low || fp::is_zero(part);
}

// Where every part of the arguments is zero or lies within [2^-8100, 2^13), products of two parts,
// the angle of z and e^-|part| stay normal, and no step of the power underflows where its parts do
// not. Elsewhere one may, as the angle of a tiny b does beside a normal power. ln|z| is as small
// as b^2/2 beside a = +-1, and c and d multiply it: where the parts of z lie within [2^-4050,
// 2^13), it is zero or above 2^-8215, and those products stay normal too.
VORN_INLINE bool keeps_steps_normal(const long double& v) { return lies_within<-8100>(v); }
VORN_INLINE bool keeps_log_normal(const long double& v) { return lies_within<-4050>(v); }

VORN_INLINE bool is_zero_or_subnormal(long double part) {
  return fp::is_zero(part) || fp::is_subnormal(part);
}

// There the flags are read first, and an underflow of a step is taken back where neither part is
// zero or subnormal; a flag that the caller had raised stays. A zero or subnormal part keeps the
// flag as the steps that formed it raised it.
VORN_RARE Complex<long double> watched_power(Complex<long double> z, Complex<long double> w) {
  const fp::RaisedFlags earlier = fp::raised_flags();
  const Complex<long double> result = extended_power(z, w);
  const auto [re, im] = parts_of(result);
  if (!is_zero_or_subnormal(re) && !is_zero_or_subnormal(im)) fp::lower_underflow_since(earlier);
  return result;
}

}  // namespace

VORN_EXPORT Complex<long double> cpowl(Complex<long double> z, Complex<long double> w) {
  const auto& [a, b] = z;
  const auto& [c, d] = w;
  if (!keeps_log_normal(a) || !keeps_log_normal(b) || !keeps_steps_normal(c) ||
      !keeps_steps_normal(d)) [[unlikely]]
    return watched_power(z, w);
  return extended_power(z, w);
}

}  // namespace vorn::complex
