// tanh x = sign(x) * (1 - 2 / (e^2y + 1)), where y = |x|. Below 1/2, where that would cancel, it is
// an odd polynomial whose degree grows with y.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/extended.h"

namespace vorn::explog::hyperbolic::extended {
namespace {

constexpr long double pairs_end = 0x1.2cccccccccccccccp2L;  // 4.7, where 1 - tanh x < 2^-12
constexpr long double saturation = 32;

// tanh x - x, for tiny <= |x| < 2^-7.
VORN_INLINE long double tanh_excess(const long double& x) {
  if (fp::magnitude_below<0x1p-18L>(x)) return -0x1.555555554aaaaaaap-2L * x * x * x;
  const long double x2 = x * x;
  if (fp::magnitude_below<0x1p-12L>(x))
    return x * x2 * fp::horner(x2, -0x1.5555555555551a66p-2L, 0x1.11111041d41db2acp-3L);
  static constexpr long double c[] = {-0x1.555555555555555p-2L, 0x1.1111111111077be6p-3L,
                                      -0x1.ba1ba1a92e24ba8p-5L, 0x1.6648316868a903p-6L};
  return x * series(x2, c);
}

// For |x| < 1/2. The heads of x, -1/3 and 2/15 have at most 12 bits, so that the leading terms are
// exact.
VORN_INLINE long double tanh_by_long_series(long double x) {
  constexpr double c3_head = -0x1.554p-2;
  constexpr double c5_head = 0x1.11p-3;
  static constexpr long double c[] = {
      // the tails of c3 and c5, and c7 to c33
      -0x1.55555555555553e2p-14L, 0x1.11111111110f947p-15L,   -0x1.ba1ba1ba1ba1a3a6p-5L,
      0x1.664f4882c1092334p-6L,   -0x1.226e355e6adb902cp-7L,  0x1.d6d3d0e0f9936712p-9L,
      -0x1.7da3644888522ea8p-10L, 0x1.355823a81705006p-11L,   -0x1.f57d5b6210807384p-13L,
      0x1.967cb308839817aep-14L,  -0x1.496f91d8fc1d72fap-15L, 0x1.0aa6ebd2701017fep-16L,
      -0x1.abfb9fe5a96cc348p-18L, 0x1.492728c0c00b3232p-19L,  -0x1.b0c775f2dbbe2e32p-21L,
      0x1.5e06a89dad4ccacp-23L};

  const long double x2 = x * x;
  const auto parts = fp::split_by_multiple<52>(x);
  const auto square = square_of(x, parts);
  const libm_k80_pair fourth = {square.hi * square.hi, square.lo * x2 + square.lo * square.hi};

  // tanh(x) / x - 1 = head + tail + rest
  const auto [head, tail] = fp::split_at_place<-15>(c3_head * square.hi + c5_head * fourth.hi);
  const long double rest = (series(x2, c) + c5_head * fourth.lo) + c3_head * square.lo;
  return (parts.hi + parts.hi * head) + (parts.lo + (parts.lo * head + x * (tail + rest)));
}

[[gnu::noinline]] long double tanhl_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (!fp::magnitude_below<table_start>(x)) return tanh_saturated(x);
  if (!fp::magnitude_below<0x1p-7L>(x)) return tanh_by_long_series(x);
  if (!fp::magnitude_below<tiny>(x)) return x + tanh_excess(x);
  return shaved(x);
}

// 1 - 2 / (power + 1), where the power's head is a short multiple of 2^-31.
VORN_INLINE long double tanh_by_pairs(libm_k80_pair power) {
  const long double divisor = power.hi + 1;
  const long double quotient = 1 / (divisor + power.lo);
  const auto [hi, lo] = fp::split_at_place<-31>(quotient);
  const long double residual = (divisor * hi - 1) + (divisor * lo + power.lo * quotient);
  const long double tail = fp::x87::settled(lo - quotient * residual);
  return (1 - 2 * hi) - 2 * tail;
}

VORN_INLINE long double tanh_by_table(const long double& x) {
  const auto [m, j, head, odd, even] = expand(ln2_by_256, 2 * fp::abs(x));
  const auto& root = __libm_expl_table_256[128 + j];

  // e^2y / 2^m = root + linear + rest
  const long double higher = odd + even;
  const long double linear = root.hi * head;
  const long double rest = root.hi * higher + root.lo * (head + higher);
  if (!fp::magnitude_below<pairs_end>(x))
    return 1 - 2 / ((root.hi + (linear + (rest + root.lo))) * fp::pow2(m) + 1);

  const long double hi = fp::round_to_place<-31>(root.hi + linear);
  const long double lo = (root.lo + ((root.hi - hi) + linear)) + rest;
  return tanh_by_pairs(times<long double>({hi, lo}, fp::pow2(m)));
}

}  // namespace

VORN_EXPORT long double __libm_tanhl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_tanhl_ex, x);
  if (!fp::magnitude_in<table_start, saturation>(x)) [[unlikely]]
    return tanhl_rare(x);
  return sign_of(x) * tanh_by_table(x);
}

}  // namespace vorn::explog::hyperbolic::extended
