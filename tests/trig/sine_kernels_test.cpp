/*
 * Tests the kernels beneath the sine and cosine functions: those that add octants to the angle,
 * those that return a result as a high and a low part, and the reductions for arguments scaled by
 * ln 2 or ln 10. Unit gives the exact waves of an argument in radians or in such a scaled unit,
 * arguments supplies samples, and WorstError keeps the largest relative error until a test
 * compares its logarithm with a bound. The remaining tests check the scaling of tiny sines, the
 * agreement of the long double functions with their kernels, and that the modes survive arbitrary
 * input.
 */
#include <gtest/gtest.h>
#include <vorn/trig.h>

#include <algorithm>

#include "support/machine.h"
#include "support/sampling.h"
#include "trig/kernels/kernels.h"

namespace vorn::test {
namespace {

struct Waves {
  Real sine;
  Real cosine;
};

// A unit of angle, with bits enough to reduce any long double.
class Unit {
 public:
  // The logarithm of the base, or the radian if there is none.
  explicit Unit(unsigned long base = 0) {
    mpfr_init2(radians_, precision);
    mpfr_set_ui(radians_, 1, MPFR_RNDN);
    if (base != 0) mpfr_log_ui(radians_, base, MPFR_RNDN);
  }
  ~Unit() { mpfr_clear(radians_); }
  // The object owns the memory of radians_, so a copied handle would be cleared twice.
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;

  // Rounded to the precision of Real. That suffices to place arguments and to bound remainders,
  // while `at` uses the full radians_ because huge arguments need its further bits.
  Real radians() const { return compute(mpfr_set, mpfr_srcptr{radians_}); }

  // At x units and so many octants.
  Waves at(const Real& x, int octants = 0) const {
    mpfr_t angle;
    // The bits of x before the binary point are added to the precision, so the part of the angle
    // that remains after whole turns keeps about as many bits as a Real: an x near 2^100 adds some
    // 100 bits. Zero has no exponent to ask for, and a negative exponent adds nothing.
    mpfr_init2(angle, Real::precision + (x.is_zero() ? 0 : std::max(x.exponent(), 0L)));
    mpfr_mul(angle, radians_, x.get(), MPFR_RNDN);
    // Whole turns are dropped first, which keeps extreme counts harmless: INT32_MAX leaves 7
    // octants and INT32_MIN none.
    mpfr_add(angle, angle, (pi() / 4 * (octants % 8)).get(), MPFR_RNDN);
    Waves waves;
    mpfr_sin_cos(waves.sine.get(), waves.cosine.get(), angle, MPFR_RNDN);
    mpfr_clear(angle);
    return waves;
  }

 private:
  // A long double is below 2^16384, so its product with a constant of 17000 bits still has an
  // absolute error of only about 2^-600.
  static constexpr mpfr_prec_t precision = 17000;
  mpfr_t radians_;
};

template <class T>
Real sum(const fp::Pair<T>& x) {
  // The high part becomes a Real before the addition; in T the sum would round the low part away.
  return Real(x.hi) + x.lo;
}

// The chosen arguments come first, followed by a thousand from each of five ranges.
template <class T>
std::vector<T> arguments(std::vector<T> chosen = {}) {
  Random random;
  for (const Range& range :
       {uniform(-10, 10), signed_binades(0x1p-22, 1), signed_binades(1, 0x1p70),
        signed_binades(0x1p-260, 0x1p-19), all_finite()})
    for (int i = 0; i < 1000; ++i) chosen.push_back(range.draw<T>(random));
  return chosen;
}

// The same, and those nearest to some zeros of the two waves.
template <class T>
std::vector<T> arguments(const Unit& unit) {
  std::vector<T> near_zeros;
  // The step is 1 up to n = 15 and then about a sixteenth of n, so a few hundred values reach
  // 2^45.
  for (long n = 1; n < 1L << 45; n += n / 16 + 1)
    near_zeros.push_back(
        Value::rounded(pi() / 2 * n / unit.radians(), kind_of<T>).template as<T>());
  return arguments<T>(near_zeros);
}

// Errors are relative to the exact value, or to `floor` if that is larger.
class WorstError {
 public:
  // A floor suits kernels whose error is absolute near a zero of the wave: with 0.25, an exact
  // value of 0.01 has its error divided by 0.25. With a floor of 0 the error is purely relative.
  explicit WorstError(double floor = 0) : floor_(floor) {}

  void add(const Real& x, const Waves& computed, const Waves& exact) {
    add(x, computed.sine, exact.sine);
    add(x, computed.cosine, exact.cosine);
  }

  void expect_below(double log2_bound) const {
    EXPECT_LT(double(compute(mpfr_log2, error_)), log2_bound)
        << std::hexfloat << (long double)argument_;
  }

 private:
  void add(const Real& x, const Real& computed, const Real& exact) {
    const Real error = abs(computed - exact) / std::max(abs(exact), floor_);
    // Once the stored error is NaN, nothing replaces it, and expect_below then fails because no
    // comparison with NaN holds.
    if (error <= error_ || error_.is_nan()) return;
    error_ = error;
    argument_ = x;
  }

  Real floor_;
  Real error_;
  Real argument_;
};

constexpr Rounding directions[] = {Rounding::nearest, Rounding::downward, Rounding::upward,
                                   Rounding::toward_zero};

// Checks a kernel that gives the sine and cosine of x plus `offset` octants. Arguments from 2^29
// up have their own worst error and bound, so a looser bound there does not hide a loss among the
// smaller ones. The bounds are base-2 logarithms.
template <class T>
void check_phase(void (*kernel)(T*, T*, int, T), double floor, double log2_bound, double huge_bound,
                 std::vector<T> chosen) {
  const Unit radian;
  WorstError moderate(floor), huge(floor);
  const auto check = [&](T x, int offset) {
    T sine, cosine;
    kernel(&sine, &cosine, offset, x);
    (fp::magnitude_below<0x1p29>(x) ? moderate : huge).add(x, {sine, cosine}, radian.at(x, offset));
  };
  // The chosen arguments meet both signs and offsets that are negative or at the ends of int,
  // where careless arithmetic on the count would overflow.
  for (const T x : chosen)
    for (const int offset : {0, -1, -3, 2, INT32_MIN, INT32_MAX})
      check(x, offset), check(-x, offset);
  Random random;
  for (const T x : arguments<T>()) check(x, static_cast<int>(random.between(-9, 9)));
  moderate.expect_below(log2_bound);
  huge.expect_below(huge_bound);
}

// The remainder of a huge argument can exceed the octant for which the polynomials were fitted.
TEST(SineKernels, PhaseForFloat) {
  // This kernel works in double as well, so T is double and the list may go far beyond the range
  // of a float.
  check_phase(__libm_sincos_k32, 0x1p-10, -41.4, -35.5,
              {0, 1.5625, 0x1.90001p0, 0x1p17, 0x1p29, 0x1.d1bc73651174bp753});
}

TEST(SineKernels, PhaseInDouble) {
  check_phase(__libm_sincos_pi4, 0.25, -51.5, -51.4,
              {0, 0x1.921fb54442d18p-1, 0x1p29, 0x1.fffffffffffffp29, 0x1.d1bc73651174bp753,
               0x1p946, fp::max_finite<double>});
}

TEST(SineKernels, PhaseInLongDouble) {
  check_phase(__libm_sincos_pi4l, 0.25, -62.7, -62.4,
              {0, 0x1.921fb54442d1846ap-1L, 0x1p30L, 0x1.cbd9444bb8f6ab1ep776L,
               fp::max_finite<long double>});
}

using DoubleKernel = double(libm_k64_pair*, libm_k64_pair*, double);

// Gives the kernel for radians the type of the other two, with a factor of 1 since no scaling is
// taken from it.
double sincos_k64(libm_k64_pair* sine, libm_k64_pair* cosine, double x) {
  __libm_sincos_k64(sine, cosine, x);
  return 1;
}

// The factor belongs to the sine alone; the cosine is used as it comes. Each argument runs in all
// four directions, with one worst error for nearest and another for the three directed ones.
void check_double_pairs(DoubleKernel* kernel, const Unit& unit, double log2_bound,
                        double directed_bound) {
  WorstError nearest, directed;
  for (const double x : arguments<double>(unit)) {
    const Waves exact = unit.at(x);
    for (const Rounding direction : directions) {
      libm_k64_pair sine, cosine;
      // The temporary ScopedModes lives to the end of this statement, so the kernel runs in the
      // given direction and the sums below do not. As a statement of its own it would end before
      // the call.
      const double factor = (ScopedModes({.sse = direction}), kernel(&sine, &cosine, x));
      (direction == Rounding::nearest ? nearest : directed)
          .add(x, {sum(sine) * factor, sum(cosine)}, exact);
    }
  }
  nearest.expect_below(log2_bound);
  directed.expect_below(directed_bound);

  // For infinity both high parts must be NaN, but the low parts zero and the factor 1.
  libm_k64_pair sine, cosine;
  EXPECT_EQ(kernel(&sine, &cosine, fp::infinity<double>), 1);
  EXPECT_TRUE(fp::is_nan(sine.hi) && fp::is_nan(cosine.hi) && sine.lo == 0 && cosine.lo == 0);
}

// The worst case of the first is beside 29 pi, where the three pieces of pi/32 barely do.
TEST(SineKernels, DoublePairs) {
  // All of these bounds lie below 2^-53, the relative error of rounding to one double, so the low
  // parts must carry real information.
  check_double_pairs(sincos_k64, Unit(), -56.5, -54.7);
  check_double_pairs(__libm_sincosln2_k64, Unit(2), -58.5, -57.5);
  check_double_pairs(__libm_sincosln10_k64, Unit(10), -58.5, -57.5);
}

using ExtendedKernel = long double(libm_k80_pair*, long double);

// Each of these kernels gives one wave and its own factor, so the factor is applied to cosines as
// well.
Real value_of(ExtendedKernel* kernel, long double x) {
  libm_k80_pair out;
  const long double factor = kernel(&out, x);
  return sum(out) * factor;
}

void check_extended_pairs(ExtendedKernel* sine, ExtendedKernel* cosine, const Unit& unit,
                          double log2_bound) {
  WorstError worst;
  for (const long double x : arguments<long double>(unit))
    worst.add(x, {value_of(sine, x), value_of(cosine, x)}, unit.at(x));
  worst.expect_below(log2_bound);
}

TEST(SineKernels, LongDoublePairs) {
  check_extended_pairs(__libm_sinl_k80, __libm_cosl_k80, Unit(), -73);
  check_extended_pairs(__libm_sinln2l_k80, __libm_cosln2l_k80, Unit(2), -70.8);
  check_extended_pairs(__libm_sinln10l_k80, __libm_cosln10l_k80, Unit(10), -70.2);
}

// Callers that know their argument not to be tiny drop the factor.
TEST(SineKernels, OnlyTinySinesAreScaled) {
  libm_k64_pair sine, cosine;
  // The arguments stand on both sides of each limit: 2^-253 is scaled and 2^-252 is not, and for
  // the long double sine in ln 10 the same holds for 2^-76 and 2^-75. The sine of radians has a
  // factor of 1 even at 2^-76.
  EXPECT_EQ(__libm_sincosln2_k64(&sine, &cosine, 0x1p-253), 0x1p-252);
  EXPECT_EQ(__libm_sincosln2_k64(&sine, &cosine, 0x1p-252), 1);
  libm_k80_pair out;
  EXPECT_EQ(__libm_sinln10l_k80(&out, 0x1p-76L), 0x1p-200L);
  EXPECT_EQ(__libm_sinln10l_k80(&out, 0x1p-75L), 1);
  EXPECT_EQ(__libm_sinl_k80(&out, 0x1p-76L), 1);
}

TEST(SineKernels, AllFormsOfTheLongDoubleFunctionsAgree) {
  for (const long double x : arguments<long double>()) {
    for (const Rounding direction : directions) {
      // These modes last for the whole body, so the sums s.hi + s.lo below round in the same
      // direction as the functions they are compared with.
      const ScopedModes modes({.sse = direction});
      long double sine, cosine;
      sincosl(x, &sine, &cosine);
      ASSERT_TRUE(sine == sinl(x) && cosine == cosl(x)) << std::hexfloat << x;
      // The kernels' factors are ignored below, so tiny arguments are left out of that comparison.
      if (fp::magnitude_below<0x1p-75L>(x)) continue;

      libm_k80_pair s, c;
      __libm_sinl_k80(&s, x);
      __libm_cosl_k80(&c, x);
      ASSERT_TRUE(sine == s.hi + s.lo && cosine == c.hi + c.lo) << std::hexfloat << x;
    }
  }
}

// `reduce` gives the even number of octants that it took away.
template <class T>
void check_reduction(const Unit& unit, double log2_bound, auto reduce) {
  // The remainder stays in the unit of the argument, so it is multiplied by the logarithm to be
  // held against pi/4, with 1% to spare. The reduction is judged by the waves it leads to: those
  // of the remainder plus the octants against those of the whole argument.
  WorstError worst;
  for (const T x : arguments<T>(unit)) {
    if (fp::magnitude_below<0.25>(x)) continue;
    double out[2];
    const int octants = reduce(fp::abs(x), out);
    EXPECT_LT(abs(unit.radians() * out[0]), pi() / 4 * 1.01);
    worst.add(x, unit.at(Real(out[0]) + out[1], octants), unit.at(fp::abs(x)));
  }
  worst.expect_below(log2_bound);
}

TEST(SineKernels, ReductionsOfProducts) {
  // Adapts a reduction that counts quadrants: the arguments change places and the count is doubled
  // to octants.
  const auto quadrants = [](auto reduce) {
    return [=](double y, double* out) { return 2 * reduce(out, y); };
  };
  check_reduction<double>(Unit(2), -77, quadrants(__libm_reduce_pio2ln2));
  check_reduction<double>(Unit(10), -75.5, quadrants(__libm_reduce_pio2ln10));

  const auto octants = [](auto reduce) {
    // An odd count goes up to the next even one, modulo a turn: 3 gives 4, 4 stays, and 7 gives 0.
    return [=](long double y, double* out) { return ((reduce(y, out) & 7) + 1) & 6; };
  };
  check_reduction<long double>(Unit(2), -82, octants(__libm_reduce_pi04ln2l));
  check_reduction<long double>(Unit(10), -70.2, octants(__libm_reduce_pi04ln10l));
}

// Under the sanitizers this shows that no index or shift leaves its range.
TEST(SineKernels, AnyBitPatternLeavesTheModesIntact) {
  Random random;
  for (int i = 0; i < 10000; ++i) {
    const auto x = hostile_value(random, kind_of<double>).as<double>();
    const auto wide = hostile_value(random, kind_of<long double>).as<long double>();
    // Any int can come up as the offset, far beyond the single turn that matters.
    const auto offset = static_cast<int>(random.next());
    const ScopedModes modes({.sse = directions[i % 4], .short_precision = random.coin()});
    libm_k64_pair s, c;
    libm_k80_pair out;
    // The members of the pairs serve here only as places to store results, which are not looked
    // at.
    __libm_sincos_k32(&s.hi, &c.hi, offset, x);
    __libm_sincos_pi4(&s.hi, &c.hi, offset, x);
    __libm_sincos_pi4l(&out.hi, &out.lo, offset, wide);
    for (DoubleKernel* kernel : {sincos_k64, __libm_sincosln2_k64, __libm_sincosln10_k64})
      kernel(&s, &c, x);
    for (ExtendedKernel* kernel : {__libm_sinl_k80, __libm_cosl_k80, __libm_sinln2l_k80,
                                   __libm_cosln2l_k80, __libm_sinln10l_k80, __libm_cosln10l_k80})
      kernel(&out, wide);
    ASSERT_TRUE(modes.intact());
  }
}

}  // namespace
}  // namespace vorn::test
