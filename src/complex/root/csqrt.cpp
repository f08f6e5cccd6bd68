// sqrt(x + iy) = t + i q for x >= 0 and q + i t for x < 0, with t = sqrt((|x| + |z|)/2) and
// q = |y| / (2t), the imaginary part taking the sign of y.
//
// Neither t nor q needs a division or a square root: with r ~ 1/sqrt(H) for H = (|x| + |z|)/2,
// t = H r and q = (|y|/2) r. Both 1/sqrt(|z|^2) and 1/sqrt(H) come from the processor's estimate,
// cut to 13 bits, and a polynomial of degree 5 in its error. |z|^2 and H are pairs, so the parts
// are nearly always correctly rounded. A part negligible against the other takes a path of its own,
// and parts near the ends of the range are scaled first.
#include <algorithm>

#include "complex/parts.h"

namespace vorn::complex {
namespace {

// Products with a head of 26 bits are exact.
VORN_INLINE fp::Pair<double> head_and_tail(double v) { return fp::split_by_clearing<27>(v); }

// An estimate of 1/sqrt(v) for a positive normal v, of 13 bits, so that its square has 26 and the
// square's products with heads are exact.
VORN_INLINE double seed(double v) {
  const int half = fp::exponent(v) >> 1;
  const float unit = static_cast<float>(fp::add_to_exponent(v, -2 * half));  // in [1, 4)
  const double estimate = fp::clear_low_bits<40>(double{fp::reciprocal_sqrt_estimate(unit)});
  return fp::add_to_exponent(estimate, -half);
}

// (1 + e)^(-1/2) - 1, the Taylor polynomial of degree 5, good to 2^-62 for |e| < 2^-10.
VORN_INLINE double correction(double e) {
  const double e2 = e * e;
  return ((-0x1.f8p-3 * e2 - 0x1.4p-2) * e2 - 0.5) * e + (0x1.18p-2 * e2 + 0x1.8p-2) * e2;
}

// 1/sqrt(hi + lo) as seed + correction, for a head hi of 26 bits.
struct Reciprocal {
  double seed;
  double correction;
};

VORN_INLINE Reciprocal reciprocal_sqrt(double hi, double lo) {
  const double estimate = seed(hi);
  const double square = estimate * estimate;
  const double e = (hi * square - 1) + square * lo;
  return {estimate, estimate * correction(e)};
}

// The parts t and q, for |x| and |y| whose squares neither overflow nor underflow.
VORN_INLINE fp::Pair<double> root_parts(double ax, double ay) {
  const auto [x_hi, x_lo] = head_and_tail(ax);
  const auto [y_hi, y_lo] = head_and_tail(ay);
  const auto [heads, heads_error] = fp::two_sum(x_hi * x_hi, y_hi * y_hi);
  const double cross_x = (x_lo * x_lo + x_hi * x_lo) + x_hi * x_lo;
  const double cross_y = (y_lo * y_lo + y_hi * y_lo) + y_hi * y_lo;
  const auto [crosses, crosses_error] = fp::two_sum(cross_x, cross_y);
  const auto [rounded_square, rounded_error] = fp::fast_two_sum(heads, crosses);
  const double square_hi = head_and_tail(heads).hi;
  const double square_lo =
      ((crosses_error + heads_error) + (rounded_square - square_hi)) + rounded_error;
  const double square = square_hi + square_lo;

  // |z| = sqrt(|z|^2)
  const auto [z_seed, z_correction] = reciprocal_sqrt(square_hi, square_lo);
  const double modulus_hi = square_hi * z_seed;
  const double modulus_lo = square_lo * z_seed + z_correction * square;

  // U = |x| + |z| as a rounded sum and its error.
  const auto [sum, sum_error] = fp::two_sum(modulus_hi, ax);
  const double sum_tail = modulus_lo + sum_error;
  const double u = sum + sum_tail;
  const double u_error = ((sum - u) + sum_tail) - ((u + (sum - u)) - sum);

  const double h = 0.5 * u;
  const double h_hi = head_and_tail(h).hi;
  const double h_lo = 0.5 * u_error + (h - h_hi);
  const auto [h_seed, h_correction] = reciprocal_sqrt(h_hi, h_lo);
  const double t = ((h_lo * h_seed) + (h * h_correction)) + h_hi * h_seed;
  const auto [half_y_hi, half_y_lo] = head_and_tail(0.5 * ay);
  const double q = h_seed * half_y_hi + ((half_y_lo * h_seed) +
                                         ((h_correction * half_y_lo) + (half_y_hi * h_correction)));
  return {t, q};
}

// A directed rounding can leave a part one step beside a power of two c whose value is c exactly,
// and the other part one step beside its exact value. The root is then c + iv or v + ic, with
// v = |y| / (2c) an exact scaling, which is so where its square gives back |x| exactly.
template <class T>
VORN_INLINE bool near_power_of_two(T part) {
  const auto fraction = fp::fraction(part);
  return (fraction <= 1 || fraction == fp::Format<T>::fraction_mask) &&
         fp::biased_exponent(part) != 0;
}

// Whether either part may be near a power of two, in one branch: a fraction of all ones, zero or
// one is at most 2 once one is added to it.
template <class T>
VORN_INLINE bool either_near_power_of_two(T t, T q) {
  constexpr auto mask = fp::Format<T>::fraction_mask;
  return std::min((fp::bits(t) + 1) & mask, (fp::bits(q) + 1) & mask) <= 2;
}

// The power of two at or beside such a part.
template <class T>
VORN_INLINE T nearest_power_of_two(T part) {
  const auto fraction = fp::fraction(part);
  return fraction <= 1 ? fp::from_bits<T>(fp::bits(part) - fraction)
                       : fp::from_bits<T>(fp::bits(part) + 1);
}

// Whether c^2 + v = w^2 for a power of two c, where each side is a pair that rounds to nearest
// exactly.
VORN_INLINE bool is_square_sum(double c, double v, double w) {
  const auto [sum, sum_error] = fp::two_sum(c * c, v);
  const auto [square, square_error] = fp::two_product(w, w);
  return sum == square && sum_error == square_error;
}

// The parts t and q of a root of |x| + i|y|, or c and v, or v and c, where one of those lies at or
// beside a power of two c and the root is exact.
VORN_RARE fp::Pair<double> exact_root_parts(double ax, double ay, double t, double q) {
  // The test runs to nearest, and leaves no flag of its own.
  constexpr auto test = fp::in_nearest<is_square_sum, fp::Probe::mxcsr, double, double, double>;
  const uint32_t caller = fp::mxcsr::read();
  fp::Pair<double> parts = {t, q};
  bool exact = false;
  // t^2 - q^2 = |x|; c and v are exact, for c is a power of two and neither part leaves the range.
  if (near_power_of_two(t)) {
    const double c = nearest_power_of_two(t);
    const double v = ay * (0.5 / c);
    exact = test(c, -ax, v);
    if (exact) parts = {c, v};
  }
  if (!exact && near_power_of_two(q)) {
    const double c = nearest_power_of_two(q);
    const double v = ay * (0.5 / c);
    if (test(c, ax, v)) parts = {v, c};
  }
  fp::mxcsr::write(caller);
  return parts;
}

VORN_INLINE Complex<double> arrange(double x, double y, double t, double q) {
  if (fp::sign_bit(x)) return Complex<double>{q, fp::copy_sign(t, y)};
  return Complex<double>{t, fp::copy_sign(q, y)};
}

// |y| negligible against |x|: sqrt|x| and |y| / (2 sqrt|x|).
VORN_RARE Complex<double> real_dominant(double x, double y) {
  const double ax = fp::abs(x);
  const double ay = fp::abs(y);
  // A factor of 2^-10 or 2^10, whose square root is exact.
  const bool large = ax >= 1;
  const double factor = large ? 0x1p-10 : 0x1p10;
  const double root_of_factor = large ? 0x1p-5 : 0x1p5;
  const auto [x_hi, x_lo] = head_and_tail(ax);
  const double scaled_hi = x_hi * factor;
  const double scaled_lo = x_lo * factor;
  const auto [x_seed, x_correction] = reciprocal_sqrt(scaled_hi, scaled_lo);
  const double root = (scaled_lo * x_seed + ax * factor * x_correction) / root_of_factor +
                      (scaled_hi * x_seed) / root_of_factor;
  const double rho = root_of_factor * x_seed;
  const double rho_c = root_of_factor * x_correction;

  const auto quotient = [&](double scaled_y) {
    const auto [y_hi, y_lo] = head_and_tail(scaled_y);
    const double big = rho * y_hi;
    const double rest = (y_lo * rho) + ((rho_c * y_lo) + (y_hi * rho_c));
    return fp::Pair<double>{big, rest};
  };

  double q;
  const int y_exponent = fp::exponent(y);
  const int half_x_exponent = (fp::biased_exponent(x) >> 1) - (fp::Format<double>::bias >> 1);
  if (fp::magnitude_below<0x1p-968>(y) || y_exponent - half_x_exponent < -970) {
    const auto [big, rest] = quotient(ay * 0x1p1000 * 0x1p199);
    const double s = big + rest;
    q = s * 0x1p-1000 * 0x1p-200;
    // A subnormal q is summed again from a head that scales exactly, to be rounded once.
    if (fp::magnitude_below<0x1p178>(s)) {
      fp::raise_underflow();
      if (!fp::is_zero(q) && !fp::magnitude_below<0x1p168>(s)) {
        const auto unscaled = [](double part) { return part * 0x1p-1000 * 0x1p-200; };
        q = fp::scaled_once<fp::Cut::clearing, 27>(fp::Pair<double>{big, rest}, unscaled);
      }
    }
  } else if (fp::magnitude_below<0x1p900>(y)) {
    const auto [big, rest] = quotient(ay * 0x1p63);
    q = (big + rest) * 0x1p-64;
  } else {
    const auto [big, rest] = quotient(ay * 0.5);
    q = big + rest;
  }
  return arrange(x, y, root, q);
}

// |x| negligible against |y|, or zero: both parts are sqrt(|y|/2).
VORN_RARE Complex<double> imaginary_dominant(double y) {
  const double ay = fp::abs(y);
  const double s =
      fp::magnitude_below<0x1p-1021>(y) ? fp::sqrt(ay * 0x1p199) * 0x1p-100 : fp::sqrt(0.5 * ay);
  return Complex<double>{s, fp::copy_sign(s, y)};
}

VORN_RARE Complex<double> csqrt_rare_values(double x, double y) {
  if (fp::is_infinite(y)) {
    const double v = 1 + y;
    return Complex<double>{v * v, v};
  }
  if (fp::is_nan(x)) {
    if (fp::is_nan(y)) return Complex<double>{fp::times_one(x), fp::times_one(y)};
    const double undefined = x * x;
    return Complex<double>{undefined, undefined};
  }
  if (!fp::sign_bit(x)) {
    if (fp::is_nan(y)) return Complex<double>{fp::times_one(x), fp::times_one(y)};
    return Complex<double>{x * x, zero_signed_as(y)};
  }
  if (fp::is_nan(y)) {
    const double square = x * x;
    return Complex<double>{1 + y, square * square};
  }
  return Complex<double>{0, fp::copy_sign(x * x, y)};
}

// The exponents of |x| and |y| differ by more than 58: the smaller part is negligible.
inline constexpr auto dominance =
    static_cast<int32_t>(fp::top_of_magnitude(0x1p58) - fp::top_of_magnitude(1.0));

VORN_RARE Complex<double> csqrt_rare(double x, double y, int32_t difference) {
  if (!fp::is_finite(x)) return csqrt_rare_values(x, y);
  if (!fp::is_finite(y)) {
    const double v = 1 + y;
    return Complex<double>{v * v, v};
  }
  if (fp::is_zero(x)) return imaginary_dominant(y);
  if (fp::is_zero(y)) {
    const double s = fp::sqrt(fp::abs(x));
    return fp::sign_bit(x) ? Complex<double>{0, fp::copy_sign(s, y)} : Complex<double>{s, y};
  }
  if (difference > dominance) return real_dominant(x, y);
  if (difference < -dominance) return imaginary_dominant(y);

  const bool small = fp::magnitude_below<1.0>(x);
  const double in = small ? 0x1p620 : 0x1p-540;
  const double out = small ? 0x1p-310 : 0x1p270;
  fp::Pair<double> parts = root_parts(fp::abs(x) * in, fp::abs(y) * in);
  if (near_power_of_two(parts.hi) || near_power_of_two(parts.lo))
    parts = exact_root_parts(fp::abs(x) * in, fp::abs(y) * in, parts.hi, parts.lo);
  return arrange(x, y, parts.hi * out, parts.lo * out);
}

// In float, H = (|x| + |z|)/2 is formed in double, and 1/sqrt(H) from the estimate and a
// polynomial of degree 2 fitted to its errors, good to 2^-29.
VORN_INLINE double float_seed(double h) {
  const int half = (fp::exponent(h) + 1) >> 1;
  const double unit = fp::clear_low_bits<29>(fp::add_to_exponent(h, -2 * half));  // in [0.5, 2)
  return fp::add_to_exponent(double{fp::reciprocal_sqrt_estimate(static_cast<float>(unit))}, -half);
}

VORN_INLINE double float_reciprocal_sqrt(double h) {
  constexpr double c1 = -0x1.000050002fb02p-1;  // -0.500002384207477
  constexpr double c2 = 0x1.80011800e700dp-2;   // 0.3750041723776583
  const double estimate = float_seed(h);
  const double e = (h * estimate) * estimate - 1;
  return estimate + ((c2 * e + c1) * e) * estimate;
}

template <auto reciprocal>
VORN_INLINE Complex<float> float_root(float x, float y, double wide_x, double wide_y) {
  const double modulus = fp::sqrt(wide_x * wide_x + wide_y * wide_y);
  const double h = fp::add_to_exponent(modulus + fp::abs(wide_x), -1);
  const double r = reciprocal(h);
  const auto t = static_cast<float>(r * h);
  const auto q = static_cast<float>(r * (0.5 * fp::abs(wide_y)));
  if (fp::biased_exponent(q) == 0 && !fp::is_zero(y)) fp::raise_underflow<float>();
  if (fp::sign_bit(x)) return Complex<float>{q, fp::copy_sign(t, y)};
  return Complex<float>{t, fp::copy_sign(q, y)};
}

VORN_INLINE double exact_reciprocal_sqrt(double h) { return 1 / fp::sqrt(h); }

VORN_RARE Complex<float> csqrtf_rare(float x, float y) {
  if (fp::is_zero(x) && fp::is_zero(y)) return Complex<float>{0, y};
  if (fp::is_infinite(y)) {
    fp::evaluate(x * 1.0f);
    return Complex<float>{fp::infinity<float>, y};
  }
  if (fp::is_nan(y)) {
    if (fp::is_infinite(x)) {
      fp::evaluate(y * y);
      const float quiet = fp::from_bits<float>(fp::bits(y) | fp::Format<float>::quiet_bit);
      return fp::sign_bit(x) ? Complex<float>{quiet, fp::infinity<float>}
                             : Complex<float>{x, quiet};
    }
    return Complex<float>{y * x, y * x};
  }
  if (fp::is_infinite(x))
    return fp::sign_bit(x) ? Complex<float>{0, fp::copy_sign(fp::infinity<float>, y)}
                           : Complex<float>{x, zero_signed_as(y)};
  if (fp::is_nan(x)) return Complex<float>{y * x, y * x};
  // A subnormal part, or a zero one beside a finite one.
  return float_root<exact_reciprocal_sqrt>(x, y, fp::abs(widen_exactly(x)), widen_exactly(y));
}

}  // namespace

VORN_EXPORT Complex<double> __libm_csqrt_ex(Complex<double> z) {
  const auto& [x, y] = z;
  const uint32_t hx = fp::top_of_magnitude(x);
  const uint32_t hy = fp::top_of_magnitude(y);
  const auto difference = static_cast<int32_t>(hx - hy);
  constexpr uint32_t low = fp::top_of_magnitude(0x1p-459);
  constexpr uint32_t width = fp::top_of_magnitude(0x1p457) - low;
  if (hx - low < width && hy - low < width && difference <= dominance && difference >= -dominance)
      [[likely]] {
    const auto [t, q] = root_parts(fp::abs(x), fp::abs(y));
    // Rounding to nearest gives such parts as they are. The path raises inexact anyway.
    if (fp::is_directed() && either_near_power_of_two(t, q)) [[unlikely]] {
      const auto [exact_t, exact_q] = exact_root_parts(fp::abs(x), fp::abs(y), t, q);
      return arrange(x, y, exact_t, exact_q);
    }
    return arrange(x, y, t, q);
  }
  if (hx - low < width && hy - low < width)
    return difference > 0 ? real_dominant(x, y) : imaginary_dominant(y);
  return csqrt_rare(x, y, difference);
}

VORN_EXPORT Complex<float> __libm_csqrtf_ex(Complex<float> z) {
  const auto& [x, y] = z;
  if (fp::is_normal(x) && fp::is_normal(y)) [[likely]]
    return float_root<float_reciprocal_sqrt>(x, y, x, y);
  return csqrtf_rare(x, y);
}

}  // namespace vorn::complex
