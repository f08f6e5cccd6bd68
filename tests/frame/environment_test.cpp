/*
 * Checks the floating-point environment functions by reading the control and status words of both
 * x86 units, SSE and x87, directly. Setters are expected to reach both units, the direction is
 * read back from SSE, and a flag counts if either unit holds it. Each test gets a new fixture
 * whose modes member sets the starting state, so a test may leave directions, flags and masks
 * changed.
 */
#include <gtest/gtest.h>
#include <vorn.h>

#include <csignal>
#include <cstring>

#include "fp/fp.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

namespace flag = fp::flag;
namespace mxcsr = fp::mxcsr;
namespace x87 = fp::x87;

class Environment : public testing::Test {
 protected:
  ScopedModes modes{{}};
};

uint32_t sse_flags() { return mxcsr::read() & flag::all; }
uint32_t x87_flags() { return x87::status() & flag::all; }

TEST_F(Environment, DirectionIsSetInBothUnitsAndReadFromSse) {
  for (const auto& [direction, number] :
       {std::pair{FE_TOWARDZERO, 0}, {FE_TONEAREST, 1}, {FE_DOWNWARD, 3}, {FE_UPWARD, 2}}) {
    EXPECT_EQ(fesetround(direction), 0);
    EXPECT_EQ(x87::control() & 0xc00, direction);
    // The direction field sits at bits 10 and 11 of the x87 control word and at bits 13 and 14 of
    // MXCSR, so FE_DOWNWARD, 0x400, becomes 0x2000.
    EXPECT_EQ(mxcsr::read() & 0x6000, direction << 3);
    EXPECT_EQ(__libm_flt_rounds(), number);
  }
  EXPECT_EQ(fesetround(1), 1);
  EXPECT_EQ(fesetround(0x1000), 1);
  // Puts x87 back to nearest while SSE keeps the loop's last direction, upward. The next answer
  // thus shows both which unit is read and that the two refused calls changed nothing.
  x87::set_control(0x37f);
  EXPECT_EQ(fegetround(), FE_UPWARD);
}

TEST_F(Environment, RaisingIsSseArithmetic) {
  // Overflow, 8, and underflow, 0x10, bring inexact, 0x20, with them because real operations raise
  // them. 0x40 is no exception flag and raises nothing.
  for (const auto& [asked, raised] :
       {std::pair{1, 1}, {2, 2}, {4, 4}, {8, 0x28}, {0x10, 0x30}, {0x20, 0x20}, {0x40, 0}}) {
    feclearexcept(-1);
    feraiseexcept(asked);
    EXPECT_EQ(sse_flags(), raised);
    EXPECT_EQ(x87_flags(), 0);
  }
}

TEST_F(Environment, FlagsOfEitherUnitCount) {
  fp::raise_overflow<long double>();
  fp::raise_invalid();
  fexcept_t saved = 0;
  fegetexceptflag(&saved, FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
  EXPECT_EQ(saved, FE_OVERFLOW | FE_INVALID);
  feclearexcept(FE_OVERFLOW | FE_INVALID);
  EXPECT_EQ(fetestexcept(-1), FE_INEXACT);
  // Saved holds overflow but not inexact, so within this mask overflow is set and the inexact left
  // by the x87 overflow is cleared. Invalid is outside the mask and stays clear.
  fesetexceptflag(&saved, FE_OVERFLOW | FE_INEXACT);
  EXPECT_EQ(sse_flags(), FE_OVERFLOW);
  EXPECT_EQ(x87_flags(), FE_OVERFLOW);
  EXPECT_TRUE(modes.intact());
}

TEST_F(Environment, HoldAndUpdateMergeFlags) {
  fp::raise_divide_by_zero<long double>();
  fesetround(FE_DOWNWARD);
  fenv_t held;
  std::memset(&held, 0x55, sizeof held);
  feholdexcept(&held);
  EXPECT_EQ(reinterpret_cast<char*>(&held)[8], 0x55);
  EXPECT_EQ(fetestexcept(-1), 0);

  fesetround(FE_UPWARD);
  fp::raise_overflow<long double>();
  // The held state returns first, with divide-by-zero in x87 and direction downward. The overflow
  // and inexact pending in x87 are then raised again on top of it, this time in SSE.
  feupdateenv(&held);
  EXPECT_EQ(x87_flags(), FE_DIVBYZERO);
  EXPECT_EQ(sse_flags(), FE_OVERFLOW | FE_INEXACT);
  EXPECT_EQ(x87::rounding(), Rounding::downward);
  EXPECT_EQ(mxcsr::rounding(), Rounding::downward);
}

TEST_F(Environment, NamedEnvironments) {
  x87::set_control(0x47f);
  EXPECT_EQ(fesetenv(reinterpret_cast<const fenv_t*>(-3)), 0);
  EXPECT_EQ(mxcsr::read(), 0x9fc0);
  // Only the direction bits of 0x47f are gone: the precision field stays 0 and does not return to
  // that of 0x37f.
  EXPECT_EQ(x87::control(), 0x7f);

  fesetround(FE_UPWARD);
  feraiseexcept(FE_INVALID);
  EXPECT_NE(fesetenv(FE_NOMASK_ENV), 0);
  EXPECT_NE(feupdateenv(FE_NOMASK_ENV), 0);
  // The refused calls leave all as it was: 0x9fc0 with upward, 0x4000, and invalid, 1.
  EXPECT_EQ(mxcsr::read(), 0xdfc1);
  EXPECT_EQ(fesetenv(FE_DFL_ENV), 0);
  EXPECT_EQ(mxcsr::read(), 0x9fc0);
}

// Each operation under each of its names.
TEST_F(Environment, EveryNameDoesTheSame) {
  const struct {
    int (*get)(fenv_t*);
    int (*set)(const fenv_t*);
    int (*get_round)();
    int (*set_round)(int);
    int (*raise)(int);
    int (*test)(int);
  } names[] = {{fegetenv, fesetenv, fegetround, fesetround, feraiseexcept, fetestexcept},
               {__libm_fegetenv, __libm_fesetenv, __libm_fegetround, __libm_fesetround,
                __libm_feraiseexcept, __libm_fetestexcept},
               {__libm_fegetenv_ex, __libm_fesetenv_ex, __libm_fegetround_ex, __libm_fesetround_ex,
                __libm_feraiseexcept_ex, __libm_fetestexcept_ex}};
  for (const auto& [get, set, get_round, set_round, raise, test] : names) {
    feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(set_round(FE_DOWNWARD), 0);
    EXPECT_EQ(get_round(), FE_DOWNWARD);
    EXPECT_EQ(mxcsr::read() & 0x6000, FE_DOWNWARD << 3);
    EXPECT_EQ(raise(FE_INVALID), 0);
    EXPECT_EQ(test(FE_INVALID | FE_DIVBYZERO), FE_INVALID);

    fenv_t saved;
    EXPECT_EQ(get(&saved), 0);
    fesetround(FE_UPWARD);
    feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(set(&saved), 0);
    EXPECT_EQ(get_round(), FE_DOWNWARD);
    EXPECT_EQ(x87::control() & 0xc00, FE_DOWNWARD);
    EXPECT_EQ(test(FE_ALL_EXCEPT), FE_INVALID);
  }
}

TEST_F(Environment, EnabledExceptionsTrap) {
  fp::raise_divide_by_zero<long double>();
  EXPECT_EQ(feenableexcept(0), 0);
  EXPECT_EQ(x87_flags(), FE_DIVBYZERO);
  EXPECT_EQ(feenableexcept(FE_DIVBYZERO), 0);
  // Enabling an exception clears the x87 flags first; a flag still set when its mask opens would
  // trap at the next waiting x87 instruction.
  EXPECT_EQ(x87_flags(), 0);
  EXPECT_EQ(x87::control(), 0x37b);
  EXPECT_EQ(fegetexcept(), FE_DIVBYZERO);
  EXPECT_EXIT(feraiseexcept(FE_DIVBYZERO), testing::KilledBySignal(SIGFPE), "");
  EXPECT_EQ(fedisableexcept(-1), FE_DIVBYZERO);
  EXPECT_TRUE(modes.intact());
}

}  // namespace
}  // namespace vorn::test
