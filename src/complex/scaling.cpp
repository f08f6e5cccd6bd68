// Scaling a pair by a power of two, with one rounding.
//
// A normal result is the rounded sum with a new exponent. Below the normal range that would round
// twice, so the sum is moved onto a grid whose last place is that of the result: there it is split,
// in round-to-nearest and so exactly, into a part on the grid and a remainder, and one addition in
// the caller's direction rounds it. Only the remainder's side of each grid point and midpoint
// matters to that addition, and that the split keeps.
#include "complex/scaling.h"

#include "complex/parts.h"

namespace vorn::complex {

// offset + hi + lo, where `offset` is 2^(digits - 1) places of the grid with the sign of hi, as a
// head on the grid and a remainder of at most half a place. What the remainder leaves out lies
// beyond its last place, so it counts only where the remainder is half a place, a tie: there the
// remainder moves a quarter place toward it.
template <class T>
VORN_INLINE fp::Pair<T> onto_grid(T hi, T lo, T offset, T half_place) {
  const auto [sum, error] = fp::fast_two_sum(hi, lo);
  const auto [head, rest] = fp::fast_two_sum(offset, sum);  // |rest| <= half a place
  const auto [remainder, beyond] = fp::two_sum(rest, error);
  if (beyond != 0 && fp::abs(remainder) == half_place)
    return {head, remainder + fp::copy_sign(half_place / 2, beyond)};
  return {head, remainder};
}

// (hi + lo) * 2^n rounded once in the caller's direction, for |hi| in [1, 4) and lo small against
// it, where the result lies below the normal range by at most the format's digits. Underflow is the
// caller's to raise.
template <class T>
VORN_INLINE T below_normal(T hi, T lo, int n) {
  using Layout = fp::Format<T>;
  constexpr int lowest_place = Layout::min_exponent - Layout::fraction_bits;  // of a subnormal
  constexpr auto mode = fp::Extended<T> ? fp::Mode::x87_nearest : fp::Mode::sse_nearest;
  // The grid's place is 2^(lowest_place - n), and the offset has it for its last place.
  const T offset = fp::copy_sign(fp::pow2<T>(Layout::min_exponent - n), hi);
  const T half_place = fp::pow2<T>(lowest_place - n - 1);
  const auto [head, remainder] = fp::run_in<mode, onto_grid<T>>(hi, lo, offset, half_place);
  // The difference is exact: both terms lie on the grid, within a factor of two of each other. It
  // is a multiple of the place, so both scalings are exact too; neither factor is subnormal.
  constexpr int half_range = -Layout::min_exponent / 2;
  const T rounded = (head + remainder) - offset;
  return fp::copy_sign(rounded * fp::pow2<T>(n + half_range) * fp::pow2<T>(-half_range), hi);
}

// (hi + lo) * 2^n, where `exponent`, the exponent of that, is outside the normal range.
VORN_RARE long double extreme_sum(long double hi, long double lo, int n, int64_t exponent) {
  using Extended = fp::Format<long double>;
  if (exponent > Extended::max_exponent) return fp::overflow<long double>(fp::sign_bit(hi));

  const int64_t lost_bits = Extended::min_exponent - exponent;
  if (lost_bits > Extended::digits) return fp::underflow<long double>(fp::sign_bit(hi));
  fp::raise_underflow<long double>();
  const int own = fp::exponent(hi);
  const long double to_unit = fp::pow2<long double>(-own);
  return below_normal(hi * to_unit, lo * to_unit, n + own);
}

// (head + tail) * 2^n, where the exponent of that is outside the normal range.
double extreme_sum(double head, double tail, int64_t n) {
  using Double = fp::Format<double>;
  const double sum = head + tail;
  const int64_t exponent = n + fp::exponent(sum);
  if (exponent > Double::max_exponent) return fp::overflow(fp::sign_bit(sum));

  const int64_t lost_bits = Double::min_exponent - exponent;
  if (lost_bits > 62) return fp::underflow(fp::sign_bit(sum));
  fp::raise_underflow();
  return below_normal(head, tail, static_cast<int>(n));
}

VORN_EXPORT void __libm_mul_k64(int n, const libm_k64_pair* a, const libm_k64_pair* b,
                                double* product) {
  *product = scaled_product(n, *a, *b);
}

VORN_EXPORT long double __libm_scalbl_k80(long double hi, long double lo, int n) {
  return scaled_sum(hi, lo, n);
}

}  // namespace vorn::complex
