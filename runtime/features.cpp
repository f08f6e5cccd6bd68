// The processor's feature word, from CPUID and XGETBV.
#include <cpuid.h>

#include "kolrt.h"

namespace kolrt {
namespace {

// The registers that the kernel saves, as XCR0 lists them.
constexpr unsigned ymm_state = 0x06;
// Contains the two bits of ymm_state, so passing this test implies passing that one.
constexpr unsigned zmm_state = 0xe6;

struct Leaf {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
};

// All zeros if the processor lacks the leaf.
Leaf cpuid(unsigned number) {
  Leaf leaf;
  // When the leaf is above the processor's maximum, this call writes nothing and the zero
  // initialisers stand.
  __get_cpuid_count(number, 0, &leaf.eax, &leaf.ebx, &leaf.ecx, &leaf.edx);
  return leaf;
}

// XGETBV faults unless the OSXSAVE bit is set, so detect tests that bit first and otherwise takes
// the state as 0, which fails the AVX rung.
unsigned saved_state() {
  unsigned low = 0;
  asm volatile("xgetbv" : "=a"(low) : "c"(0) : "edx");
  return low;
}

bool has(unsigned word, unsigned bits) { return (word & bits) == bits; }

std::uint64_t detect() {
  const unsigned basic = cpuid(1).ecx;
  const unsigned extended = cpuid(7).ebx;
  const unsigned state = has(basic, bit_OSXSAVE) ? saved_state() : 0;
  constexpr unsigned avx512 =
      bit_AVX512F | bit_AVX512CD | bit_AVX512DQ | bit_AVX512BW | bit_AVX512VL;

  const struct {
    bool present;
    std::uint64_t features;
  } ladder[] = {
      {has(basic, bit_SSE3), feature::sse3},
      {has(basic, bit_SSSE3), feature::ssse3},
      {has(basic, bit_SSE4_1), feature::sse41},
      {has(basic, bit_SSE4_2 | bit_POPCNT), feature::sse42},
      {has(basic, bit_AVX) && has(state, ymm_state), feature::avx},
      {has(basic, bit_FMA | bit_MOVBE) && has(extended, bit_AVX2 | bit_BMI | bit_BMI2),
       feature::avx2_group},
      {has(extended, avx512) && has(state, zmm_state), feature::avx512_group},
  };

  std::uint64_t word = feature::x87 | feature::sse | feature::sse2;  // every x86-64 has these
  for (const auto& [present, features] : ladder) {
    // Stopping at the first gap keeps the set cumulative: with AVX2 but no FMA the word ends at
    // avx, even if the AVX-512 bits are present.
    if (!present) break;
    word |= features;
  }
  return word;
}

}  // namespace
}  // namespace kolrt

std::uint64_t __tarvo_cpu_feature_indicator_x = 0;

void __tarvo_cpu_features_init_x() {
  // The word is built locally and stored once, so a concurrent atomic reader sees 0 or the full
  // set, never a partial one.
  __atomic_store_n(&__tarvo_cpu_feature_indicator_x, kolrt::detect(), __ATOMIC_RELAXED);
}
