// sindl, cosdl and sincosdl. After the reduction of degrees.h, the sine of r is an odd polynomial
// of degree 17, and its cosine an even one of degree 16.
#include <vorn/trig.h>

#include "trig/extended/degrees.h"

namespace vorn::trig::extended {
namespace {

constexpr Leading sine_leading = {{0x1.1df46a2529d39p-6, 0x1.5c1d8aab5031ap-62},
                                  {-0x1.dbb820d942f78p-21, -0x1.e1d65dfa7f883p-75}};
constexpr long double sine_from_r5[] = {0x1.dad94eae10d7075p-37L,   -0x1.c368d9fa9508a604p-54L,
                                        0x1.f4a604cb80b846e8p-72L,  -0x1.6b711b36eda53cf8p-90L,
                                        0x1.74142b48c7421936p-109L, -0x1.1af5c09019c9dc0ap-128L,
                                        0x1.4993220b4d2d65e6p-148L};

constexpr Leading cosine_leading = {{-0x1.3f6a1db141fb9p-13, -0x1.1f9077f41419fp-66},
                                    {0x1.09b116a83dc8dp-28, 0x1.f146c0c3953f7p-81}};
constexpr long double cosine_from_r6[] = {-0x1.619b85bbcad09baep-45L, 0x1.f83ab5c6ac2700e8p-63L,
                                          -0x1.bf6240eb95731c62p-81L, 0x1.0ea544b815510bdcp-99L,
                                          -0x1.daf916188cddee2p-119L, 0x1.3977f3e2a65d976ap-138L};

VORN_INLINE long double sine_of(long double r) {
  const Parts r1 = cut<53>(r);
  const Parts r2 = square(r);
  const Parts r3 = times(r2, r1);
  const auto [hi, lo] =
      sum_of_terms(sine_leading, r1, r3, series(r2.whole, sine_from_r5) * r3.whole);
  return hi + lo;
}

VORN_INLINE long double cosine_of(long double r) {
  const Parts r2 = square(r);
  const Parts r4 = times(r2, r2);
  const long double later = r2.whole * fp::horner_strided<1, 2>(r4.whole, cosine_from_r6) +
                            fp::horner_strided<0, 2>(r4.whole, cosine_from_r6);
  const auto [hi, lo] = sum_of_terms(cosine_leading, r2, r4, (r2.whole * r4.whole) * later);
  const auto [sum, error] = fp::fast_two_sum(1.0L, hi);
  return (error + lo) + sum;
}

// At `count` right angles from 0 to |x|. A zero is positive.
template <Wave wave>
VORN_INLINE long double wave_at_right_angle(const long double& x, int count) {
  const unsigned quadrant = row_of<wave, 4>(count);
  return quadrant % 2 ? sign_factor(is_negative<wave>(x, quadrant)) : 0;
}

// For 0 < |x| < integer_limit.
template <Wave wave>
VORN_INLINE long double wave_at(const long double& x) {
  const auto [count, r] = reduce_by_right_angles(fp::abs(x));
  if (r == 0) [[unlikely]]
    return wave_at_right_angle<wave>(x, count);
  const unsigned quadrant = row_of<wave, 4>(count);
  return (quadrant % 2 ? cosine_of(r) : sine_of(r)) * sign_factor(is_negative<wave>(x, quadrant));
}

// A zero takes the sign of the quadrant that it opens, except for the sine of whole turns.
template <Wave wave>
long double wave_at_integer(long double x) {
  const auto [count, degrees] = reduce_integer(x);
  if (wave == Wave::sine && count == 0 && degrees == 0) return 0;
  const unsigned quadrant = row_of<wave, 4>(count);
  return value_of(__libm_sindl_cosdl_table[degrees][quadrant % 2]) *
         sign_factor(is_negative<wave>(x, quadrant));
}

// The sine of a tiny x times scale_up, with a head of 44 bits.
VORN_INLINE Pair scaled_sine(long double x) {
  const auto [hi, lo] = scaled_product(x, sine_leading.first);
  const auto [head, rest] = fp::split<20>(hi);
  return {head, lo + rest};
}

// The first term alone, for first_term_limit > |r|: the same bits as sine_of.
VORN_INLINE long double first_term_of_sine(long double r) {
  const auto [hi, lo] = sum_of_terms(sine_leading, cut<53>(r), Parts{});
  return hi + lo;
}

// (180/pi) 2^-16382: below it the sine is subnormal.
constexpr long double subnormal_limit = 0x1.ca5dc1a63c1f7b86p-16377L;

// A normal result takes the sum, which the scaling keeps, so that no underflow is raised for it.
VORN_INLINE long double tiny_sine_to_nearest(long double x) {
  if (fp::magnitude_in<0x1p-16393L, subnormal_limit>(x)) return unscale_parts(scaled_sine(x));
  return unscale_sum(scaled_sine(x));
}

// For 0 < |x| < edge_limit.
constexpr auto sine_at_edge = at_edge<scaled_sine, tiny_sine_to_nearest, scale_down>;

[[gnu::noinline]] long double sine_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (!fp::is_finite(x)) return 0 * fp::abs(x);
  if (fp::is_zero(x)) return x;
  if (fp::magnitude_below<scaling_limit>(x)) return tiny_sine_to_nearest(x);
  if (fp::magnitude_below<first_term_limit>(x))
    return first_term_of_sine(fp::abs(x)) * sign_factor(fp::sign_bit(x));
  return wave_at_integer<Wave::sine>(x);
}

[[gnu::noinline]] long double cosine_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (!fp::is_finite(x)) return 0 * fp::abs(x);
  if (fp::magnitude_below<first_term_limit>(x)) return 1 - fp::abs(x);  // as the polynomial gives
  return wave_at_integer<Wave::cosine>(x);
}

// sincosdl leaves the polynomials sooner than sindl, and has limits of its own for subnormal sines.
constexpr long double linear_limit = 0x1p-65L;

VORN_INLINE long double linear_sine_to_nearest(long double x) {
  if (!fp::magnitude_in<fp::min_normal<long double>, subnormal_limit>(x))
    return unscale_sum(scaled_sine(x));
  fp::raise_underflow<long double>();
  return unscale_parts(scaled_sine(x));
}

// For 0 < |x| < edge_limit.
constexpr auto linear_sine_at_edge = at_edge<scaled_sine, linear_sine_to_nearest, scale_down>;

VORN_INLINE long double cosine_of_tiny(long double x) { return 1 - fp::abs(x); }

[[gnu::noinline]] void sincos_rare(long double x, long double* sine, long double* cosine) {
  if (fp::is_invalid_operand(x)) {  // as the x87 takes it
    *sine = *cosine = fp::screened_operand(x);
    return;
  }
  if (!fp::is_finite(x)) {
    *sine = *cosine = 0 * x;
  } else if (fp::magnitude_below<linear_limit>(x)) {
    *sine = fp::is_zero(x) ? x : linear_sine_to_nearest(x);
    *cosine = cosine_of_tiny(x);
  } else {
    *sine = wave_at_integer<Wave::sine>(x);
    *cosine = wave_at_integer<Wave::cosine>(x);
  }
}

}  // namespace

VORN_EXPORT long double __libm_sindl_ex(long double x) {
  if (!fp::holds<degree_mode>()) [[unlikely]] {
    if (fp::magnitude_below<edge_limit>(x) && !fp::is_zero(x)) return sine_at_edge(x);
    return fp::call_in<degree_mode>(__libm_sindl_ex, x);
  }
  if (!fp::magnitude_in<first_term_limit, integer_limit>(x)) [[unlikely]]
    return sine_rare(x);
  return wave_at<Wave::sine>(x);
}

VORN_EXPORT long double __libm_cosdl_ex(long double x) {
  if (!fp::holds<degree_mode>()) [[unlikely]]
    return fp::call_in<degree_mode>(__libm_cosdl_ex, x);
  if (!fp::magnitude_in<first_term_limit, integer_limit>(x)) [[unlikely]]
    return cosine_rare(x);
  return wave_at<Wave::cosine>(x);
}

VORN_EXPORT void __libm_sincosdl_ex(long double x, long double* sine, long double* cosine) {
  if (!fp::holds<degree_mode>()) [[unlikely]] {
    if (fp::magnitude_below<edge_limit>(x) && !fp::is_zero(x)) {
      *sine = linear_sine_at_edge(x);
      *cosine = fp::run_in<degree_mode, cosine_of_tiny>(x);
      return;
    }
    return fp::call_in<degree_mode>(__libm_sincosdl_ex, x, sine, cosine);
  }
  if (!fp::magnitude_in<linear_limit, integer_limit>(x)) [[unlikely]]
    return sincos_rare(x, sine, cosine);

  const auto [count, r] = reduce_by_right_angles(fp::abs(x));
  if (r == 0) [[unlikely]] {
    *sine = wave_at_right_angle<Wave::sine>(x, count);
    *cosine = wave_at_right_angle<Wave::cosine>(x, count);
    return;
  }
  const Destinations to = destinations(x, count, sine, cosine);
  *to.sine.place = sine_of(r) * sign_factor(to.sine.negative);
  *to.cosine.place = cosine_of(r) * sign_factor(to.cosine.negative);
}

}  // namespace vorn::trig::extended
