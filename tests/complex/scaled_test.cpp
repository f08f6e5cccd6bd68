// The extended pairs with exponents of their own, and the arc kernels built on them.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <utility>

#include "complex/arc/kernels.h"
#include "complex/scaled.h"
#include "complex/scaling.h"
#include "support/accuracy.h"
#include "support/machine.h"
#include "support/real.h"

namespace vorn::test {
namespace {

using complex::Record;

Real value_of(const Record& r) { return scaled(Real(r.hi) + r.lo, r.exponent); }

// The relative difference from an exact value, in units of 2^-120.
double error_of(const Record& r, const Real& exact) {
  return static_cast<double>(scaled((value_of(r) - exact) / exact, 120));
}

TEST(ScaledPairs, SumsDropAnOperandBeyond134Binades) {
  Record near = {1.5L, 0x1p-70L, -133};
  Record far = {1.5L, 0x1p-70L, -134};
  Record one = {1, 0, 0};

  const Record sum = complex::scaled_add(near, one);
  EXPECT_EQ(sum.exponent, 0);
  EXPECT_NE(sum.lo, 0);  // the smaller operand counts
  EXPECT_LT(std::abs(error_of(sum, value_of({1.5L, 0x1p-70L, -133}) + 1)), 1);

  Record other = one;
  const Record kept = complex::scaled_add(far, other);
  EXPECT_EQ(kept.hi, 1);
  EXPECT_EQ(kept.exponent, 0);

  Record zero = {0, 0, 0};
  Record small = {1.25L, 0, -16000};
  const Record copy = complex::scaled_add(small, zero);
  EXPECT_EQ(copy.hi, 1.25L);
  EXPECT_EQ(copy.exponent, -16000);

  Record negligible = {1, 0, -500};
  Record minuend = {3, 0x1p-66L, 7};
  const Record difference = complex::scaled_sub(negligible, minuend);
  EXPECT_EQ(difference.hi, -3);
  EXPECT_EQ(difference.lo, -0x1p-66L);
  EXPECT_EQ(difference.exponent, 7);
}

TEST(ScaledPairs, RebasingKeepsTheValue) {
  Record a = {1.5L, 0x1p-80L, 10};
  Record b = {1.75L, 0, 3};
  const Real before = value_of(a);
  const Record sum = complex::scaled_add(a, b);
  EXPECT_EQ(a.exponent, 3);
  EXPECT_EQ(value_of(a), before);
  EXPECT_EQ(value_of(sum), before + value_of(b));
}

TEST(ScaledPairs, OperandsOutsideTheWindowAreNormalised) {
  Record inside = {0x1p-8000L, 0, 0};
  Record outside = {0x1p-8001L, 0, 0};
  Record unit = {1, 0, 0};
  Record copy = inside;
  complex::scaled_mul(copy, unit);
  EXPECT_EQ(copy.hi, 0x1p-8000L);
  copy = outside;
  const Record product = complex::scaled_mul(copy, unit);
  EXPECT_EQ(copy.hi, 1);
  EXPECT_EQ(copy.exponent, -8001);
  EXPECT_EQ(value_of(product), value_of(outside));
}

TEST(ScaledPairs, ProductsQuotientsAndRootsKeepAbout120Bits) {
  Record a = {0x1.e6a1b3c5d7f90246p0L, -0x1.5p-66L, 4000};
  Record b = {0x1.f0123456789abcdep0L, 0x1.3p-65L, -9000};
  const Real exact_a = value_of(a);
  const Real exact_b = value_of(b);

  const Record product = complex::scaled_mul(a, b);
  EXPECT_GT(fp::abs(product.hi), 2);  // not normalised
  EXPECT_EQ(product.exponent, -5000);
  EXPECT_LT(std::abs(error_of(product, exact_a * exact_b)), 8);

  const Record quotient = complex::scaled_div(a, b, -1);
  EXPECT_LT(std::abs(error_of(quotient, exact_a / exact_b / 2)), 8);

  const Record root = complex::scaled_sqrt(a);
  EXPECT_LT(std::abs(error_of(root, compute(mpfr_sqrt, exact_a))), 8);

  // An odd exponent is made even first.
  const Record even = complex::scaled_sqrt({2, 0, 0});
  const Record odd = complex::scaled_sqrt({1, 0, 1});
  EXPECT_EQ(value_of(even), value_of(odd));
}

// What ccosh, csinh and ctanh round their parts with: within half an ulp and a little, with the
// power of two outside the pairs, and the heads' own product when one is not a finite non-zero.
TEST(ScaledPairs, ProductsOfDoublePairsRoundOnce) {
  const struct {
    int n;
    libm_k64_pair a, b;
  } rows[] = {{0, {1.5, 0x1p-60}, {1.25, -0x1p-58}},
              {-3, {0x1.fffffffffffffp0, 0x1.8p-53}, {-0x1.6a09e667f3bcdp0, 0x1.bdd3413b26456p-54}},
              {2000, {0x1.921fb54442d18p-1000, 0x1.1a62633145c07p-1054}, {1e-10, -3e-27}},
              {-1080, {1.75, 0x1p-54}, {1.5, 0}},       // subnormal
              {1023, {1.75, 0}, {1.5, 0x1p-70}},        // overflows
              {-1200, {1.5, 0x1p-60}, {0x1p-100, 0}}};  // underflows to zero
  for (const auto& [n, a, b] : rows) {
    double product = 77;
    __libm_mul_k64(n, &a, &b, &product);
    const Real exact = scaled((Real(a.hi) + a.lo) * (Real(b.hi) + b.lo), n);
    const Value rounded = Value::rounded(exact, kind_of<double>);
    if (!fp::is_finite(rounded.as<double>()) || rounded.as<double>() == 0)
      EXPECT_EQ(fp::bits(product), fp::bits(rounded.as<double>())) << n;
    else
      EXPECT_LE(ulp_error(Value::of(product), exact), 0.5001) << n << " " << a.hi << " " << b.hi;
  }

  for (const double special :
       {0.0, -0.0, fp::infinity<double>, std::numeric_limits<double>::quiet_NaN()}) {
    const libm_k64_pair a = {special, 0}, b = {-3, 0x1p-60};
    double product = 77;
    __libm_mul_k64(500, &a, &b, &product);
    EXPECT_EQ(fp::bits(product), fp::bits(special * -3.0));
  }
}

// What the long double complex functions round their parts with: once, with the power of two
// outside the pair, into the subnormal range too; a head that is zero, infinite or a NaN as it is.
TEST(ScaledPairs, ExtendedPairsRoundOnceWithTheirPowerOfTwo) {
  const struct {
    long double hi, lo;
    int n;
  } rows[] = {{1.5L, 0x1p-64L, 0},       // a tie, to even
              {1.5L, 0x1.8p-64L, 3000},  // rounds up, far above the doubles' range
              {-0x1.fffffffffffffffep0L, -0x1p-64L, -16000},
              {0x1.00000000000001p0L, 0x1p-80L, -16390},  // subnormal: above a tie, not on it
              {0x1.0000000000000002p0L, 0x1p-66L, -16445},
              {1.25L, 0, -16500},        // underflows to zero
              {1.75L, 0x1p-80L, 16383},  // overflows
              {0x1.fffffffffffffffep0L, 0x1p-65L, 16382}};
  for (const auto& [hi, lo, n] : rows) {
    const long double scaled_pair = __libm_scalbl_k80(hi, lo, n);
    const Real exact = scaled(Real(hi) + lo, n);
    EXPECT_EQ(fp::bits(scaled_pair),
              fp::bits(Value::rounded(exact, kind_of<long double>).as<long double>()))
        << n;
  }

  for (const long double special :
       {0.0L, -0.0L, -fp::infinity<long double>, std::numeric_limits<long double>::quiet_NaN()})
    EXPECT_EQ(fp::bits(__libm_scalbl_k80(special, 0x1p-70L, 100)), fp::bits(special));
}

// Below the normal range a part is rounded once from all the bits of the pair, in each direction:
// a low part of the other sign, a tie that the low part breaks or leaves, one bit lost or forty.
TEST(ScaledPairs, SubnormalPartsRoundOnceInEveryDirection) {
  const struct {
    int n;
    libm_k64_pair a, b;
  } products[] = {
      {-1052,
       {-0x1.8b4eb7817f86ep+10, -0x1.566295a7299edp-44},
       {0x1.11e69a347dd29p+16, -0x1.76d1263d78152p-38}},
      {-1030, {1.5, 0}, {1, -0x1p-70}},          // on the grid, less a little
      {-1024, {1 + 0x1p-51, 0}, {1, 0}},         // a tie, with one bit lost
      {-1024, {1 + 0x1p-51, 0}, {-1, 0x1p-80}},  // the tie broken toward zero
      {-1062, {1 + 0x1p-13, 0}, {1, 0x1p-60}},   // the tie broken upward, forty bits lost
      {-1074, {1.5, 0}, {1, 0}},                 // a tie at the smallest subnormal
      {-1076, {-1.5, 0}, {1, 0}}};               // below half of it
  const struct {
    long double hi, lo;
    int n;
  } sums[] = {{-0xe.a9585a7b8e202fep-4L, 0xe.fd9bc2b2e8f88e2p-70L, -16396},
              {1 + 0x1p-63L, 0x1p-70L, -16383},
              {1 + 0x1p-63L, 0, -16383},
              {1.5L, -0x1p-80L, -16390},
              {1 + 0x1p-22L, -0x1p-90L, -16424},
              {-(1 + 0x1p-22L), -0x1p-90L, -16424},
              {1.5L, 0, -16445}};
  for (const Rounding direction : all_directions) {
    for (const auto& [n, a, b] : products) {
      const Real exact = scaled((Real(a.hi) + a.lo) * (Real(b.hi) + b.lo), n);
      double product = 77;
      uint32_t flags = 0;
      {
        const ScopedModes modes({direction});
        __libm_mul_k64(n, &a, &b, &product);
        flags = ScopedModes::flags();
      }
      EXPECT_EQ(Value::of(product), Value::rounded(exact, kind_of<double>, direction))
          << name_of(direction) << " " << n << " " << a.hi << " " << b.lo;
      EXPECT_EQ(flags, fp::flag::underflow | fp::flag::inexact);
    }
    for (const auto& [hi, lo, n] : sums) {
      const Real exact = scaled(Real(hi) + lo, n);
      long double sum = 77;
      {
        const ScopedModes modes({direction});
        sum = __libm_scalbl_k80(hi, lo, n);
      }
      EXPECT_EQ(Value::of(sum), Value::rounded(exact, kind_of<long double>, direction))
          << name_of(direction) << " " << n << " " << static_cast<double>(hi) << " "
          << static_cast<double>(lo);
    }
  }
}

TEST(ScaledPairs, TheZeroOfTanhTakesTheSignOfAProduct) {
  const uint128_t sign = uint128_t{1} << 127, one = uint128_t{0x3fff} << 112;
  EXPECT_EQ(__ctanhq_xorsign(one, one | 5), 0);
  EXPECT_EQ(__ctanhq_xorsign(sign | one, 7), sign);
  EXPECT_EQ(__ctanhq_xorsign(3, sign | ~uint128_t{0} >> 1), sign);
  EXPECT_EQ(__ctanhq_xorsign(sign, sign), 0);
}

// acos B, acosh A and asin B from the kernels, for x + iy.
struct Arc {
  long double cosine;
  long double magnitude;
  long double sine;
};

Arc arc_of(long double x, long double y) {
  complex::arc::Records w;
  complex::arc::arc_part<__libm_carctrigprepare_k80>(x, y, w);
  return {complex::arc::arc_part<__libm_recacosl_k80>(x, y, w),
          complex::arc::arc_part<__libm_recacoshl_k80>(x, y, w),
          complex::arc::arc_part<__libm_recasinl_k80>(x, y, w)};
}

TEST(ArcKernels, CancelNeitherBesideOneNorAtTheEndsOfTheRange) {
  // Beside the branch point, A - 1 and 1 - B are of the order of y, without a division by zero.
  const Arc beside_one = arc_of(1, 0x1p-100L);
  EXPECT_EQ(beside_one.cosine, 0x1p-50L);
  EXPECT_EQ(beside_one.magnitude, 0x1p-50L);
  EXPECT_EQ(beside_one.sine, 0x1.921fb54442d1846ap0L - 0x1p-50L);

  const Arc negative = arc_of(-1, 0x1p-100L);
  EXPECT_EQ(negative.cosine, 0x1.921fb54442d1846ap1L - 0x1p-50L);
  EXPECT_EQ(negative.sine, -(0x1.921fb54442d1846ap0L - 0x1p-50L));

  // Far apart parts: pi/4, and ln 2 times 16000.5 with ln 2 / 2 = acosh of sqrt 2 to go.
  const Arc huge = arc_of(0x1p16000L, 0x1p16000L);
  EXPECT_EQ(huge.cosine, 0x1.921fb54442d1846ap-1L);
  EXPECT_NEAR(static_cast<double>(huge.magnitude), 16001.5 * 0.6931471805599453, 1e-9);

  const Arc tiny = arc_of(0x1p-16400L, 0x1p-16400L);
  EXPECT_EQ(tiny.cosine, 0x1.921fb54442d1846ap0L);
  EXPECT_EQ(tiny.magnitude, 0x1p-16400L);
}

// The parts as they stand in memory, so that no arithmetic touches them.
vorn_complex_long_double complex_of(long double real, long double imaginary) {
  vorn_complex_long_double z;
  std::memcpy(&z, &real, sizeof real);
  std::memcpy(reinterpret_cast<char*>(&z) + sizeof real, &imaginary, sizeof imaginary);
  return z;
}

bool same_or_both_nan(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0 || (fp::is_nan(a) && fp::is_nan(b));
}

bool same_parts(vorn_complex_long_double a, vorn_complex_long_double b) {
  return same_or_both_nan(__real__ a, __real__ b) && same_or_both_nan(__imag__ a, __imag__ b);
}

// A finite part with a zero significand under a non-zero exponent, a pseudo-zero, counts as the
// zero of its sign in the functions that classify parts by their significands, where the general
// case would compute with it. The logarithms, the power and the modulus of the exponentials take a
// part for a zero only where both of its fields are zero, and so a pseudo-zero there for what the
// x87 takes it: a quiet NaN.
TEST(LongDoubleComplex, TakesAPseudoZeroPartAsItsClassificationDoes) {
  using Function = vorn_complex_long_double (*)(vorn_complex_long_double);
  struct Row {
    const char* name;
    Function function;
    bool real_zero, imaginary_zero;  // whether a pseudo-zero in that part counts as a zero
  };
  const Row rows[] = {{"cacosl", cacosl, true, true},    {"cacoshl", cacoshl, true, true},
                      {"casinhl", casinhl, true, true},  {"catanhl", catanhl, true, true},
                      {"casinl", casinl, true, true},    {"catanl", catanl, true, true},
                      {"ccoshl", ccoshl, true, true},    {"csinhl", csinhl, true, true},
                      {"ctanhl", ctanhl, true, true},    {"ccosl", ccosl, true, true},
                      {"csinl", csinl, true, true},      {"ctanl", ctanl, true, true},
                      {"csqrtl", csqrtl, true, true},    {"cexpl", cexpl, false, true},
                      {"cexp2l", cexp2l, false, true},   {"cexp10l", cexp10l, false, true},
                      {"clogl", clogl, false, false},    {"clog2l", clog2l, false, false},
                      {"clog10l", clog10l, false, false}};
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  for (const auto& [name, function, real_zero, imaginary_zero] : rows) {
    for (const bool negative : {false, true}) {
      const long double pseudo_zero =
          fp::from_fields(static_cast<uint16_t>(0x3000 | (negative ? 0x8000 : 0)), 0);
      const long double zero = negative ? -0.0L : 0.0L;
      for (const long double other : {0.5L, -3.0L}) {
        EXPECT_TRUE(same_parts(function(complex_of(pseudo_zero, other)),
                               function(complex_of(real_zero ? zero : nan, other))))
            << name << " of a real part " << (negative ? "-" : "+") << "pseudo-zero";
        EXPECT_TRUE(same_parts(function(complex_of(other, pseudo_zero)),
                               function(complex_of(other, imaginary_zero ? zero : nan))))
            << name << " of an imaginary part " << (negative ? "-" : "+") << "pseudo-zero";
      }
    }
  }
  // Each of the four parts of a power in turn.
  const long double pseudo_zero = fp::from_fields(0x3000, 0);
  const long double others[] = {0.5L, -3.0L, 1.5L};
  for (int place = 0; place < 4; ++place) {
    long double with_pseudo[4], with_nan[4];
    for (int i = 0, j = 0; i < 4; ++i) {
      with_pseudo[i] = i == place ? pseudo_zero : others[j];
      with_nan[i] = i == place ? nan : others[j];
      j += i != place;
    }
    EXPECT_TRUE(same_parts(
        cpowl(complex_of(with_pseudo[0], with_pseudo[1]),
              complex_of(with_pseudo[2], with_pseudo[3])),
        cpowl(complex_of(with_nan[0], with_nan[1]), complex_of(with_nan[2], with_nan[3]))))
        << "cpowl with a pseudo-zero part " << place;
  }
}

}  // namespace
}  // namespace vorn::test
