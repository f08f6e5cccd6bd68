// What the Bessel functions of integer order share, in 80-bit arithmetic (jn, yn) and in double
// (jnf, ynf). For n >= 2 and x > 0 they use
//
//   the power series        J(n, x) = (x/2)^n / n! * sum of (-x^2/4)^k n! / (k! (n + k)!),
//   a continued fraction    J(n, x) / J(n - 1, x) = x / (2n - x^2 / (2n + 2 - x^2 / ...)),
//                           then the recurrence F(k - 1) = 2k/x F(k) - F(k + 1) downward,
//   that recurrence upward  from J0 and J1, or Y0 and Y1,
//   Hankel's expansion      sqrt(2 / (pi x)) (P cos(x - (2n + 1) pi/4) - Q sin(...)) for J, and
//                           sqrt(2 / (pi x)) (P sin(...) + Q cos(...)) for Y.
//
// The recurrences and the continued fraction scale their values by powers of two where they would
// leave the format's range, so that any order may be asked for.
#pragma once

#include "fp/fp.h"
#include "special/bessel/bounds_tables.h"
#include "special/bessel/special_values.h"

namespace vorn::special::bessel {

// |n|, for every int.
VORN_INLINE constexpr uint64_t order_of(int n) {
  return n < 0 ? 0 - static_cast<uint64_t>(int64_t{n}) : static_cast<uint64_t>(n);
}

// The bound of the tables for an order beyond them: `step` more for each further row.
template <class T, std::size_t size>
VORN_INLINE T bound_for(uint64_t order, int shift, const T (&bounds)[size], T step) {
  const uint64_t row = order >> shift;
  if (row < size) return bounds[row];
  return static_cast<T>(static_cast<double>(row - (size - 1)) * static_cast<double>(step)) +
         bounds[size - 1];
}

// The octant offset of x - (2n + 1) pi/4, modulo 8.
VORN_INLINE int hankel_octant(uint64_t order) { return static_cast<int>(7 - (2 * order) % 8); }

// Where Hankel's expansion may be used: beyond this, its terms fall from the first.
template <class T>
VORN_INLINE bool beyond_hankel_limit(uint64_t order, T x) {
  const T n = static_cast<T>(order);
  return x >= n * n * T{0.125};
}

// Below x = 20 n + 1000, and wherever the terms of Hankel's expansion do not fall from the first,
// the upward recurrence.
inline constexpr int upward_slope = 20;
inline constexpr int upward_reach = 1000;

// What a value is scaled by, where it would leave the range.
template <class T>
inline constexpr T rescale_limit = fp::Extended<T> ? 0x1p8000L : 0x1p500;
template <class T>
inline constexpr T rescale_step = fp::Extended<T> ? 0x1p-8000L : 0x1p-500;

// v * rescale_limit^count, with the flags of overflow or underflow if it has them.
template <class T>
VORN_INLINE T unscaled(T v, int64_t count) {
  for (; count > 0; --count) v *= rescale_limit<T>;
  for (; count < 0; ++count) v *= rescale_step<T>;
  return v;
}

// v rounded to 34 bits or 33: a test of convergence that ignores the last bits' noise.
VORN_INLINE double coarse(double v) { return fp::split_by_multiple<19>(v).hi; }

// J, the first kind, or Y, the second.
enum class Kind : uint8_t { first, second };

// When a sum or a fraction has converged.
enum class Stop : uint8_t {
  exact,   // when it no longer changes
  coarse,  // when its coarse value no longer changes
};

// (x/2)^n / n! times the power series, summed until it no longer changes, or its coarse value
// does not; n! must be finite.
template <class T, Stop stop, int terms>
T series(uint64_t order, T x) {
  const T h = x / 2;
  const T q = -h * h;
  T power = 1, factorial = 1, factor = 1;
  for (uint64_t k = 0; k < order; ++k) {
    power *= h;
    factorial *= factor;
    factor += 1;
  }
  T term = 1, sum = 1, last = 1;
  for (uint64_t k = 1; k <= terms; ++k) {
    term = term * q / static_cast<T>((order + k) * k);
    const T next = term + sum;
    if constexpr (stop == Stop::coarse) {
      sum = next;
      const T rounded = coarse(sum);
      if (rounded == last) break;
      last = rounded;
    } else {
      if (next == sum) break;
      sum = next;
    }
  }
  return (power * sum) / factorial;
}

// F(n) from F(0) = first and F(1) = second by F(k + 1) = 2k/x F(k) - F(k - 1). In 80 bits each
// 2k/x is rounded once: the error of a reciprocal would be the same in every step, and over a few
// thousand steps it would add up to some ulps of a double.
template <class T>
VORN_INLINE T upward(T first, T second, uint64_t order, T x) {
  const T two_over_x = 2 / x;
  int64_t scale = 0;
  T previous = first, current = second;
  for (uint64_t k = 1; k < order; ++k) {
    const T factor = fp::Extended<T> ? 2 * static_cast<T>(k) / x : static_cast<T>(k) * two_over_x;
    const T next = factor * current - previous;
    previous = current;
    current = next;
    if (!(fp::abs(current) < rescale_limit<T>)) [[unlikely]] {
      previous *= rescale_step<T>;
      current *= rescale_step<T>;
      ++scale;
    }
  }
  return unscaled(current, scale);
}

// The first terms of the continued fraction for J(n, x) / J(n - 1, x), those of 2n to 2(n + depth),
// evaluated from the last one up: r = x / (2m - x r) for m = n + depth down to n. Each step divides
// by more than m, so that the rounding of a step is damped by the ones above it.
template <class T>
T fraction_from_below(uint64_t order, T x, uint64_t depth) {
  T ratio = 0;
  for (uint64_t m = order + depth; m >= order; --m) ratio = x / (2 * static_cast<T>(m) - x * ratio);
  return ratio;
}

// From this order on, the 80-bit ratio is summed again from below. Near x = n the convergents of
// the forward evaluation grow with the roundings of their recurrence, and their quotient loses some
// hundreds of units of its last place, which the recurrence downward carries into the result: up
// to an ulp of a double near x = n for orders of some thousands. Below this order that loss stays
// under 0.03 ulp of the result.
inline constexpr uint64_t from_below_order = 256;

// J(n, x) / J(n - 1, x), for x < n, to convergence. A coarse test serves the float functions.
template <class T, Stop stop>
T continued_fraction(uint64_t order, T x) {
  const T q = -x * x;
  T c = 2 * static_cast<T>(order);
  T a_before = 0, a = x, b_before = 1, b = c;
  T ratio = a / b, last = 1, before_last = 1;
  for (uint64_t depth = 1;; ++depth) {
    c += 2;
    const T a_next = c * a + q * a_before;
    const T b_next = c * b + q * b_before;
    a_before = a, a = a_next, b_before = b, b = b_next;
    if (!(fp::abs(b) < rescale_limit<T>)) [[unlikely]] {
      a_before *= rescale_step<T>, a *= rescale_step<T>;
      b_before *= rescale_step<T>, b *= rescale_step<T>;
    }
    ratio = a / b;
    if constexpr (stop == Stop::coarse) {
      const T rounded = coarse(ratio);
      if (rounded == last) return ratio;
      last = rounded;
    } else {
      // A ratio that settles into two values in its last place has converged too. Where the
      // forward quotient lost to its roundings, the same fraction, with a quarter more terms for
      // what the noise of the convergents hid, is summed from below.
      if (ratio == last || ratio == before_last) {
        if (order < from_below_order) return ratio;
        return fraction_from_below(order, x, depth + depth / 4 + 4);
      }
      before_last = last;
      last = ratio;
    }
  }
}

// The downward recurrence from f(n) = 1 and f(n - 1) = 1 / ratio: f(0) and f(1), with the power
// of rescale_limit that both are to be multiplied by.
template <class T>
struct Downward {
  T f0, f1;
  int64_t scale;
};

template <class T>
Downward<T> downward(uint64_t order, T x, T ratio) {
  const T reciprocal = 1 / x;
  T above = 1, current = 1 / ratio;
  int64_t scale = 0;
  T c = 2 * static_cast<T>(order - 1);
  for (uint64_t k = order - 1; k > 0; --k) {
    // As upward, each 2k/x of the 80-bit recurrence is rounded once.
    const T below =
        fp::Extended<T> ? (c / x) * current - above : (c * current - x * above) * reciprocal;
    above = current;
    current = below;
    c -= 2;
    if (!(fp::abs(current) < rescale_limit<T>)) [[unlikely]] {
      above *= rescale_step<T>;
      current *= rescale_step<T>;
      ++scale;
    }
  }
  return {current, above, scale};
}

// J(n, x) from the ratio of the continued fraction, normalised by J0 or, where J0 is near a zero
// and f(1) the larger, by J1.
template <class T, T (*j0)(T), T (*j1)(T), Stop stop>
T by_continued_fraction(uint64_t order, T x) {
  const auto [f0, f1, scale] = downward(order, x, continued_fraction<T, stop>(order, x));
  const T value = fp::abs(f1) > fp::abs(f0) ? j1(x) / f1 : j0(x) / f0;
  return unscaled(value, -scale);
}

struct Hankel {
  int passes;
  Stop stop;
  bool term_alone;  // the smallest term decides, not the smallest term relative to P
};

// P and Q of Hankel's expansion, summed until their terms start to grow or no longer count.
template <class T, Hankel form>
VORN_INLINE void hankel_sums(uint64_t order, T x, T& p_sum, T& q_sum) {
  const T n = static_cast<T>(order);
  const T mu = n * 4 * n;
  const T w = 8 * x;
  T t = (mu - 1) / w;
  T p = 1, q = t, smallest = 1, last = 1;
  bool falling = false, subtract = true;
  T a = 3, b = 2, c = 5, d = 3;
  for (int pass = 0; pass < form.passes; ++pass) {
    const T even = ((mu - a * a) / (b * w)) * t;
    const T odd = ((mu - c * c) / (w * d)) * even;
    const T before = p;
    if (subtract) {
      p -= even, q -= odd;
    } else {
      p += even, q += odd;
    }
    t = odd;
    a += 4, b += 2, c += 4, d += 2;
    const T ratio = form.term_alone ? fp::abs(odd) : fp::abs(odd / p);
    if (ratio < smallest) {
      smallest = ratio;
      falling = true;
    } else if (falling) {
      break;
    }
    subtract = !subtract;
    if constexpr (form.stop == Stop::exact) {
      if (p == before) break;
    } else {
      const T rounded = coarse(p);
      if (rounded == last) break;
      last = rounded;
    }
  }
  p_sum = p;
  q_sum = q;
}

// A table of bounds, with the rows of 2^shift orders each, and what each row beyond it adds.
template <class T, std::size_t size>
struct Bounds {
  const T (&rows)[size];
  int shift;
  T step;
};

// Below these bounds for the order, J is below the normal numbers and the first kind is +0, and
// |Y| is beyond the largest finite value and the second kind overflows.
inline constexpr Bounds<double, 161> jn_zero_below = {jn_zero_bounds, 5, 28};
inline constexpr Bounds<double, 161> yn_overflow_below = {yn_overflow_bounds, 5, 28};
inline constexpr Bounds<float, 321> jnf_zero_below = {jnf_zero_bounds, 3, 7};
inline constexpr Bounds<float, 321> ynf_overflow_below = {ynf_overflow_bounds, 3, 7};

// Whether a positive x lies below the bound for the order.
template <class T, std::size_t size>
VORN_INLINE bool below_bound(uint64_t order, T x, Bounds<T, size> bounds) {
  return x < bound_for(order, bounds.shift, bounds.rows, bounds.step);
}

// J(n, x) for every int n and every x: the signs, the orders 0 and 1, and +0 below the bound, where
// the result is below the normal numbers. `work(order, |x|)` gives the rest in a wider format.
template <class T, T (*j0)(T), T (*j1)(T), std::size_t size, class Work>
VORN_INLINE T first_kind_of(int n, T x, Bounds<T, size> zero_below, Work work) {
  const bool reflected = n % 2 != 0 && fp::sign_bit(x) != (n < 0);
  const T signed_zero = reflected ? -T{0} : T{0};
  if (!fp::is_finite(x)) return fp::is_nan(x) ? fp::times_one(x) : signed_zero;
  if (n == 0) return j0(x);
  if (fp::is_zero(x)) return signed_zero;
  const uint64_t order = order_of(n);
  const T a = fp::abs(x);
  if (order == 1) return fp::negate_if(reflected, j1(a));
  if (below_bound(order, a, zero_below)) return 0;
  return static_cast<T>(fp::negate_if(reflected, work(order, a)));
}

// When Y(-n, x) = -Y(n, x) takes its sign: before the result is rounded, or after.
enum class Reflect : uint8_t { before_rounding, after_rounding };

// A result beyond the range, whose magnitude the reflection must not round the other way: the wider
// value rounded with its sign, or where the wider format overflowed too, the overflow of that sign.
template <class T, class Wide>
VORN_RARE T beyond_range(Wide wide, bool reflected, T x) {
  if (fp::is_infinite(wide))
    return reported_overflow(fp::overflow<T>(fp::sign_bit(wide) != reflected), x);
  return reported_overflow(static_cast<T>(fp::negate_if(reflected, wide)), x);
}

// Y(n, x) for every int n and every x: the special values, the signs, the orders 0 and 1, and
// the overflow below the bound, which is reported as every result beyond the range is. `work(order,
// x)` gives the rest in a wider format. A result beyond the range is rounded in the caller's
// direction with its sign, whatever `reflect` says.
template <class T, T (*y0)(T), T (*y1)(T), Reflect reflect, std::size_t size, class Work>
VORN_INLINE T second_kind_of(int n, T x, Bounds<T, size> overflow_below, Work work) {
  const bool reflected = n % 2 != 0 && n < 0;
  if (!fp::is_finite(x) || !(x > 0)) [[unlikely]] {
    if (x == fp::infinity<T>) return reflected ? -T{0} : T{0};
    return second_kind_special(x);
  }
  if (n == 0) return y0(x);
  const uint64_t order = order_of(n);
  if (order == 1) {
    if (x <= y1_overflow_limit<T>) [[unlikely]]
      return reported_overflow(fp::overflow<T>(!reflected), x);
    return fp::negate_if(reflected, y1(x));
  }
  if (below_bound(order, x, overflow_below))
    return reported_overflow(fp::overflow<T>(!reflected), x);
  const auto wide = work(order, x);
  if (fp::abs(wide) > fp::max_finite<T>) [[unlikely]]
    return beyond_range<T>(wide, reflected, x);
  if (reflect == Reflect::before_rounding) return static_cast<T>(fp::negate_if(reflected, wide));
  return fp::negate_if(reflected, static_cast<T>(wide));
}

}  // namespace vorn::special::bessel
