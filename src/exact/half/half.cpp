// Conversions between binary16 and float, under the names of the processor's conversion
// instructions, in integer arithmetic.
//
// Decoding is exact, and reads a table. Encoding rounds in the direction of an immediate operand or
// of MXCSR: the flags of every lane are gathered in an image of MXCSR, and added to the real one
// once, after an operation that traps for any of them that is unmasked. The fast encoders round to
// nearest, and leave MXCSR alone.
#include <vorn/exact.h>

#include "exact/half/decoding.h"
#include "fp/fp.h"

namespace vorn::exact {
namespace {

using Floats4 [[gnu::vector_size(16)]] = float;
using Floats8 [[gnu::vector_size(32)]] = float;
using Halves8 [[gnu::vector_size(16)]] = uint16_t;

using fp::Rounding;

// The immediate operand of the encoders: a direction, or with this bit the one in MXCSR.
constexpr uint32_t direction_of_mxcsr = 4;

// The flags that an encoding can add to MXCSR: all but divide-by-zero.
constexpr uint32_t encoding_flags = fp::flag::all & ~fp::flag::divide_by_zero;

struct Float {
  uint32_t sign;  // at the place of a half's sign
  uint32_t field;
  uint32_t fraction;
};

VORN_INLINE Float fields_of(uint32_t bits) {
  return {(bits >> 16) & Half::sign_mask, (bits >> 23) & 0xff, bits & 0x7f'ffff};
}

// Whether a direction takes a magnitude of this sign away from zero.
VORN_INLINE bool outward(Rounding direction, uint32_t sign) {
  return direction == (sign != 0 ? Rounding::downward : Rounding::upward);
}

VORN_INLINE bool rounds_up(Rounding direction, uint32_t sign, bool last, bool round, bool sticky) {
  if (direction == Rounding::nearest) return round && (sticky || last);
  return outward(direction, sign) && (round || sticky);
}

// Magnitudes below the smallest subnormal half, or of a float subnormal.
VORN_INLINE uint32_t below_all(uint32_t* tiny, uint32_t* image, Rounding direction, uint32_t sign,
                               uint32_t flags) {
  *tiny = 1;
  *image |= flags;
  return sign | (outward(direction, sign) ? 1 : 0);
}

VORN_INLINE uint32_t overflowing(uint32_t* image, Rounding direction, uint32_t sign) {
  *image |= fp::flag::overflow | fp::flag::inexact;
  const bool to_infinity = direction == Rounding::nearest || outward(direction, sign);
  return sign | (to_infinity ? Half::exponent_mask : Half::max_finite);
}

// 2^-25 <= |x| < 2^16: eleven significant bits, rounded; normal or subnormal.
VORN_INLINE uint32_t encode_ordinary(uint32_t* tiny, uint32_t* image, Rounding direction, Float x) {
  const int exponent = static_cast<int>(x.field) - fp::Format<float>::bias;
  const uint32_t significand = 1 << Half::fraction_bits | x.fraction >> 13;
  const bool round = (x.fraction >> 12) & 1;
  const bool sticky = (x.fraction & 0xfff) != 0;
  const bool up = rounds_up(direction, x.sign, significand & 1, round, sticky);

  const uint32_t rounded = significand + up;
  const int rounded_exponent = exponent + static_cast<int>(rounded >> (Half::fraction_bits + 1));
  if (rounded_exponent >= 1 - Half::bias) {
    if (rounded_exponent > Half::bias) return overflowing(image, direction, x.sign);
    const uint32_t kept = rounded >> (rounded >> (Half::fraction_bits + 1));
    if (round || sticky) *image |= fp::flag::inexact;
    // Between the largest half and 2^16, a direction toward zero gives the largest, as an overflow.
    if (rounded_exponent == Half::bias && kept == 0x7ff && (round || sticky) &&
        direction != Rounding::nearest && !outward(direction, x.sign))
      *image |= fp::flag::overflow;
    return x.sign | static_cast<uint32_t>(rounded_exponent + Half::bias) << Half::fraction_bits |
           (kept & Half::fraction_mask);
  }

  // Subnormal: the bits below 2^-24 are rounded off the unrounded significand.
  *tiny = 1;
  const auto shift = static_cast<uint32_t>(1 - Half::bias - exponent);
  const uint32_t shifted = significand >> shift;
  const bool shifted_round = (significand >> (shift - 1)) & 1;
  const bool shifted_sticky = (significand & ((1u << (shift - 1)) - 1)) != 0 || round || sticky;
  if (shifted_round || shifted_sticky) *image |= fp::flag::underflow | fp::flag::inexact;
  return x.sign |
         (shifted + rounds_up(direction, x.sign, shifted & 1, shifted_round, shifted_sticky));
}

// The half of the float with these bits, rounded as the image of MXCSR says. Its flags are added to
// the image, and *tiny is set where the result is tiny.
uint32_t AVX_Float2Half(uint32_t* tiny, uint32_t* image, uint32_t bits) {
  const Float x = fields_of(bits);
  const auto direction =
      Rounding((*image & fp::mxcsr::rounding_field) >> fp::mxcsr::rounding_shift);
  if (x.field == 0xff) {
    if (x.fraction == 0) return x.sign | Half::exponent_mask;
    const bool signalling = (x.fraction & fp::Format<float>::quiet_bit) == 0;
    if (signalling) *image |= fp::flag::invalid;
    return x.sign | Half::exponent_mask | (signalling ? Half::quiet_bit : 0) |
           ((x.fraction >> 13) & Half::fraction_mask);
  }
  if (x.field == 0) {
    if (x.fraction == 0 || (*image & fp::mxcsr::denormals_are_zero) != 0) return x.sign;
    return below_all(tiny, image, direction, x.sign,
                     fp::flag::denormal | fp::flag::underflow | fp::flag::inexact);
  }
  if (direction == Rounding::nearest &&
      ((x.field >= 113 && x.field <= 141) || (x.field == 142 && x.fraction < 0x7f'f000) ||
       (x.field == 112 && x.fraction == 0x7f'f000))) {
    // The normal halves, and the largest float below 2^-14 that rounds up to it.
    const uint32_t dropped = x.fraction & 0x1fff;
    uint32_t result =
        x.sign + ((x.field - 112) << Half::fraction_bits) + ((x.fraction + 0x1000) >> 13);
    if (dropped == 0x1000 && (result & 1) != 0) --result;
    if (dropped != 0) *image |= fp::flag::inexact;
    return result;
  }
  if (x.field >= 143) return overflowing(image, direction, x.sign);
  if (x.field <= 101)
    return below_all(tiny, image, direction, x.sign, fp::flag::underflow | fp::flag::inexact);
  return encode_ordinary(tiny, image, direction, x);
}

// The same, to nearest, raising nothing.
uint32_t AVX_Float2Half1(uint32_t*, uint32_t*, uint32_t bits) {
  uint32_t tiny = 0;
  uint32_t image = 0;
  return AVX_Float2Half(&tiny, &image, bits);
}

VORN_INLINE uint32_t fast_encoding(uint32_t bits) {
  const Float x = fields_of(bits);
  if (x.field - 113 <= 142 - 113) {
    // A carry out of the fraction moves into the exponent, and past the largest to infinity.
    const uint32_t rounded = (x.fraction + 0xfff + ((x.fraction >> 13) & 1)) >> 13;
    return x.sign + (x.field << Half::fraction_bits) - 0x1'c000 + rounded;
  }
  return AVX_Float2Half1(nullptr, nullptr, bits);
}

// What each exception does when its flag is raised: it traps if it is unmasked.
template <int kind>
VORN_INLINE void raise_exception() {
  if constexpr (kind == 0)
    fp::evaluate(fp::opaque(0x1p-1074) + 0x1p-1074);  // denormal
  else if constexpr (kind == 1 || kind == 4)
    fp::raise_underflow();  // underflow and inexact
  else if constexpr (kind == 2)
    fp::raise_overflow();
  else
    fp::evaluate(fp::opaque(0.0) / 0.0);  // invalid
}

VORN_INLINE void raise_exception(int kind) {
  switch (kind) {
    case 0:
      return raise_exception<0>();
    case 1:
      return raise_exception<1>();
    case 2:
      return raise_exception<2>();
    case 3:
      return raise_exception<3>();
    case 4:
      return raise_exception<4>();
    default:
      return;
  }
}

// The first unmasked exception among those that the image holds traps, under the caller's MXCSR.
VORN_INLINE void trap_unmasked(uint32_t image, uint32_t tiny) {
  const uint32_t raised = image & ~(image >> fp::mxcsr::mask_shift);
  const bool underflow_unmasked = (image & fp::flag::underflow << fp::mxcsr::mask_shift) == 0;
  if ((raised & fp::flag::invalid) != 0)
    raise_exception<3>();
  else if ((raised & fp::flag::denormal) != 0)
    raise_exception<0>();
  else if ((raised & fp::flag::overflow) != 0)
    raise_exception<2>();
  else if (underflow_unmasked && tiny != 0)
    raise_exception<1>();
  else if ((raised & fp::flag::inexact) != 0)
    raise_exception<4>();
}

template <int lanes, class Floats>
VORN_INLINE Halves8 encode_lanes(const Floats& x, uint32_t immediate) {
  const uint32_t caller = fp::mxcsr::read();
  uint32_t image = caller & ~(fp::flag::all | fp::mxcsr::flush_to_zero);
  if ((immediate & direction_of_mxcsr) == 0)
    image = (image & ~fp::mxcsr::rounding_field) | (immediate & 3) << fp::mxcsr::rounding_shift;
  uint32_t tiny = 0;
  Halves8 halves = {};
  for (int i = 0; i < lanes; ++i)
    halves[i] = static_cast<uint16_t>(AVX_Float2Half(&tiny, &image, fp::bits(float{x[i]})));
  trap_unmasked(image, tiny);
  fp::mxcsr::write(caller | (image & encoding_flags));
  return halves;
}

template <int lanes, class Floats>
VORN_INLINE Halves8 encode_lanes_fast(const Floats& x) {
  Halves8 halves = {};
  for (int i = 0; i < lanes; ++i)
    halves[i] = static_cast<uint16_t>(fast_encoding(fp::bits(float{x[i]})));
  return halves;
}

// A signalling NaN raises invalid, by a write: no trap follows.
template <int lanes, class Floats>
VORN_INLINE void decode_lanes(const Halves8& halves, Floats& x) {
  bool signalling = false;
  for (int i = 0; i < lanes; ++i) {
    x[i] = fp::from_bits<float>(half_to_float_table[halves[i]]);
    signalling |= fp16_is_a_snan(halves[i]);
  }
  if (signalling) [[unlikely]]
    fp::mxcsr::write(fp::mxcsr::read() | fp::flag::invalid);
}

}  // namespace

// The bodies of the entries that take the half or the immediate in EAX.
extern "C" {
[[gnu::visibility("hidden")]] float vorn_cvtsh_ss(uint32_t half) {
  Floats4 x;
  decode_lanes<1>(Halves8{static_cast<uint16_t>(half)}, x);
  return x[0];
}

[[gnu::visibility("hidden")]] uint32_t vorn_cvtss_sh(float x, uint32_t immediate) {
  return encode_lanes<1>(Floats4{x}, immediate)[0];
}

[[gnu::visibility("hidden")]] Halves8 vorn_mm_cvtps_ph(Floats4 x, uint32_t immediate) {
  return encode_lanes<4>(x, immediate);
}

[[gnu::visibility("hidden")]] VORN_AVX Halves8 vorn_mm256_cvtps_ph(Floats8 x, uint32_t immediate) {
  return encode_lanes<8>(x, immediate);
}
}

// The entries move EAX to the register of the body's integer argument.
#define VORN_EAX_SHIM(name, move)                                                            \
  asm(".pushsection .text; .balign 16; .globl " #name "; .type " #name ", @function\n" #name \
      ": .cfi_startproc; " move "; jmp vorn" #name                                           \
      "; .cfi_endproc\n"                                                                     \
      ".size " #name ", . - " #name "; .popsection")

VORN_EAX_SHIM(_cvtsh_ss, "movzwl %ax, %edi");
VORN_EAX_SHIM(_cvtss_sh, "movl %eax, %edi");
VORN_EAX_SHIM(_mm_cvtps_ph, "movl %eax, %edi");
VORN_EAX_SHIM(_mm256_cvtps_ph, "movl %eax, %edi");

VORN_EXPORT Floats4 _mm_cvtph_ps(Halves8 halves) {
  Floats4 x;
  decode_lanes<4>(halves, x);
  return x;
}

VORN_EXPORT VORN_AVX Floats8 _mm256_cvtph_ps(Halves8 halves) {
  Floats8 x;
  decode_lanes<8>(halves, x);
  return x;
}

VORN_EXPORT uint16_t _fast_cvtss_sh(float x) {
  return static_cast<uint16_t>(fast_encoding(fp::bits(x)));
}

VORN_EXPORT Halves8 _mm_fast_cvtps_ph(Floats4 x) { return encode_lanes_fast<4>(x); }

VORN_EXPORT VORN_AVX Halves8 _mm256_fast_cvtps_ph(Floats8 x) { return encode_lanes_fast<8>(x); }

VORN_EXPORT unsigned AVX_Half2Float(unsigned* flags, unsigned half) {
  if (fp16_is_a_snan(half & 0xffff)) *flags |= 1;
  return half_to_float_table[half & 0xffff];
}

VORN_EXPORT void __float16_dummy(int kind) { raise_exception(kind); }
VORN_EXPORT VORN_AVX void __float16_dummy_avx(int kind) { raise_exception(kind); }

}  // namespace vorn::exact
