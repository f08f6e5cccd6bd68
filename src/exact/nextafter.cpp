// nextafter and nexttoward: the neighbour of x in the direction of y. Magnitudes are ordered as
// their encodings are, so the step is an increment or a decrement. A result that is not normal
// counts as an underflow or an overflow.
#include <vorn/exact.h>

#include "exact/exponent/field.h"
#include "frame/report.h"

namespace vorn::exact {
namespace {

constexpr RangeErrors as_nextafter = {Error::nextafter_overflow, Error::nextafter_underflow};
constexpr RangeErrors as_nexttoward = {Error::nexttoward_overflow, Error::nexttoward_underflow};

template <fp::Sse T>
VORN_INLINE T step(T x, bool outward) {
  return fp::from_bits<T>(fp::bits(x) + 2 * outward - 1);
}

// The stored leading bit keeps a carry or a borrow from reaching the exponent.
VORN_INLINE long double step(const long double& x, bool outward) {
  constexpr uint64_t leading_bit = fp::Format<long double>::leading_bit;
  const auto [significand, sign_exponent] = fp::fields(x);
  const uint64_t next = significand + 2 * outward - 1;
  if ((next ^ significand) & leading_bit) [[unlikely]] {
    const int field = fp::biased_exponent(x);
    if (outward && next == (field == 0 ? leading_bit : 0))
      return fp::from_fields(sign_exponent + 1, leading_bit);
    if (significand == leading_bit && field != 0)
      return fp::from_fields(sign_exponent - 1, field == 1 ? next : next | leading_bit);
  }
  return fp::from_fields(sign_exponent, next);
}

// The reporter reads neither argument of these errors, so x stands for both.
template <class T>
VORN_RARE T leave_normal_range(T result, T x, RangeErrors errors) {
  if (fp::is_finite(result)) {
    fp::raise_underflow<T>();
    return report(errors.underflow, result, x);
  }
  fp::raise_overflow<T>();
  return report(errors.overflow, result, x);
}

template <class T>
VORN_INLINE T smallest_subnormal(bool negative) {
  return fp::negate_if(negative, fp::from_bits<T>(1));
}

// y is at least as wide as x, and they are compared in its format.
template <RangeErrors errors, ZeroTest zero_test, class T, class Wide>
VORN_INLINE T neighbour(const T& x, const Wide& y) {
  if (unordered<Wide>(x, y)) [[unlikely]]
    return static_cast<T>(combine_nans<Wide>(x, y));
  if (x == y) [[unlikely]]
    return static_cast<T>(y);
  if (is_zero<zero_test>(x)) [[unlikely]]
    return leave_normal_range(smallest_subnormal<T>(fp::sign_bit(y)), x, errors);

  const T next = step(x, (x < y) != fp::sign_bit(x));
  return has_normal_exponent(next) ? next : leave_normal_range(next, x, errors);
}

// The baseline prefers the NaN in y, and under denormals-are-zero steps from zero to the smallest
// number that still differs from it.
template <class T>
VORN_INLINE T baseline_neighbour(T x, T y) {
  if (fp::is_nan(x) || fp::is_nan(y)) [[unlikely]] {
    // In float the other argument is not touched, so it raises no flag.
    if constexpr (std::same_as<T, float>) return fp::times_one(fp::is_nan(y) ? y : x);
    return combine_nans(y, x);
  }
  if (x == y) [[unlikely]]
    return fp::times_one(y);
  if (x == 0 && fp::opaque(smallest_subnormal<T>(false)) == x) [[unlikely]]
    return fp::copy_sign(fp::min_normal<T>, y);
  return neighbour<as_nextafter, ZeroTest::comparison>(x, y);
}

}  // namespace

VORN_EXPORT double __libm_nextafter_ex(double x, double y) { return baseline_neighbour(x, y); }
VORN_EXPORT double __libm_nextafter_e7(double x, double y) {
  return neighbour<as_nextafter, ZeroTest::comparison>(x, y);
}
VORN_EXPORT double __bwr_nextafter(double x, double y) {
  return neighbour<as_nextafter, ZeroTest::bits>(x, y);
}

VORN_EXPORT float __libm_nextafterf_ex(float x, float y) { return baseline_neighbour(x, y); }
VORN_EXPORT float __libm_nextafterf_e7(float x, float y) {
  return neighbour<as_nextafter, ZeroTest::bits>(x, y);
}
VORN_ALIAS(__bwr_nextafterf, __libm_nextafterf_e7);

VORN_EXPORT long double nextafterl(long double x, long double y) {
  return neighbour<as_nextafter, ZeroTest::bits>(x, y);
}

VORN_EXPORT double __libm_nexttoward_ex(double x, long double y) {
  return neighbour<as_nexttoward, ZeroTest::bits>(x, y);
}
VORN_ALIAS(__bwr_nexttoward, __libm_nexttoward_ex);
VORN_EXPORT double __libm_nexttoward_e7(double x, long double y) {
  return neighbour<as_nexttoward, ZeroTest::comparison>(x, y);
}

VORN_EXPORT float __libm_nexttowardf_ex(float x, long double y) {
  return neighbour<as_nexttoward, ZeroTest::bits>(x, y);
}
VORN_ALIAS(__bwr_nexttowardf, __libm_nexttowardf_ex);
VORN_EXPORT float __libm_nexttowardf_e7(float x, long double y) {
  return neighbour<as_nexttoward, ZeroTest::comparison>(x, y);
}

VORN_EXPORT long double nexttowardl(long double x, long double y) {
  return neighbour<as_nexttoward, ZeroTest::bits>(x, y);
}

VORN_EXPORT double __libm_nexttoward64(double x, double y) {
  return neighbour<as_nexttoward, ZeroTest::bits>(x, y);
}
VORN_ALIAS(__libm_nexttoward64l, __libm_nexttoward64);
VORN_EXPORT float __libm_nexttoward64f(float x, double y) {
  return neighbour<as_nexttoward, ZeroTest::bits>(x, y);
}

}  // namespace vorn::exact
