// The reproducible fused multiply-adds do not see denormals-are-zero in their integer method.
#include <gtest/gtest.h>

#include "exact/formats.h"
#include "suites.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

// Calls the __bwr_ form twice for each input and direction, with denormals_are_zero off and on. x
// and z lie around the subnormals and y is at most 4 in size, so an operand taken as zero would
// show in the sum.
template <class T>
void check_independent_of_denormals_are_zero(const std::string& name) {
  const Function& function = function_named(name_in<T>("fma"));
  void* const reproducible = symbol("__bwr_" + name_in<T>("fma"));
  const Range tiny = subnormals_and_beyond<T>();
  const Region region = {tiny, uniform(-4, 4), tiny};
  Random random(name);
  for (int count = with_effort(2000); count > 0; --count) {
    const Values inputs = region.draw(random, function.signature.inputs);
    for (const Rounding direction : all_directions) {
      const Outcome plain = call(reproducible, function.signature, inputs, {.sse = direction});
      const Outcome flushed = call(reproducible, function.signature, inputs,
                                   {.sse = direction, .denormals_are_zero = true});
      ASSERT_EQ(plain.outputs, flushed.outputs) << name_of(direction) << " " << to_string(inputs);
      // The processor raises no denormal flag for an operand it takes as zero, so that flag is
      // masked out on both sides; the others must agree.
      ASSERT_EQ(plain.flags & ~fp::flag::denormal, flushed.flags & ~fp::flag::denormal)
          << name_of(direction) << " " << to_string(inputs);
    }
  }
}

TEST(Fma, ReproducibleFormsIgnoreDenormalsAreZero) {
  // The string goes to Random alone; the row and the symbol take their suffix from T.
  check_independent_of_denormals_are_zero<double>("fma");
  check_independent_of_denormals_are_zero<float>("fmaf");
}

}  // namespace
}  // namespace vorn::test
