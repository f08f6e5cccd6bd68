// x * 2^n for a floating-point n, which must be integral. An underflow is reported only if it
// leaves zero.
#include <vorn/exact.h>

#include <optional>

#include "exact/exponent/scale.h"
#include "exact/rounding/binary_point.h"
#include "frame/report.h"

namespace vorn::exact {
namespace {

// The integer in a finite, non-zero n, clamped; nothing if n has a fraction.
using Count = std::optional<int>;

template <class T>
VORN_INLINE Count count_from_bits(const T& n) {
  if (fp::magnitude_below<1>(n)) return std::nullopt;
  int64_t magnitude = count_limit;
  if (straddles_point(n)) {
    const auto [whole, fraction] = fixed_point(n);
    if (fraction != 0) return std::nullopt;
    magnitude = static_cast<int64_t>(whole);
  }
  return clamp_count(magnitude * (1 - 2 * fp::sign_bit(n)));
}

// For low <= |n| < high the shifter finds the integer, and a fraction raises inexact.
template <int low, int64_t high, class T>
VORN_INLINE Count count_by_shifter(const T& n) {
  if (!fp::magnitude_in<low, high>(n)) [[unlikely]]
    return count_from_bits(n);
  const int count = fp::round_by_shifter(n).integer;
  return static_cast<T>(count) == n ? Count{count} : std::nullopt;
}

// Either argument is zero, infinite or a NaN. `zero_count` is how x passes when n is zero.
template <Nans zero_count, class T>
[[gnu::noinline]] T scalb_rare(T x, T n) {
  if (fp::is_nan(x) || fp::is_nan(n)) return combine_nans(x, n);
  if (fp::is_infinite(n)) {
    if (fp::sign_bit(n)) return fp::is_infinite(x) ? fp::invalid<T>() : signed_as(x, 0);
    return x == 0 ? fp::invalid<T>() : signed_as(x, fp::infinity<float>);
  }
  if (n == 0) return pass_on<zero_count>(x);

  // An infinity accepts a fraction, unless that is no larger than the smallest normal number.
  if (fp::is_infinite(x)) return fp::abs(n) > fp::min_normal<T> ? x : fp::invalid<T>();
  return count_from_bits(n) ? x : fp::invalid<T>();
}

template <class T>
[[gnu::noinline]] T scalb_rare_range(T x, T n, int count) {
  const auto [y, range] = scale(x, count);
  if (range == Range::excessive) return report(Error::scalb_overflow, y, x, n);
  return fp::is_zero(y) ? report(Error::scalb_underflow, y, x, n) : y;
}

template <class T>
VORN_INLINE bool is_ordinary(const T& x) {
  return has_normal_exponent(x) || (fp::is_finite(x) && x != 0);
}

template <auto count_of, Nans zero_count, class T>
VORN_INLINE T times_power_of_two(const T& x, const T& n) {
  if (!is_ordinary(x) || !is_ordinary(n)) [[unlikely]]
    return scalb_rare<zero_count>(x, n);
  const Count count = count_of(n);
  if (!count) [[unlikely]]
    return fp::invalid<T>();
  return scales_plainly(x, *count) ? scale_plainly(x, *count) : scalb_rare_range(x, n, *count);
}

}  // namespace

VORN_EXPORT double __libm_scalb_ex(double x, double n) {
  return times_power_of_two<count_by_shifter<0, 1 << 21, double>, Nans::quieted>(x, n);
}
VORN_ALIAS(__bwr_scalb, __libm_scalb_ex);
VORN_EXPORT double __libm_scalb_e7(double x, double n) {
  return times_power_of_two<count_by_shifter<1, count_limit, double>, Nans::kept>(x, n);
}

VORN_EXPORT float __libm_scalbf_ex(float x, float n) {
  return times_power_of_two<count_from_bits<float>, Nans::kept>(x, n);
}
VORN_ALIAS(__bwr_scalbf, __libm_scalbf_ex);

VORN_EXPORT long double scalbl(long double x, long double n) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(scalbl, x, n);
  return times_power_of_two<count_by_shifter<0, 1L << 31, long double>, Nans::quieted>(x, n);
}

}  // namespace vorn::exact
