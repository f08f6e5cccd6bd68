// The neighbour of x in the direction of y, where x or y is binary128: a step of one in the
// encoding.
#include <vorn/quad.h>

#include "frame/report.h"
#include "quad/exact/order.h"

namespace vorn::quad {
namespace {

constexpr int extra_bits = Format::digits - fp::Format<long double>::digits;

// Exact. The stored leading bit is dropped unexamined.
VORN_INLINE Quad from_extended(const long double& y) {
  return from_encoding(uint128_t{fp::fields(y).sign_exponent} << Format::exponent_shift |
                       fp::fraction(y) << extra_bits);
}

// y cut to 64 bits, the last of them sticky, so that it compares with any float or double as y
// does.
VORN_INLINE long double to_sticky_extended(Quad y) {
  const uint64_t leading = uint64_t{fp::biased_exponent(y) != 0} << 63;
  const bool sticky = low_word(y) << (64 - extra_bits) != 0;
  return fp::from_fields(high_word(y) >> 48, leading | (fp::fraction(y) >> extra_bits) | sticky);
}

// An underflow raises its flags but is not reported.
VORN_INLINE Quad next(Quad x, Quad y, libm_error_code overflow) {
  if (!fp::is_normal(x) || !fp::is_normal(y)) [[unlikely]] {
    if (is_unordered(x, y))
      return quieted(fp::magnitude_bits(x) > fp::magnitude_bits(y) ? x : y, x, y);
    signal_if_subnormal(x, y);
    if (fp::is_zero(x) && !fp::is_zero(y)) {
      fp::raise_underflow();
      return with_sign(fp::sign_bit(y), min_subnormal);
    }
  }
  if (rank(x) == rank(y)) return y;

  const bool outward = (rank(x) < rank(y)) != fp::sign_bit(x);
  const Quad result = from_encoding(fp::bits(x) + (2 * outward - 1));
  if (fp::is_normal(result)) [[likely]]
    return result;
  if (fp::is_finite(result)) {
    fp::raise_underflow();
    return result;
  }
  fp::raise_overflow();
  return report(overflow, result, x, y);
}

template <class T>
VORN_INLINE T next_narrow(T x, Quad target) {
  const long double y = to_sticky_extended(target);
  if (fp::is_nan(x) || fp::is_nan(target)) return static_cast<T>(x * y);
  if (x == y) return static_cast<T>(y);

  const bool outward = (x < y) != fp::sign_bit(x);
  const T result = fp::is_zero(x) ? fp::negate_if(fp::sign_bit(target), fp::from_bits<T>(1))
                                  : fp::from_bits<T>(fp::bits(x) + (2 * outward - 1));
  if (fp::is_normal(result)) [[likely]]
    return result;
  if (fp::is_finite(result)) {
    fp::raise_underflow();
    return report(Error::nexttoward_underflow, result, x);
  }
  fp::raise_overflow();
  return report(Error::nexttoward_overflow, result, x);
}

}  // namespace

VORN_EXPORT Quad __nextafterq(Quad x, Quad y) {
  return next(x, y, code_of<Quad>(Error::nextafter_overflow));
}

VORN_EXPORT Quad __nexttowardq(Quad x, long double y) {
  return next(x, from_extended(y), code_of<Quad>(Error::nexttoward_overflow));
}

VORN_EXPORT float __libm128_nexttoward128f(float x, Quad y) { return next_narrow(x, y); }
VORN_EXPORT double __libm128_nexttoward128(double x, Quad y) { return next_narrow(x, y); }

VORN_EXPORT Quad __libm128_nexttoward128l(Quad x, Quad y) {
  return next(x, y, code_of<long double>(Error::nexttoward_overflow));
}

}  // namespace vorn::quad
