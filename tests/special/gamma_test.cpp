/*
 * Checks two things about the gamma functions that accuracy at random arguments does not show:
 * that the lgamma forms leave the global signgam alone, and that results stay within the directed
 * bound, with the rounding modes intact, for every pairing of SSE and x87 directions.
 */
#include <gtest/gtest.h>

#include "support/accuracy.h"
#include "support/machine.h"
#include "support/registry.h"

namespace vorn::test {
namespace {

TEST(Gamma, SigngamIsNeverWritten) {
  int& signgam = *static_cast<int*>(symbol("signgam"));
  // Neither 1 nor -1, the signs that lgamma could store, so a write of either shows. Gamma(-0.5)
  // is negative.
  signgam = 7;
  for (const char* name : {"lgamma", "lgammaf", "lgammal"}) {
    const Function& function = function_named(name);
    for (const Form& form : function.forms())
      call(form.address, function.signature, {Value::rounded(-0.5, function.signature.inputs[0])});
  }
  EXPECT_EQ(signgam, 7);
}

// The reflection must find the nearest integer, and each unit keep its own direction.
TEST(Gamma, UnitsMayRoundInDifferentDirections) {
  for (const char* name : {"lgamma", "lgammaf", "lgammal", "tgamma", "tgammaf", "tgammal"}) {
    const Function& function = function_named(name);
    // -17.01 and -17.99 lie near opposite ends of one unit interval: rounding down misses the
    // nearest integer of the first, rounding towards zero that of the second.
    for (const double x : {-17.01, -17.99, -4.01}) {
      const Values inputs = {Value::rounded(x, function.signature.inputs[0])};
      const Real exact = function.reference(reals_of(inputs))[0];
      for (const Rounding sse : all_directions) {
        for (const Rounding x87 : all_directions) {
          const Outcome outcome = call(symbol(name), function.signature, inputs, {sse, x87});
          EXPECT_TRUE(outcome.modes_intact) << name << " " << x;
          EXPECT_LT(ulp_error(outcome.outputs[0], exact), function.directed_bound)
              << name << " " << x;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vorn::test
