/*
 * Checks single facts about the exact quad functions that need a fixed argument or global state:
 * class numbers, NaN payloads and error reporting. Tests that look at errno clear it first, since
 * a successful call need not reset it.
 */
#include <gtest/gtest.h>
#include <vorn/errors.h>
#include <vorn/quad.h>

#include <cerrno>
#include <cmath>
#include <utility>

#include "quad/support.h"
#include "support/value.h"

namespace vorn::test {
namespace {

Quad quad_of(const char* text) { return Value::parse(text, kind_of<Quad>).as<Quad>(); }

TEST(QuadExact, ClassesAreThoseOfTheSystem) {
  // The expected numbers are the system's own macros, so callers can compare the result with them
  // directly.
  const std::pair<const char*, int> classes[] = {{"snan", FP_NAN},
                                                 {"-inf", FP_INFINITE},
                                                 {"-0", FP_ZERO},
                                                 {"tiny", FP_SUBNORMAL},
                                                 {"min", FP_NORMAL}};
  for (const auto& [text, expected] : classes) EXPECT_EQ(__fpclassifyq(quad_of(text)), expected);
}

TEST(QuadExact, TagsFillTheLowWordOfTheDefaultNan) {
  const std::pair<const char*, uint64_t> tags[] = {
      {nullptr, 0}, {"31", 31}, {"0xffffffffffffffff", ~uint64_t{0}}, {"12x", 0}};
  // 0xffff8 shifted by 108 sets the sign, all exponent bits and the quiet bit. The bits are
  // compared because a NaN equals nothing, itself included.
  for (const auto& [tag, payload] : tags)
    EXPECT_TRUE(fp::bits(__nanq(tag)) == (uint128_t{0xffff8} << 108 | payload));
}

TEST(QuadExact, ErrorEntryReachesTheReporter) {
  Quad x = -1, result = 5;
  errno = 0;
  __libm128_error_support(&x, &x, &result, 309);
  EXPECT_EQ(errno, EDOM);
  EXPECT_TRUE(result == 5);
}

// It reports as nexttowardl, where __nextafterq would set errno in every mode.
TEST(QuadExact, LongNexttowardIsSilentBelowModeTwo) {
  // The mode is global, so it is put back before the check and later tests find it unchanged.
  const int mode = std::exchange(_LIB_VERSIONVORN, 1);
  errno = 0;
  __libm128_nexttoward128l(quad_of("max"), quad_of("inf"));
  _LIB_VERSIONVORN = mode;
  EXPECT_EQ(errno, 0);
}

}  // namespace
}  // namespace vorn::test
