// The binary16 conversions: every half decoded, and every rounding boundary encoded, against MPFR.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "support/machine.h"

// Calls to the entries that take the half or the rounding operand in EAX: each moves the argument
// that the C convention put in ESI there, and jumps to the entry, which returns to the caller.
using Floats4 [[gnu::vector_size(16)]] = float;
using Halves8 [[gnu::vector_size(16)]] = vorn::uint16_t;

extern "C" {
float call_with_half(void* entry, unsigned half);
unsigned call_with_operand(void* entry, float x, unsigned operand);
Halves8 call_four_with_operand(void* entry, Floats4 x, unsigned operand);
}
using Floats8 [[gnu::vector_size(32)]] = float;
// A 32-byte vector travels in a YMM register only where the declaration is compiled for AVX, so
// this one and its caller carry the target attribute.
extern "C" [[gnu::target("avx")]] Halves8 call_eight_with_operand(void* entry, Floats8 x,
                                                                  unsigned operand);
// The entry pointer takes RDI, and a float or vector argument goes in XMM0 or YMM0 without using
// up an integer register, so the unsigned argument is in ESI in all four. A jump rather than a
// call leaves the stack and the return address as the caller made them. The section is pushed and
// popped so that the compiler's own output goes on where it was.
asm(".pushsection .text\n"
    "call_with_half: movl %esi, %eax; jmp *%rdi\n"
    "call_with_operand: movl %esi, %eax; jmp *%rdi\n"
    "call_four_with_operand: movl %esi, %eax; jmp *%rdi\n"
    "call_eight_with_operand: movl %esi, %eax; jmp *%rdi\n"
    ".popsection");

namespace vorn::test {
namespace {

// Eleven significant bits, the implicit leading one included, and five exponent bits.
constexpr Kind half_kind = {11, 5};
constexpr Kind wide_half_kind = {11, 15};  // the same digits, with room for any exponent

void* entry(const char* name) { return symbol(name); }

// The exponent is all ones, the quiet bit 0x200 is clear and some lower bit is set. So 0x7c01 is
// signalling, while 0x7c00 is infinity and 0x7e00 is a quiet NaN.
bool is_signalling_half(unsigned half) {
  return (half & 0x7c00) == 0x7c00 && (half & 0x200) == 0 && (half & 0x1ff) != 0;
}

// The float that a half stands for; a NaN keeps its payload, made quiet.
uint32_t expected_decoding(unsigned half) {
  const Value value = {half_kind, half};
  // The ten fraction bits move to the top of the float's 23, the sign moves from bit 15 to bit 31,
  // and 0x7fc00000 sets the quiet bit: 0xfc01 becomes 0xffc02000.
  if (value.is_nan()) return (half & 0x8000) << 16 | 0x7fc0'0000 | (half & 0x3ff) << 13;
  // A float holds every half exactly, so the rounding changes no value. Putting the sign in by
  // hand makes 0x8000 give 0x80000000, whatever sign the Real of a zero carries.
  return static_cast<uint32_t>(Value::rounded(value.real(), kind_of<float>).bits) | (half & 0x8000)
                                                                                        << 16;
}

// Holds the table, the scalar entry, the four-lane entry and the entry that reports through a
// pointer to the same expected bits, for all 65536 halves.
TEST(Half, DecodesEveryPattern) {
  const auto* table = static_cast<const uint32_t*>(entry("half_to_float_table"));
  const auto four = reinterpret_cast<Floats4 (*)(Halves8)>(entry("_mm_cvtph_ps"));
  const auto bits_of = reinterpret_cast<unsigned (*)(unsigned*, unsigned)>(entry("AVX_Half2Float"));
  void* const decode = entry("_cvtsh_ss");
  for (unsigned half = 0; half < 0x10000; ++half) {
    const uint32_t expected = expected_decoding(half);
    const uint32_t raised = is_signalling_half(half) ? fp::flag::invalid : 0;
    ASSERT_EQ(table[half], expected) << std::hex << half;

    // Even the smallest half, 2^-24, is a normal float, so neither mode may change a result. The
    // modes are set afresh for each half, and the flags are read before the four-lane call could
    // add its own.
    const ScopedModes modes({.denormals_are_zero = true, .flush_to_zero = true});
    ASSERT_EQ(fp::bits(call_with_half(decode, half)), expected) << std::hex << half;
    ASSERT_EQ(ScopedModes::flags(), raised) << std::hex << half;

    // The half under test sits in lane 2 among ones, so a result in the wrong lane shows.
    const Floats4 lanes = four(Halves8{0x3c00, 0x3c00, static_cast<uint16_t>(half), 0x3c00});
    ASSERT_EQ(fp::bits(lanes[2]), expected) << std::hex << half;
    ASSERT_EQ(fp::bits(lanes[0]), fp::bits(1.0f));

    // This entry returns the float's bits as an integer and sets the caller's word to 1 for a
    // signalling NaN, so the word must start at zero.
    unsigned flags = 0;
    ASSERT_EQ(bits_of(&flags, half), expected);
    ASSERT_EQ(flags, is_signalling_half(half) ? 1u : 0u);
  }
}

struct Encoding {
  unsigned half;
  uint32_t flags;
};

// IEEE rounding, with tininess after rounding; and overflow, as the processor's instruction also
// reports it, where a value above the largest half is cut to that.
Encoding expected_encoding(float x, Rounding direction) {
  const Value input = Value::of(x);
  if (input.is_nan())
    return {
        // Keeps the sign and the top ten fraction bits and sets the quiet bit 0x200. Payload bits
        // below those ten are lost, so 0x7f800001 gives 0x7e00.
        static_cast<unsigned>((fp::bits(x) >> 16 & 0x8000) | 0x7e00 | (fp::bits(x) >> 13 & 0x3ff)),
        input.is_signalling() ? fp::flag::invalid : 0u};
  const Real exact = input.real();
  const Value rounded = Value::rounded(exact, half_kind, direction);
  uint32_t flags = 0;
  if (fp::is_subnormal(x)) flags |= fp::flag::denormal;
  if (rounded.real() != exact && !exact.is_infinite()) {
    flags |= fp::flag::inexact;
    // To judge tininess after rounding, the value is rounded to eleven digits as if the exponent
    // had no lower limit, and then compared with 2^-14, the smallest normal half. 2^-14 - 2^-27
    // rounds to 2^-14 to nearest, so it is inexact without underflow; downward it gives 2^-14 -
    // 2^-25, which underflows.
    const Real unbounded = Value::rounded(exact, wide_half_kind, direction).real();
    if (abs(unbounded) < 0x1p-14) flags |= fp::flag::underflow;
    // Outward is the directed rounding that moves this sign away from zero. The other two directed
    // roundings cut a large value to 65504 and never reach infinity.
    const bool outward = direction == (exact.sign_bit() ? Rounding::downward : Rounding::upward);
    const bool cut = direction != Rounding::nearest && !outward;
    // 65519 shows the cases: to nearest it gives 65504 and is only inexact, upward it gives
    // infinity and overflows, and toward zero it is cut to 65504 and still reports overflow.
    if (abs(exact) > 65504 && (rounded.real().is_infinite() || cut)) flags |= fp::flag::overflow;
  }
  return {static_cast<unsigned>(rounded.bits), flags};
}

// The halves and the floats on both sides of them and of their midpoints.
std::vector<float> boundaries() {
  std::vector<float> floats;
  // The loop covers the finite halves from zero up, and negation below adds the other sign. For
  // the last one, 0x7bff, the next pattern is infinity and so is the midpoint, which is why 65520
  // is added by hand further down.
  for (unsigned half = 0; half < 0x7c00; ++half) {
    const Real value = Value{half_kind, half}.real();
    const Real next = Value{half_kind, half + 1}.real();
    for (const Real& point : {value, (value + next) / 2}) {
      // A half has eleven digits and a midpoint twelve, so both are exact in a float, and the two
      // nextafter calls give the floats directly beside them.
      const float x = Value::rounded(point, kind_of<float>).as<float>();
      for (const float y : {x, __builtin_nextafterf(x, 0), __builtin_nextafterf(x, 1e9f)})
        for (const float signed_y : {y, -y}) floats.push_back(signed_y);
    }
  }
  // Here are the smallest and largest subnormal floats and the smallest normal one, the midpoint
  // 2^-25 between zero and the smallest half with a value below it, and 65520, from which rounding
  // to nearest gives infinity.
  for (const float x : {0x1p-149f, 0x1p-126f, 0x1.fffffcp-127f, 0x1p-25f, 0x1p-26f, 65520.0f,
                        70000.0f, 0x1p127f, fp::infinity<float>})
    for (const float signed_x : {x, -x}) floats.push_back(signed_x);
  return floats;
}

TEST(Half, EncodesEveryBoundaryInEveryDirection) {
  const std::vector<float> floats = boundaries();
  void* const encode = entry("_cvtss_sh");
  for (const Rounding direction : all_directions) {
    const auto operand = static_cast<unsigned>(direction);
    for (const float x : floats) {
      const Encoding expected = expected_encoding(x, direction);
      // The operand decides, whatever MXCSR says; with bit 2 set, MXCSR does.
      for (const auto& [mxcsr_direction, given] :
           {std::pair{Rounding(3 - operand), operand}, {direction, operand | 4 | 8}}) {
        // 3 - operand pairs 0 with 3 and 1 with 2, so in the first case MXCSR never holds the
        // direction asked for. Flush-to-zero is on, yet subnormal halves are still expected in
        // full, and bit 3 of the second operand does not keep the flags from being raised.
        const ScopedModes modes({.sse = mxcsr_direction, .flush_to_zero = true});
        const unsigned half = call_with_operand(encode, x, given);
        ASSERT_EQ(half, expected.half) << name_of(direction) << " " << x;
        ASSERT_EQ(ScopedModes::flags(), expected.flags) << name_of(direction) << " " << x;
      }
    }
  }
}

TEST(Half, EncodesToNearestWithoutFlags) {
  const auto fast = reinterpret_cast<uint16_t (*)(float)>(entry("_fast_cvtss_sh"));
  const auto four = reinterpret_cast<Halves8 (*)(Floats4)>(entry("_mm_fast_cvtps_ph"));
  for (const float x : boundaries()) {
    const unsigned expected = fp::is_subnormal(x) ? ((fp::bits(x) >> 16) & 0x8000)
                                                  : expected_encoding(x, Rounding::nearest).half;
    // These forms take no operand and must round to nearest whatever MXCSR says: upward, 1 + 2^-12
    // would become 0x3c01 instead of 0x3c00. The expected half is worked out before the modes are
    // set, so its arithmetic cannot touch the flags read below.
    const ScopedModes modes({.sse = Rounding::upward});
    ASSERT_EQ(fast(x), expected) << x;
    const Halves8 halves = four(Floats4{1, x, 1, 1});
    ASSERT_EQ(halves[1], expected) << x;
    ASSERT_EQ(halves[4] | halves[5] | halves[6] | halves[7], 0);
    ASSERT_EQ(ScopedModes::flags(), 0u) << x;
  }
}

TEST(Half, EncodesSubnormalFloatsAsZeroWhenTheyAreZero) {
  const ScopedModes modes({.denormals_are_zero = true});
  // Operand 1 rounds downward, which would take -2^-130 to 0x8001 with flags. Read as zero, it
  // keeps its sign, gives 0x8000 and raises nothing.
  EXPECT_EQ(call_with_operand(entry("_cvtss_sh"), -0x1p-130f, 1), 0x8000u);
  EXPECT_EQ(ScopedModes::flags(), 0u);
}

TEST(Half, SignallingNansBecomeQuiet) {
  const ScopedModes modes({});
  EXPECT_EQ(call_with_operand(entry("_cvtss_sh"), fp::from_bits<float>(0x7f80'0001), 0), 0x7e00u);
  EXPECT_EQ(ScopedModes::flags(), fp::flag::invalid);
}

// Lanes keep their order, share their flags, and leave the upper half of the result zero.
TEST(Half, EncodesFourLanesTogether) {
  const ScopedModes modes({});
  // 65520 ties up to infinity with overflow and inexact, and 2^-30 falls to zero with underflow
  // and inexact; 1 and -2 are exact and add no flag.
  const Halves8 halves =
      call_four_with_operand(entry("_mm_cvtps_ph"), Floats4{1, 65520, 0x1p-30f, -2}, 0);
  EXPECT_EQ(halves[0], 0x3c00);
  EXPECT_EQ(halves[1], 0x7c00);
  EXPECT_EQ(halves[2], 0);
  EXPECT_EQ(halves[3], 0xc000);
  EXPECT_EQ(halves[4] | halves[5] | halves[6] | halves[7], 0);
  EXPECT_EQ(ScopedModes::flags(), fp::flag::overflow | fp::flag::underflow | fp::flag::inexact);
}

// The eight-lane forms, which need AVX, give each lane what the scalar forms give.
[[gnu::target("avx")]] void check_eight_lanes() {
  // 0x1.004p0 is the half after 1. 0x1.002p0 and 0x1.006p0 are midpoints that go to the even
  // neighbour, 0x3c00 and 0x3c02. -2^-24 is the smallest negative half, and 3e-5 lies among the
  // subnormal halves and is inexact.
  const Floats8 x = {1, -65520, 0x1p-30f, 0x1.004p0f, 0x1.002p0f, 0x1.006p0f, -0x1p-24f, 3e-5f};
  const auto decode = reinterpret_cast<Floats8 (*)(Halves8)>(entry("_mm256_cvtph_ps"));
  const auto fast = reinterpret_cast<Halves8 (*)(Floats8)>(entry("_mm256_fast_cvtps_ph"));
  for (const unsigned operand : {0u, 1u, 2u, 3u}) {
    const ScopedModes modes({});
    const Halves8 halves = call_eight_with_operand(entry("_mm256_cvtps_ph"), x, operand);
    // The lanes share one MXCSR, so the flags to expect are the union of what each lane raises by
    // itself.
    uint32_t flags = 0;
    for (int i = 0; i < 8; ++i) {
      const Encoding expected = expected_encoding(x[i], Rounding(operand));
      EXPECT_EQ(halves[i], expected.half) << operand << " " << i;
      flags |= expected.flags;
    }
    EXPECT_EQ(ScopedModes::flags(), flags);
    const Floats8 back = decode(halves);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(fp::bits(back[i]), expected_decoding(halves[i]));
  }
  const Halves8 nearest = fast(x);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(nearest[i], expected_encoding(x[i], Rounding::nearest).half);
}

TEST(Half, EncodesAndDecodesEightLanes) {
  // Only the function called below is compiled for AVX, so this check runs before any such
  // instruction.
  if (!__builtin_cpu_supports("avx")) GTEST_SKIP() << "no AVX";
  check_eight_lanes();
}

// An unmasked exception traps, after the results are made and before MXCSR takes their flags.
TEST(Half, TrapsForAnUnmaskedException) {
  void* const encode = entry("_cvtss_sh");
  // The statement runs in a child process, where clearing the mask bit lets the exception trap.
  // Reaching exit(0) means that nothing trapped, and fails the test.
  EXPECT_EXIT(
      {
        fp::mxcsr::write(fp::mxcsr::read() & ~(fp::flag::invalid << fp::mxcsr::mask_shift));
        call_with_operand(encode, fp::from_bits<float>(0x7f80'0001), 0);
        std::exit(0);
      },
      testing::KilledBySignal(SIGFPE), "");
  EXPECT_EXIT(
      {
        fp::mxcsr::write(fp::mxcsr::read() & ~(fp::flag::inexact << fp::mxcsr::mask_shift));
        call_with_operand(encode, 1.0f, 0);
        call_with_operand(encode, 0.1f, 0);
        std::exit(0);
      },
      testing::KilledBySignal(SIGFPE), "");
}

TEST(Half, RaisesOneExceptionOnDemand) {
  // Indexed by the argument of the dummy call. 1 and 4 raise the same pair, and 5 raises nothing.
  const uint32_t expected[] = {fp::flag::denormal,
                               fp::flag::underflow | fp::flag::inexact,
                               fp::flag::overflow | fp::flag::inexact,
                               fp::flag::invalid,
                               fp::flag::underflow | fp::flag::inexact,
                               0};
  for (const char* name : {"__float16_dummy", "__float16_dummy_avx"}) {
    if (std::string(name).ends_with("avx") && !__builtin_cpu_supports("avx")) continue;
    const auto dummy = reinterpret_cast<void (*)(int)>(entry(name));
    for (int kind = 0; kind < 6; ++kind) {
      const ScopedModes modes({});
      dummy(kind);
      EXPECT_EQ(ScopedModes::flags(), expected[kind]) << name << " " << kind;
    }
  }
}

}  // namespace
}  // namespace vorn::test
