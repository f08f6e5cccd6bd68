#include <gtest/gtest.h>

#include "fp/registers.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

// MXCSR alone, since the other unit would show a flag that SSE has lost.
template <class T>
void expect_earlier_invalid_kept(const std::string& name) {
  const auto function = reinterpret_cast<long (*)(T)>(symbol(name));
  const uint32_t caller = fp::mxcsr::read();
  for (const Rounding direction : all_directions) {
    const uint32_t modes = (caller & ~fp::mxcsr::rounding_field & ~fp::flag::all) |
                           static_cast<uint32_t>(direction) << fp::mxcsr::rounding_shift;
    fp::mxcsr::write(modes | fp::flag::invalid);
    const long result = function(T{2.5});
    const uint32_t after = fp::mxcsr::read();
    fp::mxcsr::write(caller);
    EXPECT_EQ(after & ~fp::flag::all, modes) << name << " " << name_of(direction);
    EXPECT_NE(after & fp::flag::invalid, 0u) << name << " " << name_of(direction);
    EXPECT_TRUE(result == 2 || result == 3) << name;
  }
}

// A conversion that fits raises no invalid flag of its own, and lowers none that was raised before.
TEST(Conversion, KeepsAnInvalidFlagRaisedBeforeTheCall) {
  for (const std::string function : {"lrint", "llrint", "lround", "llround"}) {
    for (const std::string prefix : {"__libm_", "__bwr_"}) {
      const std::string suffix = prefix == "__bwr_" ? "" : "_ex";
      expect_earlier_invalid_kept<double>(prefix + function + suffix);
      expect_earlier_invalid_kept<float>(prefix + function + "f" + suffix);
    }
    expect_earlier_invalid_kept<double>("__libm_" + function + "_e7");
    expect_earlier_invalid_kept<float>("__libm_" + function + "f_e7");
  }
}

}  // namespace
}  // namespace vorn::test
