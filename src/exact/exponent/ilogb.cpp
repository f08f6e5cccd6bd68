// floor(log2 |x|) as an int. Zeros, infinities and NaNs have none, and raise invalid.
#include <vorn/exact.h>

#include "exact/exponent/field.h"
#include "frame/report.h"

namespace vorn::exact {
namespace {

template <ZeroTest zero_test, class T>
[[gnu::noinline]] int ilogb_rare(T x) {
  // Subnormals leave here without a flag, with their true exponent: the double 2^-1074 gives
  // -1074, not the -1023 that its empty field would suggest.
  if (fp::is_finite(x) && !is_zero<zero_test>(x)) return normalise(x).exponent;
  fp::raise_invalid();
  // A finite x that comes this far has passed the zero test, so infinities and NaNs raise invalid
  // but are not reported.
  if (fp::is_finite(x)) report(Error::ilogb_zero, x, x);  // never replaces the result
  // Zeros share INT32_MIN with NaNs; an infinity of either sign gives INT32_MAX.
  return fp::is_infinite(x) ? INT32_MAX : INT32_MIN;
}

template <ZeroTest zero_test, class T>
VORN_INLINE int exponent_of(const T& x) {
  if (!has_normal_exponent(x)) [[unlikely]]
    return ilogb_rare<zero_test>(x);
  return fp::exponent(x);
}

}  // namespace

VORN_EXPORT int __libm_ilogb_ex(double x) { return exponent_of<ZeroTest::comparison>(x); }
VORN_ALIAS(__libm_ilogb_e7, __libm_ilogb_ex);
VORN_EXPORT int __bwr_ilogb(double x) { return exponent_of<ZeroTest::bits>(x); }

VORN_EXPORT int __libm_ilogbf_ex(float x) { return exponent_of<ZeroTest::comparison>(x); }
VORN_ALIAS(__bwr_ilogbf, __libm_ilogbf_ex);

VORN_EXPORT int ilogbl(long double x) { return exponent_of<ZeroTest::bits>(x); }

}  // namespace vorn::exact
