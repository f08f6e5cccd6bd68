// sinl, cosl and sincosl: the pairs of sine.h, added in the caller's rounding direction. sincosl
// gives the same bits as the other two.
#include <vorn/trig.h>

#include "trig/extended/sine.h"

namespace vorn::trig::extended {
namespace {

VORN_INLINE bool is_ordinary(const long double& x) {
  return fp::magnitude_in<0x1p-5L, fp::infinity<long double>>(x);
}

VORN_INLINE long double sum(Pair x) { return x.hi + x.lo; }

// x * (1 - 2^-75), which rounds as the sine does.
long double tiny_sine(long double x) {
  if (fp::is_zero(x)) return x;
  if (fp::is_subnormal(x)) fp::raise_underflow<long double>();
  return (x * 0x1p75 - x) * 0x1p-75;
}

[[gnu::noinline]] long double sine_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (!fp::is_finite(x)) return of_non_finite(x);
  if (fp::magnitude_below<tiny_limit>(x)) return tiny_sine(x);
  return x + short_series(radian.sine, x) * x;
}

[[gnu::noinline]] long double cosine_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (!fp::is_finite(x)) return of_non_finite(x);
  if (fp::magnitude_below<tiny_limit>(x)) return tiny_cosine(x);
  return 1 + short_series(radian.cosine, x);
}

}  // namespace

VORN_EXPORT long double __libm_sinl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_sinl_ex, x);
  return is_ordinary(x) ? sum(wave_at<Wave::sine, radian>(x)) : sine_rare(x);
}

VORN_EXPORT long double __libm_cosl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_cosl_ex, x);
  return is_ordinary(x) ? sum(wave_at<Wave::cosine, radian>(x)) : cosine_rare(x);
}

VORN_EXPORT void __libm_sincosl_ex(long double x, long double* sine, long double* cosine) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_sincosl_ex, x, sine, cosine);
  if (!is_ordinary(x)) [[unlikely]] {
    *sine = sine_rare(x);
    *cosine = cosine_rare(x);
    return;
  }

  const auto [count, r] = reduce<radian>(x);
  const Destinations to = destinations(x, count, sine, cosine);
  *to.sine.place = sum(with_sign(to.sine.negative, sine_of<radian>(r)));
  *to.cosine.place = sum(with_sign(to.cosine.negative, cosine_of<radian>(r)));
}

}  // namespace vorn::trig::extended
