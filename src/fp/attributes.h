// How functions are exported, inlined and allowed their instruction sets.
//
// No file is compiled for more than SSE2. A variant asks for more on its own definition, and
// everything under it is inlined, so no wide instruction can reach baseline code.
#pragma once

#define VORN_EXPORT extern "C" __attribute__((visibility("default")))
#define VORN_INLINE [[gnu::always_inline]] inline
#define VORN_RARE [[gnu::cold, gnu::noinline]]

// Out of line, and called as written. g++ would otherwise pass a long double that the function
// takes by reference as a copy, which the caller must load onto the x87 on every path.
#ifdef __clang__
#define VORN_OUT_OF_LINE [[gnu::noinline]]
#else
#define VORN_OUT_OF_LINE [[gnu::noipa]]
#endif

#define VORN_SSE3 __attribute__((target("sse3")))
#define VORN_SSE41 __attribute__((target("sse4.1")))
#define VORN_AVX __attribute__((target("avx2,fma,bmi2")))

// Exports the function `body`, defined earlier in the same file, under a further name.
#define VORN_ALIAS(name, body) VORN_EXPORT decltype(body) name __attribute__((alias(#body)))
