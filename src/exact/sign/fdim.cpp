// x - y if that is positive, and +0 otherwise.
//
// Rounding downward or toward zero, an overflow gives the largest finite value, so the result does
// not show it. One method finds it from the difference of the halves, the other from the flag.
#include <vorn/exact.h>

#include "exact/operands.h"
#include "frame/report.h"

namespace vorn::exact {
namespace {

template <class T>
constexpr T top_binade = fp::pow2<T>(fp::Format<T>::max_exponent);

// For x > y, one of them in the top binade or infinite.
template <class T>
VORN_RARE T difference_of_large(T x, T y) {
  if (!fp::is_finite(x) || !fp::is_finite(y)) return x - y;

  // Halving a number below twice the smallest normal one could round or be flushed, and raise
  // underflow. Beside such a number only rounding upward can overflow.
  constexpr T halves_exactly = 2 * fp::min_normal<T>;
  if (fp::magnitude_below<halves_exactly>(x) || fp::magnitude_below<halves_exactly>(y)) {
    const T difference = x - y;
    return fp::is_finite(difference) ? difference : report(Error::fdim_overflow, difference, x, y);
  }

  const T half = x * T{0.5} - y * T{0.5};
  return half < top_binade<T> ? half * 2 : report(Error::fdim_overflow, half * 2, x, y);
}

// Neither is a NaN.
template <class T>
VORN_INLINE T by_halves(const T& x, const T& y) {
  if (x <= y) return 0;
  if (fp::magnitude_below<top_binade<T>>(x) && fp::magnitude_below<top_binade<T>>(y)) [[likely]]
    return x - y;
  return difference_of_large(x, y);
}

template <class T>
VORN_INLINE T by_halves_keeping_nans(T x, T y) {
  if (fp::is_nan(x)) return x;
  if (fp::is_nan(y)) return y;
  return by_halves(x, y);
}

// Repeats the subtraction with the flag lowered, since the caller may have raised it earlier.
template <class T>
VORN_RARE bool subtraction_overflows(T x, T y) {
  const uint32_t word = fp::mxcsr::read();
  fp::mxcsr::write(word & ~fp::flag::overflow);
  fp::evaluate(fp::opaque(x) - y);
  const bool overflowed = (fp::mxcsr::read() & fp::flag::overflow) != 0;
  fp::mxcsr::write(word);
  return overflowed;
}

template <class T>
VORN_INLINE T by_flag(T x, T y) {
  if (unordered(x, y)) [[unlikely]]
    return combine_nans(x, y);
  const bool positive = x > y;
  const T difference = fp::abs(fp::select<T>(positive, x, 0) - fp::select<T>(positive, y, 0));
  if (difference >= fp::max_finite<T> && subtraction_overflows(x, y)) [[unlikely]]
    return report(Error::fdim_overflow, difference, x, y);
  return difference;
}

}  // namespace

VORN_EXPORT double __libm_fdim_ex(double x, double y) { return by_halves_keeping_nans(x, y); }
VORN_ALIAS(__bwr_fdim, __libm_fdim_ex);
VORN_EXPORT double __libm_fdim_e7(double x, double y) { return by_flag(x, y); }

VORN_EXPORT float __libm_fdimf_ex(float x, float y) { return by_halves_keeping_nans(x, y); }
VORN_ALIAS(__bwr_fdimf, __libm_fdimf_ex);
VORN_EXPORT float __libm_fdimf_e7(float x, float y) { return by_flag(x, y); }

VORN_EXPORT long double fdiml(long double x, long double y) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(fdiml, x, y);
  // The comparison finds NaNs and the operands that the x87 rejects alike.
  if (unordered(x, y)) [[unlikely]]
    return combine_nans(fp::screened_operand(x), fp::screened_operand(y));
  return by_halves(x, y);
}

}  // namespace vorn::exact
