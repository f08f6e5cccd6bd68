#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "support/accuracy.h"
#include "support/machine.h"
#include "support/registry.h"

namespace vorn::test {
namespace {

using Kernel = long double (*)(long double);

struct KernelCase {
  const char* name;
  int (*reference)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
  double logarithmic = 0;  // below this, Y has the error of a logarithm of doubles
};

// The 80-bit kernels give their callers, which pass doubles, more than 60 bits: relative to the
// value below 36, relative to the amplitude beyond, where they are a sum of oscillating terms.
TEST(Bessel, KernelsCarryMoreThanDoubles) {
  const KernelCase kernels[] = {{"__j0l", mpfr_j0},          {"__j1l", mpfr_j1},
                                {"__y0l", mpfr_y0, 0.6},     {"__y1l", mpfr_y1, 1.77},
                                {"__bwr_y0l", mpfr_y0, 0.6}, {"__bwr_y1l", mpfr_y1, 1.77}};
  Random random("kernels");
  for (const auto& [name, reference, logarithmic] : kernels) {
    const auto kernel = reinterpret_cast<Kernel>(symbol(name));
    for (int i = 0; i < 2000; ++i) {
      const double x =
          i % 2 ? uniform(0, 60).draw<double>(random) : binades(0x1p-30, 60).draw<double>(random);
      const Real exact = compute(reference, Real(x));
      const Real size = x > 36 ? compute(mpfr_sqrt, 2 / (pi() * Real(x))) : abs(exact);
      const Real error = abs(Real(kernel(x)) - exact) / size;
      EXPECT_LT(static_cast<double>(error), x < logarithmic ? 0x1p-51 : 0x1p-60)
          << name << " " << x;
    }
  }
}

// Below the doubles, the logarithm of the reproducible kernels takes the power of two apart.
TEST(Bessel, ReproducibleKernelsReachBelowTheDoubles) {
  for (const auto& [name, reference, logarithmic] :
       {KernelCase{"__bwr_y0l", mpfr_y0, 0.6}, KernelCase{"__bwr_y1l", mpfr_y1, 1.77}}) {
    const auto kernel = reinterpret_cast<Kernel>(symbol(name));
    for (const long double x : {1e-400L, 0x1p-16000L, 0x1p-1030L}) {
      const Real exact = compute(reference, Real(x));
      EXPECT_LT(static_cast<double>(abs(Real(kernel(x)) - exact) / abs(exact)), 0x1p-50)
          << name << " " << static_cast<double>(x);
    }
  }
}

// The kernels test nothing, but what is not a positive number must still come back, with the
// answer that the logarithm gives it: the power of two that tiny arguments split off is no use to
// zero, a negative value, -inf or an unnormal.
TEST(Bessel, KernelsReturnOnWhatIsNotPositive) {
  const long double zero = 0;
  const long double inputs[] = {
      zero,
      -zero,
      -1.0L,
      -0x1p-16400L,
      -fp::infinity<long double>,
      fp::from_bits<long double>(uint128_t{0x8000} << 64 | 0x8000'0000'0000'0001),
      fp::from_bits<long double>(uint128_t{0x4005} << 64 | 0x7fff'ffff'ffff'ffff)};
  for (const char* name : {"__y0l", "__y1l", "__bwr_y0l", "__bwr_y1l"}) {
    const auto kernel = reinterpret_cast<Kernel>(symbol(name));
    EXPECT_EXIT(
        {
          alarm(10);
          for (const long double x : inputs) kernel(x);
          std::_Exit(0);
        },
        testing::ExitedWithCode(0), "")
        << name;
    // The logarithm is that of x rounded to double: of a zero it is -inf, which Y0 keeps; of
    // anything else here a NaN.
    const bool y0 = std::string(name).ends_with("y0l");
    for (const long double x : inputs) {
      const long double y = kernel(x);
      if (static_cast<double>(x) != 0) {
        EXPECT_TRUE(y != y) << name << " " << static_cast<double>(x);
      } else if (y0) {
        EXPECT_EQ(y, -fp::infinity<long double>) << name;
      }
    }
  }
}

// Where the work is done in round-to-nearest, each unit gets back its own direction.
TEST(Bessel, UnitsMayRoundInDifferentDirections) {
  const std::pair<const char*, std::vector<double>> calls[] = {
      {"y0", {2.5}},     {"jn", {3, 2.5}},  {"jn", {300, 200}}, {"yn", {3, 2.5}},
      {"jnf", {3, 2.5}}, {"ynf", {3, 2.5}}, {"y1", {2.5}},      {"j0", {2.5}}};
  for (const auto& [name, arguments] : calls) {
    const Function& function = function_named(name);
    Values inputs;
    for (size_t i = 0; i < arguments.size(); ++i)
      inputs.push_back(Value::rounded(arguments[i], function.signature.inputs[i]));
    const Real exact = function.reference(reals_of(inputs))[0];
    for (const Rounding sse : all_directions) {
      for (const Rounding x87 : all_directions) {
        const Outcome outcome = call(symbol(name), function.signature, inputs, {sse, x87});
        EXPECT_TRUE(outcome.modes_intact) << name;
        EXPECT_LT(ulp_error(outcome.outputs[0], exact), 1.01) << name;
      }
    }
  }
}

}  // namespace
}  // namespace vorn::test
