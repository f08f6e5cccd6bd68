// libkolrt, the runtime library beside libvorn: the processor's features, and binary128 arithmetic.
#pragma once

#include <cstdint>

#pragma GCC visibility push(default)

extern "C" {

// A set of kolrt::feature bits; 0 until __tarvo_cpu_features_init_x has filled it.
extern std::uint64_t __tarvo_cpu_feature_indicator_x;
void __tarvo_cpu_features_init_x();

// IEEE arithmetic in the SSE rounding direction. The result may be one of the operands.
void __addq(__float128* result, const __float128* a, const __float128* b);
void __subq(__float128* result, const __float128* a, const __float128* b);
void __mulq(__float128* result, const __float128* a, const __float128* b);
void __divq(__float128* result, const __float128* a, const __float128* b);
void __negq(__float128* result, const __float128* a);

// Non-zero if the relation holds. With a NaN only __neq does.
int __eqq(const __float128* a, const __float128* b);
int __neq(const __float128* a, const __float128* b);
int __ltq(const __float128* a, const __float128* b);
int __leq(const __float128* a, const __float128* b);
int __gtq(const __float128* a, const __float128* b);
int __geq(const __float128* a, const __float128* b);

// From the 80-bit format, which is exact, and to it.
void __ltoq(__float128* result, long double x);
long double __qtol(const __float128* x);
}

#pragma GCC visibility pop

// From `sse2` down this list, a feature is set only together with all those above it, and only if
// the kernel saves its registers. So one bit vouches for everything that code built for it may use.
namespace kolrt::feature {

constexpr std::uint64_t bit(int place) { return std::uint64_t{1} << place; }

inline constexpr std::uint64_t x87 = bit(1);
inline constexpr std::uint64_t sse = bit(5);
inline constexpr std::uint64_t sse2 = bit(6);
inline constexpr std::uint64_t sse3 = bit(7);
inline constexpr std::uint64_t ssse3 = bit(8);
inline constexpr std::uint64_t sse41 = bit(9);
inline constexpr std::uint64_t sse42 = bit(10);  // with POPCNT
inline constexpr std::uint64_t avx = bit(16);
// AVX2, FMA, BMI1, BMI2 and MOVBE
inline constexpr std::uint64_t avx2_group = bit(13) | bit(18) | bit(19) | bit(20) | bit(23);
// AVX-512 F, CD, DQ, BW and VL
inline constexpr std::uint64_t avx512_group = bit(24) | bit(27) | bit(34) | bit(37) | bit(38);

}  // namespace kolrt::feature
