// sinh x and cosh x together in binary128. One exponential serves both, which makes it cheaper than
// two long polynomials from 2^-5 on. Between 2^-10 and 1/4 a result may therefore differ in its
// last place from that of sinh or cosh alone.
#include <vorn/quad_exp_log.h>

#include "quad/explog/exp/hyperbolic.h"

namespace vorn::quad::hyperbolic {
namespace {

// Both results come from one evaluation of e^|x|, and sinhcoshq picks the way by the size of x.
// Below 2^-5 sinhcosh_small sums two series over a shared square. From there up to overflow_limit
// the exponentials of |x| are combined, and only sinh takes the sign of x. NaNs, infinities and
// anything past overflow_limit go to sinhcosh_huge. The exported entry runs all this through
// in_frame and stores the two results last.
constexpr double series_limit = 0x1p-5;

// (sinh x - x) / x^3 in x^2
constexpr Series<4, 3> long_sinh_series = {
    {{0x1.5555555555555556p-3L, -0x1.5555555555555532p-68L},
     {0x1.1111111111111112p-7L, -0x1.dddddddddebb6264p-72L},
     {0x1.a01a01a01a01a01ap-13L, 0x1.a01dbdb5702d60d2p-85L},
     {0x1.71de3a556c7338fap-19L, 0x1.39a7aa4eff939316p-84L}},
    {0x1.ae64567f544e7be6p-26L, 0x1.61246139e5e1ef1ep-33L, 0x1.ae80cfb1b1bf2c22p-41L}};

// (cosh x - 1 - x^2/2) / x^4 in x^2
constexpr Series<3, 3> long_cosh_series = {
    {{0x1.5555555555555556p-5L, -0x1.5555555556b74b3cp-70L},
     {0x1.6c16c16c16c16c16p-10L, 0x1.82d836e1b09d752ep-75L},
     {0x1.a01a01a01a01a01ap-16L, -0x1.610df609cf9ee1a6p-84L}},
    {0x1.27e4fb7789f601fap-22L, 0x1.1eed8efef3b62946p-29L, 0x1.9398e1e90c1fcdb6p-37L}};

// Filled by position throughout, sinh first. Both members have the same type, so a swapped pair
// would still compile.
struct SinhCosh {
  Quad sinh;
  Quad cosh;
};

[[gnu::noinline]] SinhCosh sinhcosh_small(Rounding direction, Quad x) {
  if (fp::magnitude_below<tiny_limit>(x))
    return {just_beyond(x, direction), cosh_tiny(direction, x)};
  const Pair parts = split(x);
  const Pair square = pair::sqr(parts);
  if (fp::magnitude_below<short_series_limit>(x)) {
    return {to_quad(odd_series(short_sinh_series, parts, square), direction),
            to_quad(cosh_series(short_cosh_series, square), direction)};
  }
  return {to_quad(odd_series(long_sinh_series, parts, square), direction),
          to_quad(cosh_series(long_cosh_series, square), direction)};
}

// One report stands for both results.
VORN_INLINE SinhCosh overflow_of_either(Quad sinh, Quad cosh, Quad x) {
  // Only sinh passes through the error report; cosh is returned just as the caller rounded it.
  return {overflow_error(Error::sinhcosh_overflow, sinh, x), cosh};
}

VORN_RARE SinhCosh sinhcosh_huge(Rounding direction, Quad x) {
  if (fp::is_nan(x)) {
    const Quad nan = quieted(x);
    return {nan, nan};
  }
  // sinh keeps the sign of an infinite x, while cosh is +infinity for either sign.
  if (fp::is_infinite(x)) return {x, infinity};
  const Quad sinh = overflowed(fp::sign_bit(x), direction);
  return overflow_of_either(sinh, overflowed(false, direction), x);
}

VORN_INLINE SinhCosh combine(const auto& exponentials, Rounding direction, bool negative) {
  // The exponentials are those of |x|, so sinh needs its sign here, together with the direction:
  // rounding a negative result upward means rounding its magnitude down. For x = -2, (7.3891 -
  // 0.1353) / 2 gives -3.6269, and the sum gives 3.7622.
  return {halved(twice_sinh(exponentials), direction, negative),
          halved(twice_cosh(exponentials), direction)};
}

SinhCosh sinhcoshq(Rounding direction, Quad x) {
  if (fp::magnitude_below<series_limit>(x)) return sinhcosh_small(direction, x);
  if (!in_window<series_limit, overflow_limit>(x)) [[unlikely]]
    return sinhcosh_huge(direction, x);

  const bool negative = fp::sign_bit(x);
  const ExpArgument magnitude = reduce_exp(fp::abs(x));
  if (fp::magnitude_below<1.0>(x))
    return combine(exponentials_below_one(magnitude), direction, negative);

  const fp::Scaled<Pair> rising = exp_scaled(magnitude);
  if (fp::magnitude_below<one_sided_limit>(x))
    return combine(with_reciprocal(unscaled(rising)), direction, negative);

  // From one_sided_limit on, e^-|x| is left out, and e^|x| / 2 stands for both magnitudes.
  const Rounded sinh = halved(rising, direction, negative);
  const Rounded cosh = halved(rising, direction);
  // For a negative x a directed rounding takes the two magnitudes opposite ways, so both ranges
  // have to be tested.
  if (sinh.range == Range::overflow || cosh.range == Range::overflow) [[unlikely]]
    return overflow_of_either(sinh.value, cosh.value, x);
  return {sinh.value, cosh.value};
}

}  // namespace

VORN_EXPORT void __libm___sinhcoshq_ex(Quad x, Quad* sinh_x, Quad* cosh_x) {
  // Both values are complete before the first store. The pointers must be valid and distinct, or
  // cosh would overwrite sinh.
  const SinhCosh result = in_frame<sinhcoshq>(x);
  *sinh_x = result.sinh;
  *cosh_x = result.cosh;
}
VORN_ALIAS(__libm___sinhcoshq_e7, __libm___sinhcoshq_ex);

}  // namespace vorn::quad::hyperbolic
