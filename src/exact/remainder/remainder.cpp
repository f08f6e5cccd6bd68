// remainder(x, y) = x - n * y, with n the integer nearest to x / y and ties to even. It is exact,
// with |remainder(x, y)| <= |y| / 2, and a zero has the sign of x.
//
// The baseline divides the significands as integers. The other method takes the x87's partial
// remainder by 2y, exact for operands of any size, and then at most two more subtractions of y;
// beside the ends of the range it takes the partial remainder that rounds to nearest.
#include <vorn/exact.h>

#include "exact/remainder/nearest.h"

namespace vorn::exact {
namespace {

template <ZeroTest zero_test>
VORN_INLINE double by_integers(double x, double y) {
  if (!is_ordinary_pair(x, y)) [[unlikely]]
    return remainder_rare<zero_test>(x, y, Error::remainder_domain);
  int quotient;
  return remainder_of_integers(x, y, &quotient);
}

template <class T>
VORN_RARE T by_partial_remainder_rare(T x, T y) {
  if (fp::is_zero(y))
    return report(Error::remainder_domain, fp::is_nan(x) ? x + x : fp::invalid<T>(), x, y);
  if (fp::is_nan(y)) return combine_nans(x, y);
  if (fp::is_nan(x)) return x + x;
  return fp::is_infinite(x) ? fp::invalid<T>() : x;
}

// The partial remainder by 2y leaves |r| < 2|y| with an even quotient, and at most two more
// subtractions of |y| round the quotient by y to nearest.
template <class T>
struct HalvedLimits;
template <>
struct HalvedLimits<double> {
  static constexpr int lowest = 53;  // |y| >= 2^-970
  static constexpr int highest = 2045;
};
template <>
struct HalvedLimits<float> {
  static constexpr int lowest = 26;  // |y| >= 2^-101
  static constexpr int highest = 253;
};

// For a normal x, and y within the limits.
template <class T>
VORN_INLINE T by_halved_quotient(T x, T y) {
  const T size = fp::abs(y);
  const T half = size * T{0.5};
  // The partial remainder would leave such an x as it is, and so would the first test below.
  if (fp::magnitude_bits(x) <= fp::bits(half)) [[unlikely]]
    return x;
  // A 24-bit precision control would round the excess of a double.
  if (std::same_as<T, double> && (fp::x87::control() & fp::x87::precision_field) == 0) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(by_halved_quotient<T>, x, y);
  const long double twice = fp::add_to_exponent(size, 1);
  const long double r = fp::partial_remainder<fp::Quotient::truncated>(x, twice);
  // Now r is x, or a multiple of y's last place, and |r| > |y| / 2 or |r| - |y| is a multiple of
  // half of that: in both cases the excess keeps its bits in T, and so do the sums below.
  // For float, halving 2|y| in the x87 is exact, and quicker than loading |y| again.
  const long double y_size = std::same_as<T, float> ? twice * 0.5f : size;
  const T excess = static_cast<T>(fp::abs(r) - y_size);
  // Adding |y| back gives |r| where 2|r| <= |y| (a tie keeps the even quotient); taking it off
  // again rounds the quotient up once more where 2|r| >= 3|y|. Both sums are exact, and the choice
  // is made without a branch, which the fractions of the quotients would make a guess.
  const T addend = fp::select(excess <= -half, size, fp::select(excess >= half, -size, T{0}));
  const T magnitude = excess + addend;
  if (magnitude == 0) [[unlikely]]
    return signed_as(x, 0);
  return fp::negate_if(fp::sign_bit(x), magnitude);
}

// Beside the ends of the range, and for subnormal operands, the partial remainder that rounds its
// quotient to nearest does it all.
template <class T>
VORN_RARE T by_nearest_partial_remainder(T x, T y) {
  if (!fp::is_finite(x) || !fp::is_finite(y) || fp::is_zero(y)) [[unlikely]]
    return by_partial_remainder_rare(x, y);
  constexpr auto one_place = fp::Bits<T>{1} << fp::Format<T>::exponent_shift;
  if (fp::biased_exponent(y) == HalvedLimits<T>::highest + 1 &&
      fp::magnitude_bits(x) + one_place < fp::magnitude_bits(y))
    return x;  // 2|x| < |y|
  return static_cast<T>(fp::partial_remainder<fp::Quotient::nearest>(x, y));
}

template <class T>
VORN_INLINE T by_partial_remainder(T x, T y) {
  const int ex = fp::biased_exponent(x);
  const int ey = fp::biased_exponent(y);
  if (ey >= HalvedLimits<T>::lowest && ey <= HalvedLimits<T>::highest && ex != 0 &&
      ex != fp::Format<T>::special_exponent) [[likely]]
    return by_halved_quotient(x, y);
  return by_nearest_partial_remainder(x, y);
}

}  // namespace

VORN_EXPORT double __libm_remainder_ex(double x, double y) {
  return by_integers<ZeroTest::comparison>(x, y);
}
VORN_EXPORT double __bwr_remainder(double x, double y) { return by_integers<ZeroTest::bits>(x, y); }
VORN_EXPORT double __libm_remainder_e7(double x, double y) { return by_partial_remainder(x, y); }

// The baseline and reproducible float forms are their double ones, and report as those do.
VORN_EXPORT float __libm_remainderf_ex(float x, float y) {
  return static_cast<float>(__libm_remainder_ex(x, y));
}
VORN_EXPORT float __bwr_remainderf(float x, float y) {
  return static_cast<float>(__bwr_remainder(x, y));
}
VORN_EXPORT float __libm_remainderf_e7(float x, float y) { return by_partial_remainder(x, y); }

VORN_EXPORT long double remainderl(long double x, long double y) {
  if (!fp::is_finite(x) || !fp::is_finite(y) || fp::is_zero(y)) [[unlikely]] {
    // The partial remainder takes an operand that the x87 rejects for its NaN; so do the tests.
    if (fp::is_invalid_operand(x) || fp::is_invalid_operand(y))
      return remainderl(fp::screened_operand(x), fp::screened_operand(y));
    if (fp::is_zero(y))
      return report(Error::remainder_domain,
                    fp::is_nan(x) ? pass_on<Nans::quieted>(x) : fp::invalid<double>(), x, y);
    if (fp::is_nan(x) || fp::is_nan(y)) return combine_nans(x, y);
    return fp::is_infinite(x) ? fp::invalid<double>() : x;
  }
  return fp::partial_remainder<fp::Quotient::nearest>(x, y);
}

}  // namespace vorn::exact
