// sindf, cosdf and sincosdf, in double: |x| = 90 n + r with |r| <= 45, and polynomials in r of
// degree 9 for the sine and 10 for the cosine. From 2^23 on, |x| is an integer, and the table of
// whole degrees has the answer.
//
// The two forms group the polynomials differently, and treat some zeros differently. sindf and
// cosdf evaluate their polynomials to nearest; sincosdf rounds in the caller's direction.
#include <vorn/trig.h>

#include "trig/degrees/degrees.h"

namespace vorn::trig {
namespace {

// sin r = r S(r^2) and cos r = 1 + r^2 C(r^2), for r in degrees and |r| <= 45.
constexpr double sine_fit[] = {0x1.1df46a2523f1bp-6, -0x1.dbb820c730b43p-21, 0x1.dad93cccce1e5p-37,
                               -0x1.c35c6b330c70fp-54, 0x1.ed916237f422ep-72};
constexpr double cosine_fit[] = {-0x1.3f6a1db141fbap-13, 0x1.09b116a2fb06dp-28,
                                 -0x1.619b7c7570159p-45, 0x1.f82f6886ea007p-63,
                                 -0x1.b99e06fad227fp-81};

enum class Form : uint8_t {
  split,  // powers of r^4, and exact zeros that are +0 but for the sine of 0
  lanes,  // both polynomials by Horner's rule, and zeros of the sign of x for the sine
};

// Where the polynomial, and the lanes' sum at an integer, round: to nearest, or as the caller does.
enum class Rounded : uint8_t { as_caller, to_nearest };

template <Form form>
VORN_INLINE double sine_of(double r) {
  const double z = r * r;
  if constexpr (form == Form::lanes) return r * fp::horner(z, sine_fit);
  const double z2 = z * z;
  const double later = (sine_fit[4] * z2 + sine_fit[2]) * z2 + (sine_fit[3] * z2 + sine_fit[1]) * z;
  return sine_fit[0] * r + r * later;
}

template <Form form>
VORN_INLINE double cosine_of(double r) {
  const double z = r * r;
  if constexpr (form == Form::lanes) return z * fp::horner(z, cosine_fit) + 1;
  const double z2 = z * z;
  const double bend =
      ((cosine_fit[4] * z2 + cosine_fit[2]) * z + (cosine_fit[3] * z2 + cosine_fit[1])) * z2 +
      cosine_fit[0] * z;
  return bend + 1;
}

template <Form form>
VORN_INLINE double polynomial_of(double r, unsigned odd_quadrant) {
  return odd_quadrant ? cosine_of<form>(r) : sine_of<form>(r);
}

// At a multiple of 90 below 2^23.
template <Wave wave, Form form>
VORN_INLINE double wave_at_right_angle(float x, unsigned quadrant) {
  if (quadrant % 2) return negative_in<wave>(quadrant, fp::sign_bit(x)) ? -1.0 : 1.0;
  return form == Form::lanes && wave == Wave::sine ? 0.0 * x : 0.0;
}

VORN_INLINE double narrowed_sum(double hi, double lo) { return static_cast<float>(hi + lo); }

// For a finite |x| >= 2^23. The lanes of sindf and cosdf take the float nearest to the value of the
// table, in every direction.
template <Wave wave, Form form, Rounded rounded>
VORN_INLINE double wave_at_integer(float x) {
  const auto [count, degrees] = whole_degrees(residue_of_turn(x));
  const unsigned quadrant = quadrant_of<wave>(count);
  if (degrees == 0 && quadrant % 2 == 0) {
    if (form == Form::split) {
      if (wave == Wave::sine && quadrant == 0) return 0.0;
    } else {
      return wave == Wave::sine ? 0.0 * x : 0.0;
    }
  }
  const bool negative = negative_in<wave>(quadrant, fp::sign_bit(x));
  const auto& [hi, lo] = __libm_sindl_cosdl_table[degrees][quadrant % 2];
  if constexpr (form == Form::lanes && rounded == Rounded::to_nearest)
    return fp::negate_if(negative, fp::in_nearest<narrowed_sum>(hi, lo));
  return fp::negate_if(negative, hi + lo);  // a directed sum, narrowed in the same direction
}

// For a finite x, in the caller's rounding direction: the remainder r is exact, and so is a
// result at a right angle.
template <Wave wave, Form form, Rounded rounded>
VORN_INLINE double wave_in_double(float x) {
  if (!fp::magnitude_below<0x1p23f>(x)) return wave_at_integer<wave, form, rounded>(x);
  const auto [count, r] = right_angles(fp::abs(x));
  const unsigned quadrant = quadrant_of<wave>(count);
  if (r == 0) return wave_at_right_angle<wave, form>(x, quadrant);
  const bool negative = negative_in<wave>(quadrant, fp::sign_bit(x));
  // sin 30 = 1/2, which the polynomial reaches only to nearest.
  if (quadrant % 2 == 0 && fp::abs(r) == 30) return fp::negate_if(negative, fp::copy_sign(0.5, r));
  if constexpr (rounded == Rounded::to_nearest)
    return fp::negate_if(negative,
                         fp::opaque(fp::in_nearest<polynomial_of<form>>(r, quadrant % 2)));
  return fp::negate_if(negative, polynomial_of<form>(r, quadrant % 2));
}

template <Wave wave, Form form>
VORN_INLINE float wave_of(float x) {
  if (!fp::is_finite(x)) return x * 0;
  if (fp::is_zero(x) && (wave == Wave::sine || form == Form::split))
    return wave == Wave::sine ? x : 1;
  return static_cast<float>(wave_in_double<wave, form, Rounded::to_nearest>(x));
}

template <Form form>
VORN_INLINE void sincos_of(float x, float* sine, float* cosine) {
  if (!fp::is_finite(x)) {
    *sine = *cosine = x * 0;
  } else if (fp::is_zero(x)) {
    *sine = x;
    *cosine = 1;
  } else {
    *sine = static_cast<float>(wave_in_double<Wave::sine, form, Rounded::as_caller>(x));
    *cosine = static_cast<float>(wave_in_double<Wave::cosine, form, Rounded::as_caller>(x));
  }
}

}  // namespace

VORN_EXPORT float __libm_sindf_ex(float x) { return wave_of<Wave::sine, Form::split>(x); }
VORN_ALIAS(__bwr_sindf, __libm_sindf_ex);
VORN_EXPORT float __libm_sindf_e7(float x) { return wave_of<Wave::sine, Form::lanes>(x); }

VORN_EXPORT float __libm_cosdf_ex(float x) { return wave_of<Wave::cosine, Form::split>(x); }
VORN_ALIAS(__bwr_cosdf, __libm_cosdf_ex);
VORN_EXPORT float __libm_cosdf_e7(float x) { return wave_of<Wave::cosine, Form::lanes>(x); }

VORN_EXPORT void __libm_sincosdf_ex(float x, float* sine, float* cosine) {
  sincos_of<Form::split>(x, sine, cosine);
}
VORN_ALIAS(__bwr_sincosdf, __libm_sincosdf_ex);
VORN_EXPORT void __libm_sincosdf_e7(float x, float* sine, float* cosine) {
  sincos_of<Form::lanes>(x, sine, cosine);
}

}  // namespace vorn::trig
