/*
 * Tests the arithmetic on values held as unevaluated sums of two or three 80-bit words, and the
 * conversions between these and the quad format. The accuracy test takes its routines from
 * routines.def, reads operation, operands and result out of each name, and compares random results
 * with exact arithmetic. Routines that drop terms or work word by word are left out there and get
 * fixed operands instead. The later tests cover splitting, rounding back to quad, reduction by
 * pi/4 and the constant tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "quad/multiword/convert.h"
#include "quad/multiword/reduction.h"
#include "quad/multiword/routines.h"
#include "quad/support.h"
#include "support/machine.h"
#include "support/sampling.h"

namespace vorn::test {
namespace {

using quad::Pair, quad::Single, quad::Triple;

// The high word becomes a Real first, so that the addition is not rounded to 64 bits, which would
// lose the low word.
Real sum_of(const Pair& a) { return Real(a.hi) + a.lo; }

Quad quad_of(const std::string& text) { return Value::parse(text, kind_of<Quad>).as<Quad>(); }

// The slots of an operand or a result, with a mark in their padding.
struct Words {
  static constexpr unsigned char mark = 0xa5;
  alignas(16) std::array<std::array<unsigned char, 16>, 3> slots;

  Words() { std::memset(slots.data(), mark, sizeof slots); }
  // Only the ten bytes of the value are copied, so the six bytes of padding keep their mark and a
  // routine that writes over them is found out.
  void set(int i, Single word) { std::memcpy(slots[i].data(), &word, 10); }
  Single get(int i) const { return std::bit_cast<Single>(slots[i]); }

  // Adds from the first word to the last; a count of 1 reads a single value, and 2 or 3 a pair or
  // a triple.
  Real sum(int count) const { return count == 0 ? Real(0) : sum(count - 1) + get(count - 1); }
  bool padding_intact() const {
    return std::ranges::all_of(slots, [](const auto& slot) {
      return std::count(slot.begin() + 10, slot.end(), mark) == 6;
    });
  }
};

// Kinds other than y and x, such as l and s, are single words.
int word_count(char kind) { return kind == 'y' ? 3 : kind == 'x' ? 2 : 1; }

// An operand of a kind, with a magnitude in [2^exponent, 2^(exponent + 1)].
Words draw_operand(Random& random, char kind, int exponent, bool positive) {
  // The second fraction supplies digits from 2^-128 down, where the third word of a triple lies.
  Real rest = scaled(1 + random.fraction() + scaled(random.fraction(), -128), exponent);
  // An s operand is cut to 32 bits: scaling by 31 - exponent brings it between 2^31 and 2^32,
  // where rounding to an integer leaves no more, and the second scaling puts it back.
  if (kind == 's') rest = scaled(scaled(rest, 31 - exponent).to_integer(), exponent - 31);
  if (!positive && random.coin()) rest = -rest;
  Words words;
  // Each word takes the leading digits of what the earlier ones left over. What remains after the
  // last is dropped, so the caller must take the operand's value from the words.
  for (int i = 0; i < word_count(kind); ++i) {
    words.set(i, static_cast<Single>(rest));
    rest = rest - words.get(i);
  }
  return words;
}

// A routine as its name describes it.
struct Routine {
  // The members below are cut from this one and must stay after it, as initialisation follows the
  // order of declaration. "__libm128_x_fma_greater_xxl" has its result x at index 10, its
  // operation fma from index 12, and its kinds xxl after the last underscore.
  std::string name;
  char result = name[10];
  std::string operation = name.substr(12, name.find('_', 12) - 12);
  std::string kinds = name.substr(name.rfind('_') + 1);

  // True of sqrt, rsqrt and cbrt, whose operands are then drawn positive.
  bool is_root() const { return operation.ends_with("rt"); }

  // Operands that a "lesser" or "greater" routine needs to be the larger are made so.
  int exponent_for(size_t operand, Random& random) const {
    // The other operand is at most 2^4 in magnitude, as its exponent is at most 3, so a first
    // operand of at least 2^4 is never the smaller.
    if (operand == 0 && name.find("lesser") != std::string::npos) return random.between(4, 9);
    // The product of the first two operands is at most 2^4 * 2^4 = 2^8, so an addend of at least
    // 2^9 exceeds it.
    if (operand == 2 && name.find("greater") != std::string::npos) return random.between(9, 12);
    return random.between(-4, 3);
  }

  // The true result, and the size of the terms that its error is measured against.
  std::pair<Real, Real> evaluate(const Reals& v) const {
    // Measuring against |a| + |b| rather than |a + b| allows for cancellation: when the terms
    // nearly cancel, their rounding errors are large beside the result but still small beside the
    // terms.
    const auto sum = [](const Real& a, const Real& b) { return std::pair{a + b, abs(a) + abs(b)}; };
    if (operation == "add") return sum(v[0], v[1]);
    if (operation == "sub") return sum(v[0], -v[1]);
    if (operation == "mul") return sum(v[0] * v[1], 0);
    if (operation == "sqr") return sum(v[0] * v[0], 0);
    if (operation == "fma") return sum(v[0] * v[1], v[2]);
    // The order of subtraction depends on the result: a pair gets v0 * v1 - v2, while the other
    // fms forms and fnma get v2 - v0 * v1.
    if (operation == "fms" && result == 'x') return sum(v[0] * v[1], -v[2]);
    if (operation == "fms" || operation == "fnma") return sum(v[2], -v[0] * v[1]);
    if (operation == "rcp") return sum(1 / v[0], 0);
    if (operation == "sqrt") return sum(compute(mpfr_sqrt, v[0]), 0);
    if (operation == "rsqrt") return sum(compute(mpfr_rec_sqrt, v[0]), 0);
    // Whatever was not matched above is taken as a cube root, so a new operation in routines.def
    // needs its own line before this one.
    return sum(compute(mpfr_cbrt, v[0]), 0);
  }

  // Pointers travel in registers and single values on the stack, so one prototype serves for all.
  void call(Words* out, const std::vector<Words>& operands) const {
    // Pointers and single values are gathered separately, each in the order of the operands: kinds
    // xxl gives two pointers and one single value.
    std::vector<const Words*> pointers;
    std::vector<Single> singles;
    for (size_t i = 0; i < kinds.size(); ++i)
      word_count(kinds[i]) > 1 ? pointers.push_back(&operands[i])
                               : singles.push_back(operands[i].get(0));
    // Unused places are filled with null pointers and zeros, to match the one prototype.
    pointers.resize(3);
    singles.resize(3);
    using Any = void(Words*, const Words*, const Words*, const Words*, Single, Single, Single);
    reinterpret_cast<Any*>(symbol(name))(out, pointers[0], pointers[1], pointers[2], singles[0],
                                         singles[1], singles[2]);
  }
};

std::vector<Routine> full_precision_routines() {
  // Each entry of routines.def expands to its name as a string; the updating routines expand to
  // nothing, and so are not in the list.
  std::vector<Routine> routines = {
#define VORN_UNARY(name, ...) {#name},
#define VORN_BINARY VORN_UNARY
#define VORN_TERNARY VORN_UNARY
#define VORN_UPDATE(...)
#include "quad/multiword/routines.def"
  };
  // Removes single results, scaling, and names such as addd, addh or subl, where a letter after
  // add or sub says which words take part. These do not give a full sum in separated words, so the
  // error bound would not suit them.
  std::erase_if(routines, [](const Routine& routine) {
    const std::string& operation = routine.operation;
    const bool by_word =
        operation.size() > 3 && (operation.starts_with("add") || operation.starts_with("sub"));
    return routine.result == 'l' || by_word || operation == "scale";
  });
  return routines;
}

TEST(Multiword, RoutinesDoWhatTheirNamesSay) {
  Random random;
  for (const Routine& routine : full_precision_routines()) {
    SCOPED_TRACE(routine.name);
    for (int count = 0; count < 200; ++count) {
      std::vector<Words> operands;
      Reals values;
      for (const char kind : routine.kinds) {
        const int exponent = routine.exponent_for(operands.size(), random);
        // The number of operands drawn so far is the index of the one about to be drawn.
        operands.push_back(draw_operand(random, kind, exponent, routine.is_root()));
        values.push_back(operands.back().sum(word_count(kind)));
      }
      Words out;
      routine.call(&out, operands);
      const auto [exact, size] = routine.evaluate(values);
      const int words = word_count(routine.result);
      // The error may reach 2^-124 of the size of the terms for a pair and 2^-186 for a triple.
      ASSERT_TRUE(abs(out.sum(words) - exact) <= scaled(size, words == 2 ? -124 : -186));
      ASSERT_TRUE(out.padding_intact());

      // The output may be the same object as an operand. The last operand of the result's kind is
      // overwritten, and every byte must match the first result. Without such an operand there is
      // nothing to check.
      if (const size_t alias = routine.kinds.rfind(routine.result); alias != std::string::npos) {
        routine.call(&operands[alias], operands);
        ASSERT_EQ(operands[alias].slots, out.slots);
      }
    }
  }
}

// Runs a routine that writes through its first argument and lists the words of the result from
// high to low. Comparing the lists compares each word, not just the sum, so a result that is right
// but split otherwise fails.
template <class Result = Pair>
std::vector<Single> result_of(auto routine, auto... operands) {
  Result out;
  routine(&out, operands...);
  if constexpr (quad::is_triple<Result>)
    return {out.hi, out.mid, out.lo};
  else if constexpr (quad::Multiword<Result>)
    return {out.hi, out.lo};
  else
    return {out};
}

// For routines that change their first operand in place: a is copied into the output before the
// call, and the output is read back afterwards.
template <class Kind>
std::vector<Single> updated(auto routine, Kind a, auto... operands) {
  return result_of<Kind>([&](Kind* out) { routine(&(*out = a), operands...); });
}

// For routines that return the high and low parts through two separate pointers.
std::vector<Single> two_results(auto routine, auto... operands) {
  return result_of([&](Pair* out) { routine(&out->hi, &out->lo, operands...); });
}

using Is = std::vector<Single>;

TEST(Multiword, DroppedTermsAndMagnitudeOrders) {
  using namespace quad;
  const Pair one = {1, 0}, large = {0x1p70, 0}, x = {1, 0x1p-64};
  const Triple y = {1, 0x1p-64, 0x1p-128};
  // The square of 1 + 2^-64 is 1 + 2^-63 + 2^-128, and the pair drops the product of the two low
  // words. The triple below keeps 2^-128 once from that product and twice from high times last,
  // hence 3 * 2^-128.
  EXPECT_EQ(result_of(__libm128_x_mul_xx, &x, &x), (Is{1, 0x1p-63}));
  EXPECT_EQ(result_of<Triple>(__libm128_y_mul_yy, &y, &y), (Is{1, 0x1p-63, 0x3p-128}));
  // Here the operands break the order that the name asks for, and the 1 is lost; the plain routine
  // on the next line accepts either order and keeps it. The fma lines show the same for an addend
  // smaller than the product.
  EXPECT_EQ(result_of(__libm128_x_add_lesser_xl, &one, 0x1p70L), (Is{0x1p70, 0}));
  EXPECT_EQ(result_of(__libm128_x_add_xl, &one, 0x1p70L), (Is{0x1p70, 1}));
  EXPECT_EQ(result_of(__libm128_x_fma_greater_xxl, &large, &one, 1.0L), (Is{0x1p70, 0}));
  EXPECT_EQ(result_of(__libm128_x_fma_xxl, &large, &one, 1.0L), (Is{0x1p70, 1}));
  EXPECT_EQ(updated(__libm128_x_resplit_x, Pair{1, 1}), (Is{2, 0}));
  EXPECT_EQ(updated(__libm128_y_resplit_y, Triple{1, 1, 1}), (Is{3, 0, 0}));
  EXPECT_EQ(updated(__libm128_y_resplit_y, Triple{1, 0x1p-64, 0x1p-130}),
            (Is{1, 0x1p-64, 0x1p-130}));
  // The first two words sum to 1 + 2^-63 + 2^-70, of which 64 bits hold 1 + 2^-63; the remaining
  // 2^-70 joins the last word.
  const Triple loose = {1, 0x1p-63L + 0x1p-70L, 0x1p-100};
  EXPECT_EQ(result_of(__libm128_y_resplit_hm_y2x, &loose), (Is{1 + 0x1p-63L, 0x1p-70 + 0x1p-100}));
}

// The words are small integers that overlap on purpose, so each sum shows which words took part
// and that nothing was carried between them: 44 + 11 stays {50, 5}, where a full addition would
// give {55, 0}.
TEST(Multiword, WordByWord) {
  using namespace quad;
  const Pair a = {40, 4}, b = {10, 1};
  const Triple y = {40, 4, 1};
  EXPECT_EQ(result_of(__libm128_x_addd_xx, &a, &b), (Is{50, 5}));
  EXPECT_EQ(result_of(__libm128_x_subd_xx, &a, &b), (Is{30, 3}));
  EXPECT_EQ(result_of(__libm128_x_addh_xl, &a, 2.0L), (Is{42, 4}));
  EXPECT_EQ(result_of(__libm128_x_subh_xl, &a, 2.0L), (Is{38, 4}));
  EXPECT_EQ(result_of(__libm128_x_addl_xl, &a, 2.0L), (Is{40, 6}));
  EXPECT_EQ(result_of(__libm128_x_subl_xl, &a, 2.0L), (Is{40, 2}));
  EXPECT_EQ(updated(__libm128_x_addd_x, a, &b), (Is{50, 5}));
  EXPECT_EQ(updated(__libm128_x_subd_x, a, &b), (Is{30, 3}));
  EXPECT_EQ(updated(__libm128_x_addh_l, a, 2.0L), (Is{42, 4}));
  EXPECT_EQ(updated(__libm128_x_subh_l, a, 2.0L), (Is{38, 4}));
  EXPECT_EQ(updated(__libm128_x_addl_l, a, 2.0L), (Is{40, 6}));
  EXPECT_EQ(updated(__libm128_x_subl_l, a, 2.0L), (Is{40, 2}));
  EXPECT_EQ(updated(__libm128_y_subh_l, y, 2.0L), (Is{38, 4, 1}));
  EXPECT_EQ(result_of<Single>(__libm128_l_addhl_xl, &a, 2.0L), Is{46});
  EXPECT_EQ(result_of<Single>(__libm128_l_subhl_xl, &a, 2.0L), Is{42});
  EXPECT_EQ(result_of<Single>(__libm128_l_addhl_yl, &y, 2.0L), Is{47});
  EXPECT_EQ(result_of(__libm128_x_scale_xl, &a, 2.0L), (Is{80, 8}));
  EXPECT_EQ(result_of<Triple>(__libm128_y_scale_yl, &y, 2.0L), (Is{80, 8, 2}));
}

TEST(Multiword, SingleValues) {
  using namespace quad;
  // ulp is the spacing of single values just above 1, so a is the next value after 1.
  constexpr Single ulp = 0x1p-63L, a = 1 + ulp, large = 0x1p70L;
  EXPECT_EQ(two_results(__libm128_l_fadd2_l, 1.0L, large), (Is{large, 1}));
  EXPECT_EQ(two_results(__libm128_l_fsub2_l, 1.0L, large), (Is{-large, 1}));
  // The quick form needs the larger operand first; given 1 and 2^70 it loses the 1 that the form
  // above keeps.
  EXPECT_EQ(two_results(__libm128_l_qadd2_l, 1.0L, large), (Is{large, 0}));
  EXPECT_EQ(two_results(__libm128_l_qsub2_l, large, 1.0L), (Is{large, -1}));
  EXPECT_EQ(two_results(__libm128_l_fsplit_l_hi, a), (Is{1, ulp}));
  EXPECT_EQ(two_results(__libm128_l_fsplit_l_mi, 2 - ulp), (Is{2 - 0x1p-31, 0x1p-31 - ulp}));
  // Each factor is followed by its two halves. The square of 1 + ulp is 1 + 2 ulp + ulp^2, which
  // leaves 2^-126 for the low part.
  EXPECT_EQ(two_results(__libm128_l_fmul2_l, a, 1.0L, ulp, a, 1.0L, ulp), (Is{a + ulp, 0x1p-126}));
  EXPECT_EQ(two_results(__libm128_l_fsqr2_l, a, 1.0L, ulp), (Is{a + ulp, 0x1p-126}));
  // The product is 5 + 5 ulp, but values between 4 and 8 are 4 ulp apart, so one ulp goes to the
  // low part.
  EXPECT_EQ(two_results(__libm128_l_fmul2_s, a, 1.0L, ulp, 5.0L), (Is{5 + 4 * ulp, ulp}));
  EXPECT_EQ(result_of<Single>(__libm128_l_mul_l, a, a), Is{a + ulp});
  // The product 1 - ulp^2 rounds to 1 before the addition, so the result is 0 and not the -2^-126
  // of a fused operation.
  EXPECT_EQ(result_of<Single>(__libm128_l_fma_l, a, 1 - ulp, -1.0L), Is{0});

  // The last call takes the magnitude of this scale, divides it by 2^3, multiplies the reciprocal
  // by it and stores it back: -1.5 becomes 0.1875.
  Single scale = -1.5;
  EXPECT_EQ(result_of<Single>(__libm128_l_frcpa_l, 255), Is{0.50048828125});
  EXPECT_EQ(result_of<Single>(__libm128_l_frcpa_scaled_ls, 3, 128), Is{0.666015625 / 8});
  EXPECT_EQ(result_of<Single>(__libm128_l_frcpa_scaled_ll, 3, 0, &scale),
            Is{0.998046875 * 1.5 / 8});
  EXPECT_EQ(scale, 1.5 / 8);
}

TEST(Multiword, SplitsAreExact) {
  Random random;
  for (int count = 0; count < 4000; ++count) {
    const Range range = count % 2 ? signed_binades(0x1p-16319L, 0x1p-16260L)
                                  : signed_binades(0x1p-16319L, 0x1p16383L);
    // Clearing low bits shortens the tail. The high word takes 64 of the 113 digits, so from 49
    // cleared bits on the tail is zero.
    const unsigned cleared = random.between(0, 60);
    const Quad x = fp::from_bits<Quad>(fp::bits(range.draw<Quad>(random)) >> cleared << cleared);
    Pair by_x87, by_sse;
    uint32_t flags = 0;
    {
      const ScopedModes modes({});
      quad::__libm128_convert_128to80x2(&by_x87, &x);
      quad::__libm128_convert_128to80x2_p4(&by_sse, &x);
      // Read while the modes are still in force; both splits are exact, so not even inexact may be
      // set.
      flags = ScopedModes::flags();
    }
    ASSERT_EQ(flags, 0u);
    // The high word is truncated, not rounded to nearest, so a nonzero tail has the sign of x.
    ASSERT_EQ(Value::of(by_x87.hi), Value::rounded(x, kind_of<Single>, Rounding::toward_zero));
    ASSERT_TRUE(sum_of(by_x87) == x);
    // The bits are compared because equal values could still hide a difference in the sign of a
    // zero tail.
    ASSERT_TRUE(fp::bits(by_x87.hi) == fp::bits(by_sse.hi) &&
                fp::bits(by_x87.lo) == fp::bits(by_sse.lo));
  }
}

// A zero tail is +0, for either sign; the smallest admissible binade leaves a subnormal tail.
TEST(Multiword, SplitEdges) {
  const struct {
    const char *x, *hi, *lo;
  } rows[] = {
      {"1", "1", "0"},
      {"-1", "-1", "0"},
      {"-inf", "-inf", "0"},
      {"0x1.0000000000000000000000000001p-16319", "0x1p-16319", "0x1p-16431"},
      {"-0x1.ffffffffffffffffffffffffffffp0", "-0x1.fffffffffffffffep0", "-0x1.ffffffffffffp-64"},
  };
  // In the last row the 113 ones divide into 64 for the high word and 49 for the tail, which
  // starts at 2^-64.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.x);
    const Quad x = quad_of(row.x);
    Pair by_x87, by_sse;
    quad::__libm128_convert_128to80x2_gen(&by_x87, &x);
    quad::__libm128_convert_128to80x2_p4(&by_sse, &x);
    for (const Pair& split : {by_x87, by_sse}) {
      EXPECT_EQ(Value::of(split.hi), Value::parse(row.hi, kind_of<Single>));
      EXPECT_EQ(Value::of(split.lo), Value::parse(row.lo, kind_of<Single>));
    }
  }
}

// 64 bits, often in runs that make ties and carries.
Single draw_word(Random& random, int exponent) {
  const uint64_t patterns[] = {random.next(), 0, ~uint64_t{0}, random.next() << random.next() % 64,
                               ~uint64_t{0} << random.next() % 64};
  // The 80-bit format stores its leading digit, so bit 63 is set whatever the pattern; the pattern
  // 0 thus gives a power of two.
  return fp::from_fields(random.coin() << 15 | (0x3fff + exponent),
                         patterns[random.next() % 5] | uint64_t{1} << 63);
}

TEST(Multiword, PairsAreRoundedOnce) {
  Random random;
  for (int count = 0; count < 100000; ++count) {
    // The low word starts from 2 to 200 binades below the high one, so it may overlap it or lie
    // far past the last digit of a quad, where it can only break a tie or decide a directed
    // rounding. Every sixteenth is zero.
    const Pair value = {draw_word(random, 0),
                        count % 16 ? draw_word(random, -random.between(2, 200)) : 0};
    // In turn: no scaling, the top of the range, and the subnormals with what lies just beneath
    // them.
    const int64_t exponents[] = {0, random.between(16382, 16385), random.between(-16500, -16380)};
    const int exponent = exponents[count % 3];
    // Only the lowest bit of flip changes the sign, so 2 must act as 0 and 3 as 1.
    const int flip = random.between(0, 3);
    const Rounding direction = all_directions[random.next() % 4];

    Quad result;
    // The direction is passed where the MXCSR register keeps it, in bits 13 and 14.
    const int range = quad::__libm128_convert_80x2to128_chk(&result, &value, flip, exponent,
                                                            int(direction) << 13);
    const Real exact = scaled(flip % 2 ? -sum_of(value) : sum_of(value), exponent);
    ASSERT_EQ(to_string(Value::of(result)),
              to_string(Value::rounded(exact, kind_of<Quad>, direction)));
    // An overflow is reported even when the direction gives the largest finite number. Tininess is
    // judged before rounding, so a value just below 2^-16382 that rounds up to it still gives -1.
    const bool overflows = exact.exponent() > 16383 || fp::is_infinite(result);
    ASSERT_EQ(range, overflows ? 1 : exact.exponent() < -16382 ? -1 : 0);
  }
}

TEST(Multiword, RoundingUpToInfinityIsAnOverflow) {
  // Scaled by 2^16383, this is 2^16384 - 2^16263: its exponent is in range, but it lies closer to
  // 2^16384 than to the largest finite quad.
  const Pair below_two = {2, -0x1p-120L};
  Quad result;
  EXPECT_EQ(quad::__libm128_convert_80x2to128_chk(&result, &below_two, 0, 16383, 0), 1);
  EXPECT_TRUE(fp::is_infinite(result));
}

// x + offset * pi/4 less `octant` such steps, brought into [-pi, pi].
Real reduced(const Real& x, int octant) {
  mpfr_t angle, step;
  // An argument near 2^16384 uses up about 16384 bits of pi before the point, which leaves some
  // 600 for the remainder.
  mpfr_inits2(17000, angle, step, nullptr);
  mpfr_const_pi(step, MPFR_RNDN);
  mpfr_div_2ui(step, step, 2, MPFR_RNDN);
  mpfr_mul_si(angle, step, -octant, MPFR_RNDN);
  mpfr_add(angle, angle, x.get(), MPFR_RNDN);
  mpfr_mul_2ui(step, step, 3, MPFR_RNDN);
  Real rest;
  mpfr_remainder(rest.get(), angle, step, MPFR_RNDN);
  mpfr_clears(angle, step, nullptr);
  return rest;
}

TEST(Multiword, ReductionByQuarterPi) {
  Random random;
  std::vector<Quad> arguments = {16, 0x1p22, quad_of("max")};
  for (int count = 0; count < 1000; ++count) {
    arguments.push_back(binades(16, 0x1p16383L).draw<Quad>(random));
    arguments.push_back(binades(16, 0x1p200).draw<Quad>(random));
    // Quads next to multiples of pi/4, where subtracting the multiple cancels nearly all digits
    // and the relative error is hardest to keep.
    arguments.push_back(static_cast<Quad>(random.between(32, 1L << 40) * pi() / 4));
  }
  for (const Quad x : arguments) {
    // The routine gets x / 2^exponent together with the exponent, and must reduce x itself.
    const int exponent = random.coin() ? 0 : random.between(0, 100);
    const int offset = random.coin() ? 0 : 2 * random.between(-4, 4);
    const Quad passed = fp::add_to_exponent(x, -exponent);
    Pair rest;
    const int octant = quad::__libm128_reduce_pi04q(quad::low_word(passed), quad::high_word(passed),
                                                    exponent, offset, &rest);
    const Real exact = reduced(x, octant - offset);
    SCOPED_TRACE(to_string(Value::of(x)));
    // The octant is one of 0, 2, 4 and 6, so the remainder spans a quarter turn, with a margin of
    // 2^-9 at each end.
    ASSERT_EQ(octant & ~6, 0);
    ASSERT_TRUE(abs(exact) < pi() / 4 + 0x1p-9);
    ASSERT_LT(log2_relative_error(sum_of(rest), exact), -122);
  }
}

TEST(Multiword, SpecialResults) {
  const char* const texts[] = {"#ffff8000000000000000000000000000",
                               "0",
                               "-0",
                               "1",
                               "-1",
                               "1",
                               "-0",
                               "0",
                               "-1",
                               "inf",
                               "-inf",
                               "inf",
                               "0",
                               "-inf",
                               "-0",
                               "inf",
                               "-1",
                               "tiny",
                               "-tiny",
                               "0"};
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(Value::of(__libm128_const_q_table[i]), Value::of(quad_of(texts[i]))) << i;
  // Bits 23 to 30 of a float hold its exponent, so entry i is 2^(i - 127), as 127 gives 1, except
  // for zero at 0 and infinity at 255.
  for (uint32_t i = 0; i < 256; ++i) EXPECT_EQ(fp::bits(__libm128_scaleq_table_256x[i]), i << 23);
}

}  // namespace
}  // namespace vorn::test
