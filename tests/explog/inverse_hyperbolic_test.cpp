#include <gtest/gtest.h>

#include "support/machine.h"
#include "support/registry.h"

namespace vorn::test {
namespace {

// Under rounding to nearest f(-x) is -f(x) to the bit: each form works on |x| and gives the result
// its sign, or takes the difference of two logarithms.
template <class T>
void expect_odd(const std::string& name, std::initializer_list<Range> ranges) {
  const ScopedModes modes({});
  for (const Form& form : function_named(name).forms()) {
    const auto f = reinterpret_cast<T (*)(T)>(form.address);
    Random random(form.name);
    for (const Range& range : ranges) {
      for (int count = 0; count < 20000; ++count) {
        const T x = range.draw<T>(random);
        const T y = f(x);
        const T z = f(-x);
        ASSERT_EQ(fp::bits(y), fp::bits(-z)) << form.name << '(' << x << ')';
      }
    }
  }
}

TEST(InverseHyperbolic, SineIsOdd) {
  expect_odd<double>("asinh", {uniform(0, 10), binades(0x1p-60, 0x1p40)});
  expect_odd<float>("asinhf", {uniform(0, 10), binades(0x1p-30, 0x1p20)});
  expect_odd<long double>("asinhl", {uniform(0, 10), binades(0x1p-80, 0x1p40)});
}

TEST(InverseHyperbolic, TangentIsOdd) {
  expect_odd<double>("atanh", {uniform(0, 1), binades(0x1p-60, 1)});
  expect_odd<float>("atanhf", {uniform(0, 1), binades(0x1p-30, 1)});
  expect_odd<long double>("atanhl", {uniform(0, 1), binades(0x1p-80, 1)});
}

}  // namespace
}  // namespace vorn::test
