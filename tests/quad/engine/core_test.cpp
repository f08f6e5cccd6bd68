// The engine's arithmetic, packing, errors and polynomials, through their exported forms.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>

#include "quad/engine/oracle.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

using quad::engine::minus, quad::engine::top_bit;
namespace flag = fp::flag;

// Accepts the suite's text forms: decimal and hexadecimal numbers, names such as "min", "max" and
// "tiny", and "#" followed by the 32 hexadecimal digits of an encoding, which is how a NaN's
// payload is spelled out.
Quad quad(const std::string& text) { return Value::parse(text, kind_of<Quad>).as<Quad>(); }

// A value is a sign, an exponent and a 128-bit fraction held as a high and a low word, so one is a
// half times 2^1, with just the top bit set. Each row gives the value after the call and the shift
// returned; zero returns 128, the full width.
TEST(Engine, NormalisesValuesAndIntegers) {
  // In the third row, {0, 5, 1, 3} moves up by 63 bits: the upper bit of the low word's 3 crosses
  // into the high word, the other becomes its top bit, and the exponent drops to 5 - 63 = -58. In
  // the integer modes the exponent and low word passed in are ignored: a high word of -3 gives
  // minus 3/4 times 2^2 after a shift of 62.
  const struct {
    quad::engine::Value x;
    int64_t mode;
    quad::engine::Value expected;
    int64_t shift;
  } cases[] = {
      {quad::engine::one, quad::engine::load::value, quad::engine::one, 0},
      {{minus, 5, 0, 0}, quad::engine::load::value, quad::engine::negate(quad::engine::zero), 128},
      {{0, 5, 1, 3}, quad::engine::load::value, {0, -58, top_bit | 1, top_bit}, 63},
      {{0, 0, 0, 1}, quad::engine::load::value, {0, -127, top_bit, 0}, 127},
      {{0, 9, top_bit, 7}, quad::engine::load::signed_integer, {minus, 64, top_bit, 0}, 0},
      {{0, 9, -uint64_t{3}, 7},
       quad::engine::load::signed_integer,
       {minus, 2, uint64_t{3} << 62, 0},
       62},
      {{minus, 9, top_bit, 7}, quad::engine::load::unsigned_integer, {0, 64, top_bit, 0}, 0},
      {{minus, 9, 0, 7}, quad::engine::load::signed_integer, quad::engine::zero, 128},
  };
  // The loop copies each row because the call normalises x in place.
  for (auto [x, mode, expected, shift] : cases) {
    EXPECT_EQ(quad::engine::__xnum_ffs_and_shift__(&x, mode), shift);
    EXPECT_EQ(x, expected);
  }
}

TEST(Engine, AddsAndSubtracts) {
  using namespace quad::engine::addition;
  Random random;
  for (int i = 0; i < 20000; ++i) {
    // Operands with close exponents make leading bits cancel in the difference. The wide range
    // used for y on even rounds also covers operands so far apart that the smaller one lies wholly
    // below the other's last bit.
    const quad::engine::Value x = draw(random, -1, 1);
    const quad::engine::Value y = i % 2 ? draw(random, -1, 1) : draw(random, -140, 140);
    const int64_t flags = random.between(0, 15) | both;
    quad::engine::Value results[2];
    quad::engine::__xnum_addsub__(&x, &y, flags, results);

    // With of_magnitudes the kernel works on |x| and |y|, so the reference must drop both signs
    // before it adds or subtracts.
    const Real a = flags & of_magnitudes ? abs(real(x)) : real(x);
    const Real b = flags & of_magnitudes ? abs(real(y)) : real(y);
    // The limit is two units in the last of 128 fraction bits, at the larger operand's exponent.
    // It is absolute because cancellation can leave a difference far smaller than either operand,
    // where a relative bound would fail.
    const Real limit = scaled(2, std::max(x.exponent, y.exponent) - 128);
    // The subtracts bit also picks the order of the two results. When it is clear the sum is in
    // slot 0 and the difference in slot 1; when it is set they change places. Using the bit as an
    // index relies on its value being 1.
    ASSERT_TRUE(abs(real(results[flags & subtracts]) - (a + b)) < limit);
    ASSERT_TRUE(abs(real(results[~flags & subtracts]) - (a - b)) < limit);
    for (const quad::engine::Value& result : results) {
      // An unnormalised result may keep leading zeros, so its exponent never falls below the
      // larger operand's. Without the flag, normalising once more must change nothing.
      if (flags & unnormalised)
        ASSERT_GE(result.exponent, std::max(x.exponent, y.exponent));
      else
        ASSERT_EQ(result, quad::engine::normalise(result));
    }
  }

  // One object serves as both operands and as the result, so the kernel must read its inputs
  // before it writes. Without the both flag a single result is stored, and -1 - (-1) gives a zero
  // with the sign of x.
  quad::engine::Value x = quad::engine::negate(quad::engine::one);
  quad::engine::__xnum_addsub__(&x, &x, subtracts, &x);
  EXPECT_EQ(x, quad::engine::negate(quad::engine::zero));
}

TEST(Engine, Multiplies) {
  Random random;
  for (int i = 0; i < 20000; ++i) {
    const quad::engine::Value x = draw(random, -99, 99);
    const quad::engine::Value y = draw(random, -99, 99);
    quad::engine::Value hi, lo, truncated;
    // The two halves must add up to the product exactly, with no tolerance. The plain multiply may
    // drop low partial products, and so may differ from the high half by two units in the last
    // place.
    quad::engine::__xnum_extended_multiply__(&x, &y, &hi, &lo);
    quad::engine::__xnum_multiply__(&x, &y, &truncated);
    ASSERT_TRUE(real(hi) + real(lo) == real(x) * real(y));
    ASSERT_TRUE(hi.fraction() - truncated.fraction() <= 2);
    // The exponents are simply added and the product is not normalised. One times one is 1/2 * 1/2
    // = 1/4 with exponent 2, so callers can meet a clear top bit even when both factors are
    // normalised.
    ASSERT_EQ(truncated.exponent, x.exponent + y.exponent);
    ASSERT_EQ(truncated.sign, hi.sign);
  }
}

TEST(Engine, DividesQuietlyInEveryDirection) {
  Random random;
  for (int i = 0; i < 100000; ++i) {
    const quad::engine::Value x = draw(random, -99, 99);
    quad::engine::Value y = draw(random, -99, 99);
    quad::engine::Value full, brief;
    {
      // The scope covers just the two divisions, so the direction set here cannot affect the
      // reference quotient, and the flags read inside it belong to the kernel.
      const ScopedModes modes({.sse = all_directions[i % 4]});
      quad::engine::__xnum_divide__(&x, &y, quad::engine::division::full_quotient, &full);
      quad::engine::__xnum_divide__(&x, &y, quad::engine::division::short_quotient, &brief);
      ASSERT_EQ(modes.flags(), 0u);
      ASSERT_TRUE(modes.intact());
    }
    const Real exact = real(x) / real(y);
    SCOPED_TRACE(testing::PrintToString(x) + " / " + testing::PrintToString(y));
    // The full quotient may be off by three units of its 128-bit fraction. The short one may be
    // off by slightly more than 2^64 units, which leaves about 64 good bits.
    ASSERT_LE(std::abs(units_off(full, exact)), 3);
    ASSERT_LE(std::abs(units_off(brief, exact)), 0x1.01p64);
    ASSERT_GE(full.high, top_bit);
    ASSERT_GE(brief.high, top_bit);
  }

  const quad::engine::Value nine_eighths = unpacked(1.125);
  quad::engine::Value divisor = {0, 2, uint64_t{3} << 61, 0};  // 1.5, not normalised
  quad::engine::Value quotient;
  // A null divisor stands for one, and the dividend comes back as it was, not even normalised: 3/8
  // times 2^2 stays in that form.
  quad::engine::__xnum_divide__(&divisor, nullptr, quad::engine::division::full_quotient,
                                &quotient);
  EXPECT_EQ(quotient, divisor);
  quad::engine::__xnum_divide__(&nine_eighths, &divisor, quad::engine::division::full_quotient,
                                &quotient);
  // 1.125 / 1.5 is 0.75, and the expected fraction is one unit above it, within the three units
  // allowed earlier.
  EXPECT_EQ(quotient, (quad::engine::Value{0, 0, uint64_t{3} << 62, 1}));
  // The division normalised its divisor in place, from 3/8 times 2^2 to 3/4 times 2^1. Callers
  // must therefore pass a divisor that may be written to.
  EXPECT_EQ(divisor, unpacked(1.5));
  divisor = quad::engine::one;
  // A null dividend also stands for one, and the quotient may overwrite the divisor.
  quad::engine::__xnum_divide__(nullptr, &divisor, quad::engine::division::full_quotient, &divisor);
  EXPECT_EQ(divisor, quad::engine::one);
}

TEST(Engine, PacksToNearestWithTiesAway) {
  constexpr uint64_t ones = ~uint64_t{0};
  constexpr uint32_t tiny = flag::underflow | flag::inexact;
  // Packing keeps 113 of the 128 fraction bits, so the low 15 bits decide: 0x4000 is exactly half
  // a unit and goes away from zero, 0x3fff goes down. At the top of the range, ones - 0x4000 ends
  // in 0x3fff and stays "max", while ones - 0x3fff ends in 0x4000 and carries into infinity.
  const struct {
    quad::engine::Value x;
    // Says whether an ordinary result raises inexact, even where packing itself drops nothing, as
    // for one. Overflow, and underflow to zero, raise their flags and set errno either way.
    bool raises;
    const char* expected;
    uint32_t flags;
    int error_number;
  } cases[] = {
      {quad::engine::one, true, "1", flag::inexact, 0},
      {{minus, 1, top_bit, 0x4000}, false, "-0x1.0000000000000000000000000001p0", 0, 0},
      {{0, 1, top_bit, 0x3fff}, false, "1", 0, 0},
      {{0, 1, ones, ones}, false, "2", 0, 0},
      {{minus, 7, 0, 0}, true, "-0", 0, 0},
      {{0, -16382, top_bit, 0}, true, "0x1p-16383", tiny, 0},
      {{0, -16382, top_bit, 0}, false, "0x1p-16383", 0, 0},
      {{0, -16382, ones, ones}, true, "min", flag::inexact, 0},
      {{0, -16494, top_bit, 0}, true, "tiny", tiny, 0},
      {{minus, -16495, ones, ones}, false, "-0", tiny, ERANGE},
      {{0, 16384, ones, ones - 0x4000}, true, "max", flag::inexact, 0},
      {{0, 16384, ones, ones - 0x3fff}, false, "inf", flag::overflow | flag::inexact, ERANGE},
  };
  for (auto [x, raises, expected, flags, error_number] : cases) {
    SCOPED_TRACE(expected);
    const quad::engine::Context context = {0, raises, 0, nullptr, nullptr};
    // The text is parsed before the modes change, so neither its rounding nor its flags can mix
    // with those of the call. Comparing encodings instead of values tells -0 from 0.
    const uint128_t encoding = fp::bits(quad(expected));
    Quad result;
    // Rounding toward zero would turn the ties and carries in the table downwards if packing
    // relied on the current direction.
    const ScopedModes modes({.sse = Rounding::toward_zero});
    errno = 0;
    quad::engine::__xnum_pack__(&x, &result, 19, 18, &context);
    EXPECT_EQ(errno, error_number);
    EXPECT_EQ(modes.flags(), flags);
    EXPECT_TRUE(fp::bits(result) == encoding);
  }
}

TEST(Engine, FollowsPackedActionWords) {
  // For x: quieten a signalling NaN, pi/2 for +inf, error 113 for -0, and a subnormal's magnitude.
  // For y after a normal x: -y for a subnormal, and 2 with the sign of x for +0.
  const uint64_t table[] = {uint64_t{2} << 60 | 071ull << 54 | 040ull << 42 | 022 << 12 | 010,
                            0x440000,
                            113,
                            7,
                            uint64_t{0} << 60 | 052ull << 48 | 031ull << 36,
                            3};
  const struct {
    const char *x, *y;
    // The class of x alone when that settles the result; otherwise the class of x in the upper
    // four bits and that of y in the lower. For 3 and "tiny", 4 and 6 give 0x46.
    int64_t classes;
    const char* expected;  // null to compute
    uint32_t flags;
  } cases[] = {
      {"#7fff0000000000000000000000000005", "1", 0, "#7fff8000000000000000000000000005",
       flag::invalid},
      {"inf", "1", 2, "#3fff921fb54442d18469898cc51701b8", flag::inexact},
      {"-0", "1", 9, "inf", flag::divide_by_zero},
      {"-tiny", "1", 7, "tiny", flag::denormal | flag::underflow | flag::inexact},
      {"3", "tiny", 0x46, "-tiny", flag::denormal | flag::underflow | flag::inexact},
      {"-3", "0", 0x58, "-2", 0},
      {"-3", "-tiny", 0x57, nullptr, flag::denormal},
  };
  for (const auto& [x_text, y_text, classes, expected, flags] : cases) {
    SCOPED_TRACE(x_text);
    const Quad x = quad(x_text), y = quad(y_text);
    // Built afresh in each round, since the call writes the class mask and the operand pointers
    // into it.
    quad::engine::Context context = {0, 1, 0, nullptr, nullptr};
    quad::engine::Value x_value, y_value;
    Quad result = 0;
    const ScopedModes modes({});
    const int64_t found =
        quad::engine::__xnum_unpack2__(&x, &y, &x_value, &y_value, table, &result, &context);
    EXPECT_EQ(modes.flags(), flags);
    // The delivered bit tells the caller that the result is already stored and the computation
    // must be skipped. Without it the caller goes on with the unpacked values.
    EXPECT_EQ(found, classes | (expected ? quad::engine::delivered : 0));
    if (expected) {
      EXPECT_TRUE(fp::bits(result) == fp::bits(quad(expected)));
    } else {
      EXPECT_EQ(x_value, unpacked(-3));
      // The least subnormal, 2^-16494, is a half times 2^-16493, so unpacking normalises
      // subnormals too.
      EXPECT_EQ(y_value, (quad::engine::Value{minus, -16493, top_bit, 0}));
      // The mask has one bit for each operand's class: y's at its class number, 7, and x's ten
      // places higher, at 10 + 5 = 15.
      EXPECT_EQ(context.class_mask, 1u << 15 | 1u << 7);
      EXPECT_TRUE(context.x == &x && context.y == &y);
    }
  }
}

TEST(Engine, RespondsToErrorCodes) {
  using Record = quad::engine::ExceptionRecord;
  const struct {
    uint64_t code;
    const char* expected;
    uint32_t flags;
    int error_number;
  } cases[] = {
      {112, "#ffff8000000000000000000000000000", flag::invalid, EDOM},
      {12, "7", 0, EDOM},
      {113 | Record::waives_errno, "inf", flag::divide_by_zero, 0},
      {10 | Record::waives_errno, "inf", flag::divide_by_zero, ERANGE},
      {143, "-inf", flag::overflow | flag::inexact, ERANGE},  // Y1 overflows
      {45, "-1", 0, 0},
      // No such codes: the record's result stands.
      {255, "7", 0, 0},
      {uint64_t{1} << 26 | 112, "7", 0, 0},
  };
  for (const auto& [code, expected, flags, error_number] : cases) {
    SCOPED_TRACE(code);
    // The 7 stands in the record as the result beforehand, so a code that supplies no value of its
    // own is recognised by getting 7 back.
    Record record = {code | Record::of_quad, {}, 7};
    const ScopedModes modes({});
    errno = 0;
    const Quad result = *static_cast<const Quad*>(quad::engine::__xnum_exception(&record));
    EXPECT_EQ(errno, error_number);
    EXPECT_EQ(modes.flags(), flags);
    EXPECT_TRUE(fp::bits(result) == fp::bits(quad(expected)));
  }

  // The format bits decide which type the returned pointer refers to, so each read must cast to
  // the format that its record asked for.
  Record of_float = {45 | Record::of_float, {}, 0}, of_double = {82 | Record::of_double, {}, 0};
  EXPECT_EQ(*static_cast<const float*>(quad::engine::__xnum_exception(&of_float)), -1);
  EXPECT_EQ(*static_cast<const double*>(quad::engine::__xnum_exception(&of_double)), 1);
  EXPECT_EQ(quad::engine::__xnum_globals_table[10].as_double, -0x1p-52);
  EXPECT_TRUE(quad::engine::__xnum_globals_table[9].as_quad == 0x1p-112);

  // A table from outside that fails a positive normal x with a code that has no row.
  const uint64_t table[] = {uint64_t{1} << 60 | 071ull << 24, 200};
  const Quad x = 1;
  Quad result = 7;
  quad::engine::Value unpacked_x;
  quad::engine::Context context = {0, 1, 0, nullptr, nullptr};
  const ScopedModes modes({});
  errno = 0;
  // The failed lookup still counts as delivered, with class 4 for a positive normal number, but
  // the result, errno and the flags stay as they were.
  EXPECT_EQ(
      quad::engine::__xnum_unpack_x_or_y__(&x, nullptr, &unpacked_x, table, &result, &context),
      quad::engine::delivered | 4);
  EXPECT_TRUE(result == 7);
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(modes.flags(), 0u);
}

TEST(Engine, EvaluatesFixedPointBlocksAsFlagged) {
  using namespace quad::engine::evaluation;
  // Coefficients that fall with the power keep every alternating partial sum in range.
  constexpr int degree = 8;
  constexpr int exponents[] = {3, -2};
  Random random;
  std::vector<uint64_t> table;
  Reals coefficients[2];
  for (const int block : {0, 1}) {
    for (uint64_t i = 0; i <= degree; ++i) {
      // The top four bits run from 7 to 15 while the random part stays below 2^59, so the two
      // never overlap and the coefficients rise strictly with i. The first one, below one half, is
      // not normalised.
      const quad::engine::Value c = {0, exponents[block], (i + 7) << 60 | random.next() >> 5,
                                     random.next()};
      // Each coefficient is stored low word first, highest power first, and the block ends with
      // the exponent that its coefficients share. With degree 8 that makes 19 words a block.
      table.insert(table.end(), {c.low, c.high});
      coefficients[block].push_back(real(c));
    }
    table.push_back(exponents[block]);
  }

  for (int i = 0; i < 20000; ++i) {
    const uint64_t flags = random.between(1, 0x7ff);
    const quad::engine::Value x = draw(random, i % 2 ? -3 : -70, -1);
    // The argument goes in four times too large, and the flags carry a scaling of -2 that the
    // kernel applies in place. That is why the argument must equal x afterwards.
    quad::engine::Value argument = quad::engine::scale(x, 2), results[2];
    quad::engine::__xnum_evaluate_rational__(&argument, table.data(), degree,
                                             flags | -uint64_t{2} << scaling_shift, results);
    ASSERT_EQ(argument, x);

    const auto exact = [&](int block, uint64_t of_negative, uint64_t times_x) {
      // Either square flag makes both polynomials run in x squared, so the reference tests the two
      // together.
      const Real z = flags & (p_of_square | q_of_square) ? real(x) * real(x) : real(x);
      Real sum;
      for (const Real& c : coefficients[block]) sum = sum * (flags & of_negative ? -z : z) + c;
      return flags & times_x ? sum * real(x) : sum;
    };
    const bool has_p = flags & any_of_p, has_q = flags & any_of_q;
    const Real p = exact(0, p_of_negative, p_times_x);
    // Q reads the second block when P is evaluated too or when the blocks are kept separate; on
    // its own it reads the first.
    const Real q = exact(has_p || flags & separately, q_of_negative, q_times_x);
    // The separately flag overrides swapped, so the exchanged order counts only without it.
    const bool swaps = flags & swapped && !(flags & separately);
    const auto expect = [&](int place, const Real& value) {
      ASSERT_LT(log2_relative_error(real(results[place]), value), -122) << std::hex << flags;
    };
    if (has_p && has_q && !(flags & (undivided | separately))) {
      expect(0, swaps ? q / p : p / q);
    } else {
      // Without a division P takes slot 0 and Q slot 1, or the reverse when swapped. Q alone
      // always lands in slot 0, but P alone moves to slot 1 when swapped.
      if (has_p) expect(swaps, p);
      if (has_q) expect(has_p && !swaps, q);
    }
  }
}

TEST(Engine, EvaluatesPackedPolynomials) {
  // 3 x^2 - 5 x + 1/8 has the exponents 2, 3 and -2, and so the steps -1, 5 and -2.
  constexpr int bias = 2;
  // Each low word holds twice the biased step plus a sign bit, so -5 with step 5 is 2 * 7 + 1 =
  // 15. The steps add up from the constant term: -2, then -2 + 5 = 3, then 3 - 1 = 2. The bias of
  // 2 keeps the smallest stored step at zero.
  const uint64_t table[] = {2 * (bias - 1),    uint64_t{3} << 62, 2 * (bias + 5) + 1,
                            uint64_t{5} << 61, 2 * (bias - 2),    top_bit};
  for (const double x : {0.0, 0.375, -1000.0}) {
    const quad::engine::Value argument = unpacked(x);
    quad::engine::Value result;
    quad::engine::__xnum_evaluate_packed_poly__(&argument, 2, table, 7, bias, &result);
    // The reference in double is exact for these arguments, for example 3005000.125 at -1000, so
    // the whole error measured is the kernel's.
    EXPECT_LT(log2_relative_error(real(result), (3 * x - 5) * x + 0.125), -122) << x;
  }
}

}  // namespace
}  // namespace vorn::test
