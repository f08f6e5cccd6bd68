/*
 * Checks the classification macros' functions, the quiet comparisons and the helpers of the
 * complex functions, each looked up by its symbol name and called through a signature. Rows of
 * text arguments and expected answers pass through expect_class or expect down to expect_forms,
 * which parses the arguments in the signature's format and makes the call. Beside the int answer,
 * each call must raise no flag except denormal, which a subnormal operand may set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/machine.h"

namespace vorn::test {
namespace {

struct Suffix {
  const char* letter;
  Signature unary;
  Signature binary;
};

template <class T>
Suffix suffix(const char* letter) {
  return {letter, signature<int(T)>(), signature<int(T, T)>()};
}

// expect_class tells the formats apart by the addresses of these three objects. A copy passed in
// their place would match no row, and the names without a suffix would silently go untested.
const Suffix in_float = suffix<float>("f");
const Suffix in_double = suffix<double>("d");
const Suffix in_extended = suffix<long double>("l");

// Under each of the names, with no flag but denormal.
void expect_forms(const std::vector<std::string>& forms, const Signature& signature,
                  const std::vector<std::string>& arguments, int expected) {
  Values inputs;
  for (const auto& text : arguments) inputs.push_back(Value::parse(text, signature.inputs[0]));
  for (const std::string& form : forms) {
    const Outcome outcome = call(symbol(form), signature, inputs);
    EXPECT_EQ(outcome.outputs[0].as<int>(), expected) << form << " " << to_string(inputs);
    EXPECT_EQ(outcome.flags & ~fp::flag::denormal, 0) << form << " " << to_string(inputs);
  }
}

// Under the plain name and the __ name.
void expect(const std::string& name, const Signature& signature,
            const std::vector<std::string>& arguments, int expected) {
  expect_forms({name, "__" + name}, signature, arguments, expected);
}

void expect_class(const Suffix& format, const std::string& x, int type, bool negative) {
  const bool finite = type != FP_NAN && type != FP_INFINITE;
  // The formats of the name without a suffix and of its __ form.
  const struct {
    std::string name;
    // The two names without a suffix can differ in format: fpclassify takes long double but
    // __fpclassify takes double. So in_double tests only the second of them, and in_extended only
    // the first.
    const Suffix& plain;
    const Suffix& underscored;
    // For isinf the sign counts: 1 - 2 * negative gives 1 for infinity and -1 for minus infinity.
    int answer;
  } rows[] = {{"fpclassify", in_extended, in_double, type},
              {"isnan", in_double, in_double, type == FP_NAN},
              {"isinf", in_double, in_double, type != FP_INFINITE ? 0 : 1 - 2 * negative},
              {"signbit", in_double, in_double, negative},
              {"finite", in_double, in_double, finite},
              {"isfinite", in_extended, in_extended, finite},
              {"isnormal", in_extended, in_extended, type == FP_NORMAL}};
  for (const auto& [name, plain, underscored, answer] : rows) {
    expect(name + format.letter, format.unary, {x}, answer);
    if (&plain == &format) expect_forms({name}, format.unary, {x}, answer);
    if (&underscored == &format) expect_forms({"__" + name}, format.unary, {x}, answer);
  }
}

TEST(Predicates, Classify) {
  const std::pair<std::string, int> classes[] = {
      {"0", FP_ZERO},       {"tiny", FP_SUBNORMAL}, {"min", FP_NORMAL}, {"max", FP_NORMAL},
      {"inf", FP_INFINITE}, {"nan", FP_NAN},        {"snan", FP_NAN}};
  for (const Suffix* format : {&in_float, &in_double, &in_extended}) {
    for (const auto& [x, type] : classes) {
      expect_class(*format, x, type, false);
      expect_class(*format, "-" + x, type, true);
    }
  }
  // Extended encodings written out as sign and exponent, then significand. The first has the top
  // exponent but no leading bit and counts as a NaN, not an infinity. The second has an ordinary
  // exponent without the leading bit, and the third a zero exponent with it; both count as
  // subnormal.
  expect_class(in_extended, "#7fff0000000000000000", FP_NAN, false);
  expect_class(in_extended, "#bfff4000000000000000", FP_SUBNORMAL, true);
  expect_class(in_extended, "#00008000000000000000", FP_SUBNORMAL, false);
}

TEST(Predicates, Compare) {
  const std::string names[] = {"isless",    "islessequal",   "isgreaterequal",
                               "isgreater", "islessgreater", "isunordered"};
  const struct {
    // Character i of answers belongs to names[i]. For -inf and max, 110010 says that isless,
    // islessequal and islessgreater hold. With a NaN only isunordered holds, and even a signalling
    // one must not raise invalid.
    const char *x, *y, *answers;
  } rows[] = {{"-inf", "max", "110010"},
              {"tiny", "0", "001110"},
              {"-0", "0", "011000"},
              {"snan", "1", "000001"},
              {"inf", "nan", "000001"}};
  for (const auto& [x, y, answers] : rows) {
    for (int i = 0; i < 6; ++i) {
      expect(names[i] + "f", in_float.binary, {x, y}, answers[i] - '0');
      expect(names[i], in_double.binary, {x, y}, answers[i] - '0');
      expect(names[i] + "l", in_extended.binary, {x, y}, answers[i] - '0');
    }
  }
}

// The helpers of the complex functions, which answer 0 or 1 and raise nothing.
TEST(Predicates, ComplexHelpers) {
  const std::string names[] = {"isinf",     "ispinf",    "isninf",   "isnan",     "iszero",
                               "isposzero", "isnegzero", "isfinite", "isnzfinite"};
  const struct {
    // One character for each name again: 0 gives 000011010, that is iszero, isposzero and
    // isfinite. Unlike isinf above, the helper answers 1 for -inf too, and ispinf and isninf tell
    // the sign.
    const char *x, *answers;
  } rows[] = {{"0", "000011010"},    {"-0", "000010110"},   {"tiny", "000000011"},
              {"-max", "000000011"}, {"inf", "110000000"},  {"-inf", "101000000"},
              {"nan", "000100000"},  {"-snan", "000100000"}};
  const Signature unary = signature<int(double)>();
  for (const auto& [x, answers] : rows) {
    const Values inputs = {Value::parse(x, unary.inputs[0])};
    for (int i = 0; i < 9; ++i) {
      const Outcome outcome = call(symbol("__libm_internal_" + names[i]), unary, inputs);
      EXPECT_EQ(outcome.outputs[0].as<int>(), answers[i] - '0') << names[i] << " " << x;
      EXPECT_EQ(outcome.flags & ~fp::flag::denormal, 0) << names[i] << " " << x;
    }
  }
}

}  // namespace
}  // namespace vorn::test
