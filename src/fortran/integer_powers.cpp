// b^n for integers, wrapping modulo the width as the products do. b^n is 0 for |b| >= 2 and n < 0;
// 0 to a negative power, a division by zero, gives the most negative value and no trap.
#include <vorn/fortran.h>

#include "fortran/integers.h"

namespace vorn::fortran {
namespace {

// The __pow forms answer n = 1 first, and start their loop from b or 1 by the lowest bit of n.
enum class Start : bool { from_one, from_lowest_bit };

template <Start start, class Int, class Exponent>
VORN_INLINE Int integer_power(Int b, Exponent n) {
  using Unsigned = std::make_unsigned_t<Int>;
  if (start == Start::from_lowest_bit && n == 1) return b;
  if (n == 0 || b == 1) return 1;
  if (b == 0) return n > 0 ? 0 : static_cast<Int>(Unsigned{1} << (8 * sizeof(Int) - 1));
  if (b == -1) return negative_power(true, n) ? -1 : 1;
  if (n < 0) return 0;
  auto m = magnitude_of(n);
  Unsigned base = static_cast<Unsigned>(b);
  if constexpr (start == Start::from_lowest_bit) {
    Unsigned result = (m & 1) != 0 ? base : 1;
    for (;;) {
      m >>= 1;
      if (m == 0) return static_cast<Int>(result);
      base *= base;
      if (m & 1) result *= base;
    }
  }
  Unsigned result = 1;
  for (;;) {
    if (m & 1) result *= base;
    m >>= 1;
    if (m == 0) return static_cast<Int>(result);
    base *= base;
  }
}

VORN_INLINE int32_t power_of_two(int32_t n) {
  const auto shift = static_cast<uint32_t>(n);
  return shift < 32 ? static_cast<int32_t>(uint32_t{1} << shift) : 0;
}

}  // namespace

VORN_EXPORT int32_t __powi4i4(int32_t b, int32_t n) {
  return integer_power<Start::from_lowest_bit>(b, n);
}
VORN_EXPORT int64_t __powi8i8(int64_t b, int64_t n) {
  return integer_power<Start::from_lowest_bit>(b, n);
}

VORN_EXPORT int32_t __libm_f_powii(int32_t b, int32_t n) {
  return integer_power<Start::from_one>(b, n);
}
VORN_ALIAS(f_powii, __libm_f_powii);
VORN_ALIAS(__libm_pow_ii_val, __libm_f_powii);
VORN_ALIAS(pow_ii_val, __libm_f_powii);

VORN_EXPORT int64_t __libm_f_powi8i4(int64_t b, int32_t n) {
  return integer_power<Start::from_one>(b, n);
}
VORN_ALIAS(f_powi8i4, __libm_f_powi8i4);
VORN_ALIAS(__libm_f_powji, __libm_f_powi8i4);
VORN_ALIAS(f_powji, __libm_f_powi8i4);

VORN_EXPORT int64_t __libm_f_powi8i8(int64_t b, int64_t n) {
  return integer_power<Start::from_one>(b, n);
}
VORN_ALIAS(f_powi8i8, __libm_f_powi8i8);

// 2^n, whatever the first argument. (So short a body has attributes that an alias would lack.)
VORN_EXPORT int32_t __libm_f_pow2i(int32_t, int32_t n) { return power_of_two(n); }
VORN_EXPORT int32_t f_pow2i(int32_t, int32_t n) { return power_of_two(n); }

// The 32-bit power of the widened operands, not cut back to their width.
VORN_EXPORT int32_t __libm_pow_bb(const int8_t* b, const int8_t* n) {
  return __libm_pow_ii_val(*b, *n);
}
VORN_ALIAS(pow_bb, __libm_pow_bb);

VORN_EXPORT int32_t __libm_pow_hh(const int16_t* b, const int16_t* n) {
  return __libm_pow_ii_val(*b, *n);
}
VORN_ALIAS(pow_hh, __libm_pow_hh);

}  // namespace vorn::fortran
