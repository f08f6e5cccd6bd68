// cos t + i sin t, for an angle in radians or in degrees.
#include <vorn/trig.h>

#include "complex/parts.h"
#include "trig/kernels.h"

namespace vorn::complex {
namespace {

template <class T>
VORN_INLINE Complex<T> unit_vector(SineCosine<T> angle) {
  // The real part is the cosine, so the pair goes in swapped against the sine-first order of the
  // kernels that write through pointers.
  return Complex<T>{angle.cosine, angle.sine};
}

// The kernel cannot be deduced, so a caller has to name it, and that is what selects this
// overload.
template <auto sine_and_cosine, class T>
VORN_INLINE Complex<T> unit_vector(T t) {
  SineCosine<T> angle;
  sine_and_cosine(t, &angle.sine, &angle.cosine);
  // With no kernel named, this resolves to the overload above and does not recurse.
  return unit_vector(angle);
}

}  // namespace

VORN_EXPORT Complex<double> cis(double t) { return unit_vector(__libm_sse2_sincos(t)); }
VORN_EXPORT Complex<float> cisf(float t) { return unit_vector(__libm_sse2_sincosf(t)); }
VORN_EXPORT Complex<long double> cisl(long double t) { return unit_vector<__libm_sincosl>(t); }

VORN_EXPORT Complex<double> cisd(double t) { return unit_vector<__libm_sincosd>(t); }
VORN_EXPORT Complex<float> cisdf(float t) { return unit_vector<__libm_sincosdf>(t); }
VORN_EXPORT Complex<long double> cisdl(long double t) { return unit_vector<__libm_sincosdl>(t); }

}  // namespace vorn::complex
