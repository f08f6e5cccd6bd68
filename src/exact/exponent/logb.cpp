// floor(log2 |x|) in the format of x, with a pole at zero.
#include <vorn/exact.h>

#include "exact/exponent/field.h"
#include "frame/report.h"

namespace vorn::exact {
namespace {

// NaNs, infinities and zeros must all be gone before normalise, which leaves the subnormals for
// the last line.
template <ZeroTest zero_test, class T>
[[gnu::noinline]] T logb_rare(T x) {
  if (fp::is_nan(x)) return pass_on<Nans::quieted>(x);
  // The sign is dropped: both infinities give the positive one.
  if (fp::is_infinite(x)) return fp::infinity<T>;
  if (is_zero<zero_test>(x)) return report(Error::logb_zero, static_cast<T>(fp::pole(true)), x);
  // The conversion is exact even in float, where the least exponent is -149.
  return static_cast<T>(normalise(x).exponent);
}

template <ZeroTest zero_test, class T>
VORN_INLINE T exponent_of(const T& x) {
  if (!has_normal_exponent(x)) [[unlikely]]
    return logb_rare<zero_test>(x);
  // The exponent of a normal number is already the floor, also below 1: 0.75 = 1.5 * 2^-1 gives
  // -1.
  return static_cast<T>(fp::exponent(x));
}

}  // namespace

VORN_EXPORT double __libm_logb_ex(double x) { return exponent_of<ZeroTest::comparison>(x); }
VORN_ALIAS(__libm_logb_e7, __libm_logb_ex);
VORN_EXPORT double __bwr_logb(double x) { return exponent_of<ZeroTest::bits>(x); }

VORN_EXPORT float __libm_logbf_ex(float x) { return exponent_of<ZeroTest::comparison>(x); }
VORN_ALIAS(__bwr_logbf, __libm_logbf_ex);

VORN_EXPORT long double logbl(long double x) { return exponent_of<ZeroTest::bits>(x); }

}  // namespace vorn::exact
