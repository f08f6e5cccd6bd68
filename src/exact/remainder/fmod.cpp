// fmod(x, y) = x - n * y, with n the quotient x / y truncated toward zero. It is exact, with
// |fmod(x, y)| < |y| and the sign of x, which a zero takes too.
//
// The baseline takes it from the x87's partial remainder, exact for operands of any size. The SSE2
// method takes the quotient in pieces of 26 bits (24 for float): the product of such a piece with
// either half of the divisor split at 26 bits is exact, and so is each subtraction, since its
// result is a multiple of the last place of y and smaller than the operands.
#include <vorn/exact.h>

#include "exact/rounding/binary_point.h"
#include "frame/report.h"

namespace vorn::exact {
namespace {

template <class T>
VORN_INLINE T domain_error(T x, T y) {
  return report(Error::fmod_domain, fp::invalid<T>(), x, y);
}

// The x87 method.

// fmod(x, ±1) is the fraction of x.
VORN_RARE double fraction_of(double x, double y) {
  if (straddles_point(x)) return fp::copy_sign(x - to_integral(x, false), x);
  if (fp::magnitude_below<1>(x)) return x;
  if (fp::is_nan(x)) return combine_nans(x, y);
  return fp::is_infinite(x) ? fp::invalid() : signed_as(x, 0);
}

template <ZeroTest zero_test>
VORN_INLINE double by_partial_remainder(double x, double y) {
  const uint64_t divisor = fp::magnitude_bits(y);
  if (divisor == fp::bits(1.0)) [[unlikely]]
    return fraction_of(x, y);
  if (!fp::is_finite(x) || !fp::is_finite(y) || divisor == 0) [[unlikely]] {
    if (fp::is_nan(x) || fp::is_nan(y)) return combine_nans(x, y);
    if (divisor == 0) return domain_error(x, y);
    return fp::is_infinite(x) ? fp::invalid() : x;
  }
  // Under denormals-are-zero, this takes a subnormal x for the zero that it is there.
  if constexpr (zero_test == ZeroTest::comparison)
    if (x == 0) return x + x;
  const uint64_t dividend = fp::magnitude_bits(x);
  if (dividend <= divisor) return dividend < divisor ? x : signed_as(x, 0);
  return static_cast<double>(fp::partial_remainder<fp::Quotient::truncated>(x, y));
}

// The SSE2 method.

// |y| = hi + lo, where hi has 26 significant bits.
struct Divisor {
  double whole;
  double hi;
  double lo;
};

VORN_INLINE Divisor split_divisor(double y) {
  const auto [hi, lo] = fp::split_by_clearing<27>(fp::abs(y));
  return {fp::abs(y), hi, lo};
}

// An integer n within one unit of the last place of n from r / |y|, with its last place at least
// 2^(e - 25) for r / |y| of exponent e, leaves r - n * |y| exactly. One unit too many leaves a
// negative difference, which that unit times |y| mends.
VORN_INLINE double subtract_multiple(double r, double n, const Divisor& y, double unit_times_y) {
  const double rest = (r - y.hi * n) - y.lo * n;
  return rest < 0 ? rest + unit_times_y : rest;
}

// q truncated to an integer, for 1 <= q < 2^53.
VORN_INLINE double integral_part(double q) {
  const int places = fp::Format<double>::fraction_bits - fp::exponent(q);
  return fp::from_bits(fp::bits(q) >> places << places);
}

// r mod |y| for a non-negative finite r and |y| of exponent field 53 to 2046, whose products with
// the quotient pieces can neither underflow nor overflow.
VORN_INLINE double reduce(double r, const Divisor& y) {
  const int field = fp::biased_exponent(y.whole);
  while (fp::biased_exponent(r) > field + 25) {
    const double n = fp::clear_low_bits<27>(r / y.whole);
    r = subtract_multiple(r, n, y, fp::pow2(fp::exponent(n) - 25) * y.whole);
  }
  const double q = r / y.whole;
  return q < 1 ? r : subtract_multiple(r, integral_part(q), y, y.whole);
}

// Both finite and not zero, and y not tiny.
VORN_INLINE double reduce_ordinary(double x, double y, int64_t binades) {
  if (binades < 0) return fp::times_one(x);
  if (fp::fraction(y) == 0) {  // the bits of x below y
    if (binades >= fp::Format<double>::fraction_bits) return signed_as(x, 0);
    const int places = fp::Format<double>::fraction_bits - static_cast<int>(binades);
    return fp::copy_sign(x - fp::from_bits(fp::bits(x) >> places << places), x);
  }
  double r = fp::abs(x);
  // First by a multiple of y that leaves r / y within the range of a double.
  if (binades >= 1024) r = reduce(r, split_divisor(y * 0x1p1023));
  return fp::copy_sign(reduce(r, split_divisor(y)), x);
}

double fmod_sse2(double x, double y);

// y is a subnormal or within 2^53 of one: x and y are scaled up until the products are normal.
VORN_RARE double reduce_by_tiny(double x, double y, int64_t binades) {
  constexpr double up = 0x1p64;
  constexpr double down = 0x1p-64;
  if (binades < 0) return fp::times_one(x);
  // Two subnormals share their field whatever their ratio.
  if (fp::biased_exponent(x) > fp::biased_exponent(y) || fp::biased_exponent(x) == 0) {
    if (binades <= 1023) return fmod_sse2(x * up, y * up) * down;
    const double nearer = fmod_sse2(x, y * 0x1p1023);  // y * 2^1023 is a multiple of y
    return fmod_sse2(nearer * up, y * up) * down;
  }
  // In one binade the quotient is 1. Its division is made for the flag that it raises.
  fp::evaluate(fp::opaque(fp::abs(x) * up) / (fp::abs(y) * up));
  return fp::copy_sign(fp::abs(x) - fp::abs(y), x);
}

VORN_RARE double fmod_sse2_rare(double x, double y) {
  const int64_t binades = static_cast<int64_t>(fp::magnitude_bits(x) - fp::magnitude_bits(y)) >> 52;
  const int field = fp::biased_exponent(y);
  if (!fp::is_finite(x)) {
    if (fp::is_nan(x)) return x - x;
    if (fp::is_zero(y)) return domain_error(x, y);
    return fp::is_nan(y) ? combine_nans(x, y) : fp::invalid();
  }
  if (field < 53 || field == fp::Format<double>::special_exponent) {
    if (fp::is_infinite(y)) return fp::times_one(x);
    if (fp::is_nan(y)) return combine_nans(x, y);
    if (y == 0) return domain_error(x, y);
    return reduce_by_tiny(x, y, binades);
  }
  return reduce_ordinary(x, y, binades);
}

double fmod_sse2(double x, double y) {
  const int64_t binades = static_cast<int64_t>(fp::magnitude_bits(x) - fp::magnitude_bits(y)) >> 52;
  const int field = fp::biased_exponent(y);
  if (fp::is_finite(x) && field >= 53 && field < fp::Format<double>::special_exponent &&
      fp::fraction(y) != 0 && binades >= 0 && binades <= 25) [[likely]] {
    // One piece: the quotient's integral part, or one more.
    const Divisor divisor = split_divisor(y);
    const double n = integral_part(fp::abs(x) / divisor.whole);
    return fp::copy_sign(subtract_multiple(fp::abs(x), n, divisor, divisor.whole), x);
  }
  return fmod_sse2_rare(x, y);
}

// The float method: the same on the operands widened, whose products with a 24-bit piece of the
// quotient are exact in double.

VORN_RARE float fmodf_sse2_rare(float x, float y) {
  if (fp::is_zero(x) || !fp::is_finite(x)) {
    if (fp::is_zero(y) && !fp::is_nan(x)) return domain_error(x, y);
    if (fp::is_nan(y)) return combine_nans(x, y);
    return fp::is_zero(x) ? x : x * 0.0f;  // 0 * infinity is invalid
  }
  if (fp::is_zero(y)) return domain_error(x, y);
  if (fp::is_nan(y)) return combine_nans(x, y);
  return x;  // y is infinite
}

VORN_INLINE float fmodf_sse2(float x, float y) {
  if (fp::is_zero(x) || !fp::is_finite(x) || fp::is_zero(y) || !fp::is_finite(y)) [[unlikely]]
    return fmodf_sse2_rare(x, y);
  // A subnormal compares equal to zero only where denormals-are-zero takes it for one. Then it also
  // widens to zero, and must not reach the division. Flush-to-zero leaves it a divisor like any.
  if (fp::is_subnormal(y) && fp::opaque(y) == 0) return domain_error(x, y);
  const double wide_x = x;
  const double wide_y = y;
  double q = fp::opaque(wide_x / wide_y);  // first, for the inexact flag that it may raise
  int binades = fp::is_subnormal(y)
                    ? fp::exponent(q)
                    : static_cast<int32_t>(fp::magnitude_bits(x) - fp::magnitude_bits(y)) >> 23;
  if (binades < 0) return x;

  double r = fp::abs(wide_x);
  q = fp::abs(q);
  while (binades >= 24) {
    r -= fp::clear_low_bits<29>(q) * fp::abs(wide_y);
    q = r / fp::abs(wide_y);
    binades = fp::exponent(q);
  }
  if (binades >= 0) r -= integral_part(q) * fp::abs(wide_y);
  return fp::copy_sign(static_cast<float>(r), x);
}

}  // namespace

VORN_EXPORT double __libm_fmod_ex(double x, double y) {
  return by_partial_remainder<ZeroTest::bits>(x, y);
}
VORN_EXPORT double __bwr_fmod(double x, double y) {
  return by_partial_remainder<ZeroTest::comparison>(x, y);
}
VORN_EXPORT double __libm_fmod_e7(double x, double y) { return fmod_sse2(x, y); }

// The baseline and reproducible float forms are their double ones, and report as those do.
VORN_EXPORT float __libm_fmodf_ex(float x, float y) {
  return static_cast<float>(__libm_fmod_ex(x, y));
}
VORN_EXPORT float __bwr_fmodf(float x, float y) { return static_cast<float>(__bwr_fmod(x, y)); }
VORN_EXPORT float __libm_fmodf_e7(float x, float y) { return fmodf_sse2(x, y); }

VORN_EXPORT long double fmodl(long double x, long double y) {
  if (!fp::is_finite(x) || !fp::is_finite(y) || fp::is_zero(y)) [[unlikely]] {
    // The partial remainder takes an operand that the x87 rejects for its NaN; so do the tests.
    if (fp::is_invalid_operand(x) || fp::is_invalid_operand(y))
      return fmodl(fp::screened_operand(x), fp::screened_operand(y));
    if (fp::is_zero(y))
      return fp::is_nan(x) ? pass_on<Nans::quieted>(x) : domain_error<long double>(x, y);
    if (fp::is_nan(x) || fp::is_nan(y)) return combine_nans(x, y);
    return fp::is_infinite(x) ? fp::invalid<double>() : x;
  }
  return fp::partial_remainder<fp::Quotient::truncated>(x, y);
}

}  // namespace vorn::exact
