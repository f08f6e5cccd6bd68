// cot x = tan(pi/2 - x), by the double tangent's kernel in both formats. Everything rounds to
// nearest but the last step: the addition of head and tail for cot, the narrowing for cotf.
#include <vorn/trig.h>

#include "frame/report.h"
#include "trig/radians/float_angle.h"
#include "trig/radians/tangent.h"
#include "trig/reduction/reduction.h"

namespace vorn::trig {
namespace {

constexpr double tiny_limit = 0x1p-125;

// Below this the terms of g of degree 2 and more lie below 2^-290 of the cotangent.
constexpr double linear_limit = 0x1p-100;

// For a finite |x| >= tiny_limit, and below linear_limit for the linear terms.
template <LowPart low_part, Terms terms = Terms::all>
VORN_INLINE fp::Pair<double> cot_terms(double x) {
  if constexpr (terms == Terms::linear)
    return tangent<ties_to_even_in_nearest, LowPart::none, Terms::linear>({-x, 0}, 1);
  if (fp::magnitude_below<tangent_direct_limit>(x)) [[likely]]
    return tangent<ties_to_even_in_nearest, LowPart::none>({-x, 0}, 1);
  double remainder[2];
  const int quadrant = __libm_reduce_pio2d(remainder, -x);
  return tangent<ties_to_even_in_nearest, low_part>({remainder[0], remainder[1]}, quadrant + 1);
}

template <Terms terms = Terms::all>
VORN_INLINE double cotf_in_double(float x) {
  const auto [head, tail] = cot_terms<LowPart::folded, terms>(x);
  return tail + head;
}

template <Terms terms = Terms::all>
VORN_RARE double cot_directed(double x) {
  const auto [head, tail] =
      fp::call_in<fp::Mode::sse_nearest>(cot_terms<LowPart::by_derivative, terms>, x);
  return fp::opaque(tail) + head;
}

// The pole and an overflow of the reciprocal, where |x| <= 1/2^1024 or 1/2^128, are reported alike.
template <class T>
VORN_RARE T cot_rare(T x) {
  if (!fp::is_finite(x)) return x * 0;
  const T reciprocal = 1 / x;
  if (fp::magnitude_below<fp::max_finite<T>>(reciprocal)) return reciprocal;
  return report(Error::cot_overflow, reciprocal, x);
}

VORN_RARE double cot_of_tiny(double x) {
  if (!fp::magnitude_in<tiny_limit, fp::infinity<double>>(x)) return cot_rare(x);
  if (fp::is_directed()) return cot_directed<Terms::linear>(x);
  const auto [head, tail] = cot_terms<LowPart::by_derivative, Terms::linear>(x);
  return tail + head;
}

VORN_RARE float cot_of_tiny(float x) {
  if (!fp::magnitude_in<tiny_limit, fp::infinity<float>>(x)) return cot_rare(x);
  return narrowed_from_nearest<cotf_in_double<Terms::linear>>(x);
}

}  // namespace

VORN_EXPORT double __libm_cot_ex(double x) {
  if (!fp::magnitude_in<linear_limit, fp::infinity<double>>(x)) return cot_of_tiny(x);
  if (fp::is_directed()) return cot_directed(x);
  const auto [head, tail] = cot_terms<LowPart::by_derivative>(x);
  return tail + head;
}
VORN_ALIAS(__bwr_cot, __libm_cot_ex);

VORN_EXPORT float __libm_cotf_ex(float x) {
  if (!fp::magnitude_in<linear_limit, fp::infinity<float>>(x)) return cot_of_tiny(x);
  return narrowed_from_nearest<cotf_in_double<>>(x);
}
VORN_ALIAS(__bwr_cotf, __libm_cotf_ex);

}  // namespace vorn::trig
