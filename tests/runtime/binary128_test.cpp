#include <gtest/gtest.h>

#include "kolrt.h"
#include "support/value.h"

namespace vorn::test {
namespace {

Value rounded(const Real& x) { return Value::rounded(x, kind_of<Quad>); }

TEST(Runtime, ArithmeticRoundsOnceAndMayOverwriteAnOperand) {
  const Quad a = rounded(pi()).as<Quad>();
  const Quad b = rounded(Real(-1) / 3).as<Quad>();
  const struct {
    decltype(__addq)* operation;
    Real exact;
  } rows[] = {
      {__addq, Real(a) + b}, {__subq, Real(a) - b}, {__mulq, Real(a) * b}, {__divq, Real(a) / b}};
  for (const auto& [operation, exact] : rows) {
    Quad x = a;
    operation(&x, &x, &b);
    EXPECT_EQ(Value::of(x), rounded(exact));
  }

  Quad x = 0;
  __negq(&x, &x);
  EXPECT_TRUE(fp::sign_bit(x));
  __ltoq(&x, 0x1p-16445L);
  EXPECT_EQ(Real(x), scaled(1, -16445));
  EXPECT_EQ(__qtol(&a), static_cast<long double>(pi()));
}

TEST(Runtime, Comparisons) {
  const auto answers = [](Quad a, Quad b) {
    std::string text;
    for (const auto compare : {__eqq, __neq, __ltq, __leq, __gtq, __geq})
      text += compare(&a, &b) ? '1' : '0';
    return text;
  };
  EXPECT_EQ(answers(1, 2), "011100");
  EXPECT_EQ(answers(2, 1), "010011");
  EXPECT_EQ(answers(-0.0, 0), "100101");
  EXPECT_EQ(answers(__builtin_nan(""), 0), "010000");
}

}  // namespace
}  // namespace vorn::test
