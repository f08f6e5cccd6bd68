// The sine and the cosine from one reduction and one pair of polynomials, on multiples of pi/32.
//
// sincos rounds to nearest, except in the last four additions of each result. The kernel
// __libm_sse2_sincos leaves the caller's direction in force throughout.
#include "trig/radians/sincos.h"

#include <vorn/trig.h>

#include "trig/radians/sine.h"
#include "trig/reduction/reduction.h"

namespace vorn::trig {
namespace {

using Locator = pi32::Angle(double x);

template <RoundingRule round>
VORN_INLINE pi32::Angle locate_by_chunks(double x) {
  double remainder[2];
  const int quadrant = __libm_reduce_pio2d(remainder, x);
  return pi32::locate_after<round>(quadrant * pi32::nodes_per_quadrant,
                                   {remainder[0], remainder[1]});
}

template <Locator locate>
VORN_INLINE SineCosine<pi32::Terms> terms_of(double x) {
  const pi32::Angle angle = locate(x);
  return {pi32::terms_of<Wave::sine>(angle), pi32::terms_of<Wave::cosine>(angle)};
}

VORN_INLINE SineCosine<double> sums_of(const SineCosine<pi32::Terms>& terms) {
  return {terms.sine.sum(), terms.cosine.sum()};
}

// Any finite argument that is not tiny, in any direction.
template <Locator locate>
[[gnu::noinline]] void sincos_general(double x, double* sine, double* cosine) {
  const auto terms = fp::opaque(fp::in_nearest<terms_of<locate>>(x));
  *sine = terms.sine.sum();
  *cosine = terms.cosine.sum();
}

template <Locator locate_large>
VORN_INLINE void sincos_complete(double x, double* sine, double* cosine) {
  constexpr Locator* locate = pi32::locate<ties_to_even_in_nearest>;
  if (fp::magnitude_in<pi32::tiny_limit, pi32::direct_limit>(x)) [[likely]] {
    if (fp::is_directed()) [[unlikely]]
      return sincos_general<locate>(x, sine, cosine);
    const SineCosine<double> result = sums_of(terms_of<locate>(x));
    *sine = result.sine;
    *cosine = result.cosine;
  } else if (fp::magnitude_below<pi32::tiny_limit>(x)) {
    *sine = pi32::tiny_sine(x);
    *cosine = 1;
  } else if (fp::is_finite(x)) {
    sincos_general<locate_large>(x, sine, cosine);
  } else {
    *sine = *cosine = x * 0;
  }
}

}  // namespace

VORN_EXPORT void __libm_sincos_ex(double x, double* sine, double* cosine) {
  sincos_complete<locate_by_chunks<ties_to_even_in_nearest>>(x, sine, cosine);
}
VORN_ALIAS(__bwr_sincos, __libm_sincos_ex);

VORN_EXPORT void __libm_sincos_e7(double x, double* sine, double* cosine) {
  sincos_complete<pi32::locate_by_window<ties_to_even_in_nearest>>(x, sine, cosine);
}

VORN_EXPORT SineCosine<double> __libm_sse2_sincos(double x) {
  if (fp::magnitude_in<pi32::tiny_limit, pi32::direct_limit>(x)) [[likely]]
    return sums_of(terms_of<pi32::locate<ties_to_even>>(x));
  if (fp::magnitude_below<pi32::tiny_limit>(x)) {
    // 2^55 x - x rounds to 2^55 x or its neighbour toward zero, as sin x does to x.
    const double sine = fp::is_normal(x) ? (x * 0x1p55 - x) * 0x1p-55 : pi32::tiny_sine(x);
    return {sine, pi32::tiny_cosine(x)};
  }
  if (!fp::is_finite(x)) return {x * 0, x * 0};
  return sums_of(terms_of<locate_by_chunks<ties_to_even>>(x));
}

}  // namespace vorn::trig
