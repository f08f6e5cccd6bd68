// remquo(x, y, &n) is remainder(x, y), and stores the low 31 bits of the quotient n that it rounded
// to, with the sign of x / y. Every special case stores 0.
#include <vorn/exact.h>

#include "exact/remainder/nearest.h"

namespace vorn::exact {
namespace {

template <class T>
VORN_INLINE T by_integers(T x, T y, int* quotient) {
  if (!is_ordinary_pair(x, y)) [[unlikely]] {
    *quotient = 0;
    return remainder_rare<ZeroTest::bits>(x, y, Error::remquo_domain);
  }
  return remainder_of_integers(x, y, quotient);
}

// remquol divides by reciprocals in the x87, at 64 bits and rounding to nearest. |y| is split into
// halves of 32 bits, so that the product of either with a quotient of up to 32 bits is exact, and
// so is each partial remainder r - y_hi * n - y_lo * n, whose bits all lie within 64 places.
constexpr int huge_dividend = 0x7fbf;  // |x| >= 2^16320
constexpr int huge_divisor = 0x7dbf;   // |y| >= 2^15808
constexpr int tiny_divisor = 0x40;     // |y| < 2^-16319
constexpr double scale_up = 0x1p256;
constexpr double scale_down = 0x1p-256;

// The integer nearest to t, |t| < 2^62, ties to even, and its low 32 bits.
VORN_INLINE long double nearest_integer(long double t, uint32_t& low_bits) {
  const long double n = (t + fp::shifter<long double>)-fp::shifter<long double>;
  low_bits = static_cast<uint32_t>(fp::convert_rounding<int64_t>(n));
  return n;
}

// v * 2^k by its exponent field, for v zero or normal and v * 2^k normal.
VORN_INLINE long double times_power(const fp::ExtendedFields& v, int k) {
  if (v.significand == 0) return 0;
  return fp::from_fields(static_cast<uint16_t>(v.sign_exponent + k), v.significand);
}

long double libm_remquol(uint32_t* quotient, long double x, long double y);

// y split into a head of 32 bits and the rest, so that either times a quotient of up to 32 bits is
// exact.
struct Divisor {
  long double y;
  long double y_hi;
  long double y_lo;
  long double half;
};

VORN_INLINE Divisor divisor_of(long double y) {
  const fp::ExtendedFields fields = fp::fields(y);
  const long double y_hi = fp::from_fields(fields.sign_exponent, fields.significand >> 32 << 32);
  return {y, y_hi, y - y_hi, y * 0.5};
}

// For at most 33 quotient bits. q rounds toward N only where x / y is a tie, so a remainder above
// half of y after a quotient of k + 1/2 means that q was rounded to it from the other side.
VORN_INLINE long double by_one_quotient(uint32_t* quotient, long double x, const Divisor& d) {
  const long double q = x / d.y;
  uint32_t n;
  const long double N = nearest_integer(q, n);
  long double r = (x - d.y_hi * N) - d.y_lo * N;
  if (fp::abs(q - N) == 0.5 && fp::abs(r) > d.half) [[unlikely]] {
    if (q > N) {
      ++n;
      r -= d.y;
    } else {
      --n;
      r += d.y;
    }
  }
  *quotient = n;
  return r;
}

// 31 quotient bits at a time, from x / y * 2^-k, where r * R * 2^-k is near 2^31. Only the low
// 32 bits of the quotient are kept.
VORN_INLINE long double by_chunks(uint32_t* quotient, long double x, const Divisor& d) {
  const int ey = fp::biased_exponent(d.y);
  const long double R = 1 / d.y;
  const fp::ExtendedFields reciprocal = fp::fields(R);
  const fp::ExtendedFields high = fp::fields(d.y_hi);
  const fp::ExtendedFields low = fp::fields(d.y_lo);
  long double r = x;
  uint32_t a = 0;
  int k = fp::biased_exponent(x) - ey - 31;
  int previous = k;
  do {
    uint32_t n;
    const long double N = nearest_integer(r * times_power(reciprocal, -k), n);
    r = (r - times_power(high, k) * N) - times_power(low, k) * N;
    a = fp::shift_left(a, static_cast<unsigned>(previous - k)) + n;
    previous = k;
    k = fp::biased_exponent(r) - ey - 31;
  } while (k > 0);

  const long double q = R * r;
  uint32_t n;
  const long double N = nearest_integer(q, n);
  n += fp::shift_left(a, static_cast<unsigned>(previous));
  r = (r - d.y_hi * N) - d.y_lo * N;
  const long double size = fp::abs(r);
  if (size > d.half) {  // N was one too far
    if (q < N) {
      r += d.y;
      --n;
    } else {
      r -= d.y;
      ++n;
    }
  } else if (size == d.half && n % 2 != 0) {  // a tie goes to the even quotient
    if (r > 0) {
      r -= d.y;
      ++n;
    } else {
      r += d.y;
      --n;
    }
  }
  *quotient = n;
  return r;
}

// x - n * y, with n = x / y rounded to nearest and ties to even, and n modulo 2^32, for finite x
// and a positive finite y.
VORN_INLINE long double reduced(uint32_t* quotient, long double x, long double y) {
  const int ex = fp::biased_exponent(x);
  const int ey = fp::biased_exponent(y);
  // Beside the ends of the range a quotient, a reciprocal or a product with one could overflow.
  // Where x * 2^-256 = k * y + r, x = 2^256 * k * y + 2^256 * r: the remainder of 2^256 * r is that
  // of x, and the low bits of its quotient are those of the whole quotient. A tiny y is scaled up
  // with x in the same way.
  if (ex >= huge_dividend) [[unlikely]] {
    if (ey >= huge_divisor)
      return libm_remquol(quotient, x * scale_down, y * scale_down) * scale_up;
    const long double r = libm_remquol(quotient, x * scale_down, y);
    return libm_remquol(quotient, r * scale_up, y);
  }
  if (ey < tiny_divisor) [[unlikely]] {
    const long double r = libm_remquol(quotient, x, y * scale_up);
    return libm_remquol(quotient, r * scale_up, y * scale_up) * scale_down;
  }
  if (ex + 1 < ey) {  // |x| < |y| / 2
    *quotient = 0;
    return x;
  }
  const Divisor divisor = divisor_of(y);
  return ex - ey <= 31 ? by_one_quotient(quotient, x, divisor) : by_chunks(quotient, x, divisor);
}

[[gnu::noinline]] long double libm_remquol(uint32_t* quotient, long double x, long double y) {
  return reduced(quotient, x, y);
}

struct Reduction {
  long double remainder;
  uint32_t quotient;
};

VORN_INLINE Reduction reduction(long double x, long double y) {
  Reduction result;
  result.remainder = reduced(&result.quotient, x, fp::abs(y));
  return result;
}

}  // namespace

VORN_EXPORT double __libm_remquo_ex(double x, double y, int* quotient) {
  return by_integers(x, y, quotient);
}
VORN_ALIAS(__bwr_remquo, __libm_remquo_ex);

// It is the double form, and reports as that does.
VORN_EXPORT float __libm_remquof_ex(float x, float y, int* quotient) {
  return static_cast<float>(__libm_remquo_ex(x, y, quotient));
}
VORN_ALIAS(__bwr_remquof, __libm_remquof_ex);

namespace {

// A pseudo-zero, whose significand is zero under another exponent, is taken for the zero that it
// stands for.
VORN_INLINE bool is_zero_divisor(const long double& y) {
  return fp::is_finite(y) && fp::fields(y).significand == 0;
}

// An operand that the x87 rejects, but for a pseudo-zero, which counts as its zero here.
VORN_INLINE bool is_rejected_but_pseudo_zero(const long double& x) {
  return fp::is_invalid_operand(x) && (fp::fields(x).significand != 0 || !fp::is_finite(x));
}

VORN_INLINE long double screened_but_pseudo_zero(const long double& x) {
  return is_rejected_but_pseudo_zero(x) ? fp::invalid<long double>() : x;
}

// Either is zero, infinite or a NaN, or one is an operand that the x87 rejects beside such a value.
VORN_RARE long double remquol_rare(long double x, long double y, int* quotient) {
  if (is_rejected_but_pseudo_zero(x) || is_rejected_but_pseudo_zero(y))
    return remquol(screened_but_pseudo_zero(x), screened_but_pseudo_zero(y), quotient);
  *quotient = 0;
  if (is_zero_divisor(y))
    return report(Error::remquo_domain,
                  fp::is_nan(x) ? pass_on<Nans::quieted>(x) : fp::invalid<double>(), x, y);
  if (fp::is_nan(x) || fp::is_nan(y)) return combine_nans(x, y);
  return fp::is_infinite(x) ? fp::invalid<double>() : x;
}

}  // namespace

VORN_EXPORT long double remquol(long double x, long double y, int* quotient) {
  if (!is_ordinary_pair(x, y) || is_zero_divisor(y) || fp::fields(x).significand == 0) [[unlikely]]
    return remquol_rare(x, y, quotient);
  if (!is_canonical(x) || !is_canonical(y)) [[unlikely]]
    return remquol(accepted(x), accepted(y), quotient);
  const auto [r, n] = fp::run_in < fp::Mode::extended | fp::Mode::x87_nearest, reduction > (x, y);
  // n is the quotient by |y|: with the sign of y it has that of x / y, and its sign bit is set
  // where those of x and y differ.
  const uint32_t signed_n = fp::sign_bit(y) ? 0 - n : n;
  constexpr uint32_t sign = 0x8000'0000;
  if ((n & ~sign) == 0)
    *quotient = 0;
  else
    *quotient =
        static_cast<int>(fp::sign_bit(x) == fp::sign_bit(y) ? signed_n & ~sign : signed_n | sign);
  if (fp::is_zero(r)) return signed_as(x, 0);
  // A subnormal remainder is exact, but counts as an underflow.
  if (fp::is_subnormal(r)) [[unlikely]]
    fp::raise_underflow();
  return r;
}

}  // namespace vorn::exact
