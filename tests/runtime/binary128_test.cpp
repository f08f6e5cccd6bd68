/*
 * Checks binary128 arithmetic, negation, conversion to and from 80-bit long double, and comparison
 * by calling the runtime's functions directly through pointers. Expected values come from wider
 * Real arithmetic or from literal bit patterns.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>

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
    // The result lands on the first operand, so an operation that wrote x before it had finished
    // reading it would fail here.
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

// An 80-bit value from its sign-and-exponent word and its significand.
long double extended(uint16_t sign_and_exponent, uint64_t significand) {
  long double x = 0;
  __builtin_memcpy(&x, &significand, 8);
  __builtin_memcpy(reinterpret_cast<char*>(&x) + 8, &sign_and_exponent, 2);
  return x;
}

TEST(Runtime, WideningReadsOddEncodingsAsTheX87Does) {
  Quad x = 0;
  // A zero exponent field scales like a field of 1, so the set integer bit counts as 2^-16382 and
  // the lowest bit as 2^-16445.
  __ltoq(&x, extended(0x0000, 0x8000'0000'0000'0001));  // a pseudo-denormal
  EXPECT_EQ(Real(x), scaled(1, -16382) + scaled(1, -16445));
  __ltoq(&x, extended(0x8000, 0xc000'0000'0000'0000));
  EXPECT_EQ(Real(x), -(scaled(1, -16382) + scaled(1, -16383)));
  for (const uint16_t word : {0x3fff, 0x7fff}) {  // an unnormal and a pseudo-infinity
    // Exception flags are sticky: without this, the second word could pass on the flag the first
    // one raised.
    std::feclearexcept(FE_ALL_EXCEPT);
    __ltoq(&x, extended(word, 0x4000'0000'0000'0000));
    EXPECT_TRUE(fp::is_nan(x)) << word;
    EXPECT_TRUE(std::fetestexcept(FE_INVALID)) << word;
  }
  std::feclearexcept(FE_ALL_EXCEPT);
  __ltoq(&x, extended(0x3fff, 0x8000'0000'0000'0001));
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
  EXPECT_EQ(Real(x), 1 + scaled(1, -63));
}

TEST(Runtime, Comparisons) {
  const auto answers = [](Quad a, Quad b) {
    std::string text;
    // Digits follow this list, so 1 against 2 gives 011100: unequal, less, less or equal.
    for (const auto compare : {__eqq, __neq, __ltq, __leq, __gtq, __geq})
      text += compare(&a, &b) ? '1' : '0';
    return text;
  };
  EXPECT_EQ(answers(1, 2), "011100");
  EXPECT_EQ(answers(2, 1), "010011");
  EXPECT_EQ(answers(-0.0, 0), "100101");
  // A NaN is unordered, so only __neq answers true.
  EXPECT_EQ(answers(__builtin_nan(""), 0), "010000");
}

}  // namespace
}  // namespace vorn::test
