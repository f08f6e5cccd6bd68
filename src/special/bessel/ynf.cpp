// Y(n, x) of a float, in double. For orders below 6 and x up to 0.6 it is the series
//
//   Y(n, x) = 2/pi (ln(x/2) + gamma) J(n, x)
//             - 1/pi (x/2)^n sum of (H(k) + H(n + k)) (-x^2/4)^k / (k! (n + k)!)
//             - 1/pi sum for k < n of (n - k - 1)! / k! (x/2)^(2k - n),
//
// with H the harmonic numbers; otherwise as yn. ynf works in round-to-nearest and rounds its result
// in the caller's direction; __bwr_ynf works in the caller's direction throughout.
#include <vorn/bessel.h>

#include "explog/kernels.h"
#include "special/bessel/single.h"

namespace vorn::special::bessel {
namespace {

inline constexpr double one_over_pi = 0x1.45f306dc9c883p-2;
inline constexpr double half_exp_euler = 0x1.c7f45cab1356cp-1;  // e^gamma / 2
inline constexpr double beyond_float_range = 0x1p250;

double log_series(uint64_t order, double x) {
  const double h = x / 2;
  const double q = -h * h;
  double power = 1, inverse_power = 1, factorial = 1, harmonic = 0;
  for (uint64_t k = 1; k <= order; ++k) {
    power *= h;
    inverse_power *= 2 / x;
    factorial *= static_cast<double>(k);
    harmonic += 1 / static_cast<double>(k);
  }
  const double below = factorial / static_cast<double>(order);  // (n - 1)!

  double term = 1, bessel = 1, digamma = harmonic, sum = harmonic, last = harmonic;
  for (uint64_t k = 1; k <= 101; ++k) {
    const auto product = static_cast<float>((order + k) * k);
    const double reciprocal = 1.0f / product;
    term = (term * q) * reciprocal;
    bessel += term;
    digamma += static_cast<double>(order + 2 * k) * reciprocal;
    sum = term * digamma + sum;
    const double rounded = coarse(sum);
    if (rounded == last) break;
    last = rounded;
  }
  const double scale = power / factorial;
  const double j = bessel * scale;
  const double log_term = __libm_log_k32(x * half_exp_euler);

  double finite = below, part = below;
  for (uint64_t k = 1; k < order; ++k) {
    part = part * (h * h) / static_cast<double>(k * (order - k));
    finite += part;
  }
  return (two_over_pi_double * j * log_term - one_over_pi * sum * scale) -
         one_over_pi * finite * inverse_power;
}

template <double (*y0)(double), double (*y1)(double)>
double ynf_double(uint64_t order, double x) {
  const auto n = static_cast<double>(order);
  if (order < 6 && x <= 0.6) {
    // Below the normal floats |Y(n, x)| > 4/(pi x^2) > 2^250 for every order from 2, beyond the
    // range, and the finite sum's later terms, powers of (x/2)^2 in double, would underflow.
    if (x < fp::min_normal<float>) [[unlikely]]
      return -beyond_float_range;
    return log_series(order, x);
  }
  if (order < 80 || x < 5 * n + 5000 || !beyond_hankel_limit(order, x)) {
    const FloatBoth start =
        x < 18 ? FloatBoth{y0(x), y1(x)} : float_asymptotic_pair<Kind::second>(x);
    return upward(start.zero, start.one, order, x);
  }
  return hankel_double<Kind::second>(order, x);
}

// Whether the work is done in round-to-nearest or in the caller's direction.
enum class Direction : uint8_t { nearest, callers };

template <Direction direction, float (*y0f)(float), float (*y1f)(float), double (*y0)(double),
          double (*y1)(double)>
VORN_INLINE float ynf_of(int n, float x) {
  return second_kind_of<float, y0f, y1f, Reflect::before_rounding>(
      n, x, ynf_overflow_below, [](uint64_t order, float a) {
        if constexpr (direction == Direction::nearest)
          return fp::in_nearest<ynf_double<y0, y1>>(order, static_cast<double>(a));
        else
          return ynf_double<y0, y1>(order, a);
      });
}

}  // namespace

VORN_EXPORT float __libm_ynf_ex(int n, float x) {
  return ynf_of<Direction::nearest, __libm_y0f, __libm_y1f, __libm_y0, __libm_y1>(n, x);
}

VORN_EXPORT float __bwr_ynf(int n, float x) {
  return ynf_of<Direction::callers, __bwr_y0f, __bwr_y1f, __bwr_y0, __bwr_y1>(n, x);
}

}  // namespace vorn::special::bessel
