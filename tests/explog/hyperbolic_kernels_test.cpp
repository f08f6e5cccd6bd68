/*
 * Measures the sinh and cosh kernels, which return hi + lo and an exponent k, against MPFR.
 * worst_of searches random arguments for the largest log2 of the relative error, while outcome
 * captures one call with its flags for exact checks at tiny, huge, zero and NaN arguments. Both
 * deduce the number and exponent types from the kernel, so double and extended kernels share them.
 */
#include <gtest/gtest.h>

#include "explog/hyperbolic/kernels.h"
#include "support/accuracy.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

using MpfrFunction = int(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

constexpr long double infinity = fp::infinity<long double>;

template <class T, class Exponent>
double worst_of(Exponent kernel(fp::Pair<T>*, T), MpfrFunction* reference, double limit) {
  Random random;
  double worst = -1000;
  // The narrow ranges are needed because only about 2 of 4000 uniform draws from (-2048, 2048)
  // would fall within (-1, 1).
  for (const Range& range : {uniform(-limit, limit), uniform(-30, 30), uniform(-1, 1),
                             uniform(-0.05, 0.05), signed_binades(0x1p-80, limit)}) {
    for (int count = 0; count < 4000; ++count) {
      const auto x = range.draw<T>(random);
      fp::Pair<T> out{};
      const auto k = static_cast<long>(kernel(&out, x));
      const Real value = scaled(Real(out.hi) + out.lo, k);
      worst = std::max(worst, log2_relative_error(value, compute(reference, Real(x))));
    }
  }
  return worst;
}

// hi, lo, k and the flags raised.
template <class T, class Exponent>
auto outcome(Exponent kernel(fp::Pair<T>*, T), std::type_identity_t<T> x) {
  fp::Pair<T> out = {2, 2};
  const ScopedModes modes({});
  const Exponent k = kernel(&out, x);
  return std::tuple(out.hi, out.lo, k, ScopedModes::flags());
}

TEST(HyperbolicKernels, PairsAreAccurate) {
  EXPECT_LT(worst_of(__libm_sinh_k64, mpfr_sinh, 2048), -62);
  EXPECT_LT(worst_of(__libm_cosh_k64, mpfr_cosh, 2048), -62);
  EXPECT_LT(worst_of(__libm_sinhl_k80, mpfr_sinh, 4e6), -72);
  EXPECT_LT(worst_of(__libm_coshl_k80, mpfr_cosh, 4e6), -72);
}

TEST(HyperbolicKernels, LimitsAreSilent) {
  using std::tuple;
  // sinh x = x + x^3/6 + ..., and at 2^-60 the second term is relatively below 2^-122, so x itself
  // is expected, without even an inexact flag.
  EXPECT_EQ(outcome(__libm_sinh_k64, -0x1p-60), tuple(-0x1p-60, 0, 0, 0u));
  EXPECT_EQ(outcome(__libm_cosh_k64, 0x1p-60), tuple(1, 0, 0, 0u));
  EXPECT_EQ(outcome(__libm_sinh_k64, -0x1p22), tuple(-infinity, 0, 0, 0u));
  EXPECT_EQ(outcome(__libm_cosh_k64, -0x1p22), tuple(infinity, 0, 0, 0u));
  EXPECT_EQ(outcome(__libm_sinhl_k80, -0x1p-80), tuple(-0x1p-80, 0, 0, 0u));
  EXPECT_EQ(outcome(__libm_coshl_k80, 0x1p-80), tuple(1, 0, 0, 0u));
  // On saturation the extended kernels return an infinite k, where the double ones return 0.
  for (const long double x : {-0x1p22L, -infinity}) {
    EXPECT_EQ(outcome(__libm_sinhl_k80, x), tuple(-infinity, 0, infinity, 0u));
    EXPECT_EQ(outcome(__libm_coshl_k80, x), tuple(infinity, 0, infinity, 0u));
  }
}

TEST(HyperbolicKernels, KeepNegativeZeroAndNan) {
  // -0.0 == 0.0 holds, so only the sign bit can show a lost sign.
  EXPECT_TRUE(fp::sign_bit(std::get<0>(outcome(__libm_sinh_k64, -0.0))));
  EXPECT_TRUE(fp::sign_bit(std::get<0>(outcome(__libm_sinhl_k80, -0.0L))));

  const double nan = __builtin_nan("");
  EXPECT_TRUE(fp::is_nan(std::get<0>(outcome(__libm_sinh_k64, nan))));
  EXPECT_TRUE(fp::is_nan(std::get<0>(outcome(__libm_cosh_k64, nan))));
  for (const auto kernel : {__libm_sinhl_k80, __libm_coshl_k80}) {
    // The double nan converts to long double here, since outcome's x takes no part in deducing T.
    const auto [hi, lo, k, flags] = outcome(kernel, nan);
    EXPECT_TRUE(fp::is_nan(hi) && fp::is_nan(k));
  }
}

}  // namespace
}  // namespace vorn::test
