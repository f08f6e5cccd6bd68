/*
 * Checks the two arctangent kernels, which take y and x as a high and a low part and give the
 * angle in the same form with a power of two, against MPFR. `angle_of` runs the kernel that fits
 * its argument type, `value_of` turns a record into one number, and `log2_error` compares the two
 * angles, so a limit of -59 means a relative error below 2^-59. Zeros, infinities and NaNs have a
 * test of their own.
 */
#include <gtest/gtest.h>

#include "invtrig/atan/kernels.h"
#include "support/sampling.h"

namespace vorn::test {
namespace {

constexpr double infinity = fp::infinity<double>;

Real value_of(const libm_k64_pair& x) { return Real(x.hi) + x.lo; }
Real value_of(const libm_k80_scaled& x) { return scaled(Real(x.hi) + x.lo, x.exponent); }

Real angle_of(const libm_k64_pair& y, const libm_k64_pair& x) {
  libm_k64_pair result;
  const int exponent = __libm_atan2_k64(&result, &y, &x);
  return scaled(value_of(result), exponent);
}

// The exponent comes back inside the record here, where the double kernel returns it.
Real angle_of(const libm_k80_scaled& y, const libm_k80_scaled& x) {
  libm_k80_scaled result;
  __libm_atan2l_k80(&result, &y, &x);
  return value_of(result);
}

template <class Record>
double log2_error(const Record& y, const Record& x) {
  return log2_relative_error(angle_of(y, x), compute(mpfr_atan2, value_of(y), value_of(x)));
}

template <class T>
fp::Pair<T> pair_from(const Range& range, Random& random) {
  const T hi = range.draw<T>(random);
  // With 52 fraction bits, the low part is at most a quarter of hi * 2^-52, no more than half an
  // ulp, so the two parts do not overlap.
  return {hi,
          hi * uniform(-0.25, 0.25).draw<T>(random) * fp::pow2<T>(-fp::Format<T>::fraction_bits)};
}

TEST(AtanKernels, DoubleKernelIsAccurate) {
  Random random;
  for (const Range& range : {uniform(-4, 4), signed_binades(0x1p-40, 0x1p40), all_finite(),
                             signed_binades(0, 0x1p-1000), signed_binades(0x1p1000, infinity)}) {
    for (int count = 0; count < 5000; ++count) {
      const auto y = pair_from<double>(range, random);
      const auto x = pair_from<double>(range, random);
      ASSERT_LT(log2_error(y, x), -59) << y.hi << ", " << x.hi;
    }
  }
}

TEST(AtanKernels, QuotientThatRoundsUpToTheEndOfTheTable) {
  // y is 2^54 - 1, which needs 54 bits. Its quotient by 1 lies midway between two doubles and
  // rounds to even, up to 2^54.
  EXPECT_LT(log2_error<libm_k64_pair>({0x1.fffffffffffffp53, 1}, {1, 0}), -70);
}

TEST(AtanKernels, ExtendedKernelIsAccurate) {
  Random random;
  const auto draw = [&](const Range& range, int exponent) {
    const auto [hi, lo] = pair_from<long double>(range, random);
    return libm_k80_scaled{hi, lo, exponent};
  };
  for (const Range& range : {uniform(-4, 4), signed_binades(0x1p-50, 0x1p50), all_finite()}) {
    for (int count = 0; count < 5000; ++count) {
      const auto exponent = static_cast<int>(random.between(-40000, 40000));
      // The shared exponent may lie far outside the format's own range, but it cancels in y/x,
      // which keeps only the extra 0 to 6 binades.
      const libm_k80_scaled y = draw(range, exponent + count % 7);
      const libm_k80_scaled x = draw(range, exponent);
      ASSERT_LT(log2_error(y, x), -74) << y.hi << ", " << x.hi;
    }
  }
}

TEST(AtanKernels, TinyAnglesComeWithAPowerOfTwo) {
  const libm_k64_pair tiny = {0x1p-1074, 0}, one = {1, 0};
  libm_k64_pair angle;
  // The angle is 2^-1074 to working precision. Handed over as 1 with the exponent apart, it does
  // not have to be stored as a subnormal.
  EXPECT_EQ(__libm_atan2_k64(&angle, &tiny, &one), -1074);
  EXPECT_TRUE(angle.hi == 1 && angle.lo == 0);

  const libm_k80_scaled y = {1, 0, -100}, x = {1, 0, 0};
  libm_k80_scaled wide;
  __libm_atan2l_k80(&wide, &y, &x);
  EXPECT_TRUE(wide.hi == 1 && wide.lo == 0 && wide.exponent == -100);
}

TEST(AtanKernels, ZerosInfinitiesAndNans) {
  const double values[] = {0.0, -0.0, 3, -3, infinity, -infinity, __builtin_nan("")};
  for (const double y : values) {
    for (const double x : values) {
      SCOPED_TRACE(testing::Message() << y << ", " << x);
      const libm_k64_pair y64 = {y, 0}, x64 = {x, 0};
      const libm_k80_scaled y80 = {y, 0, 0}, x80 = {x, 0, 0};
      libm_k64_pair narrow;
      libm_k80_scaled wide;
      EXPECT_EQ(__libm_atan2_k64(&narrow, &y64, &x64), 0);
      __libm_atan2l_k80(&wide, &y80, &x80);

      const Real exact = compute(mpfr_atan2, Real(y), Real(x));
      if (exact.is_nan()) {
        EXPECT_TRUE(fp::is_nan(narrow.hi) && fp::is_nan(wide.hi));
        continue;
      }
      // The differences below cannot tell -0 from 0, so the signs are compared separately.
      EXPECT_EQ(fp::sign_bit(narrow.hi), exact.sign_bit());
      EXPECT_EQ(fp::sign_bit(wide.hi), exact.sign_bit());
      // The comparison has to allow equality, because an exact angle of zero makes both sides 0.
      EXPECT_TRUE(abs(value_of(narrow) - exact) <= scaled(abs(exact), -60));
      EXPECT_TRUE(abs(value_of(wide) - exact) <= scaled(abs(exact), -75));
    }
  }
}

}  // namespace
}  // namespace vorn::test
