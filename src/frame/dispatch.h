// Entry points and lazy dispatch. One line in frame/entries/ makes everything that a function
// needs:
//
//   VORN_DISPATCHED(exp, double(double), ex_e7_l9);
//
// gives the stubs `exp` and `__libm_exp`, which jump through `__libm_exp_chosen_core_func`. That
// pointer starts at an initialiser, which swaps in the implementation for the feature level.
//
// The stubs are assembly, so that at any optimisation they have no frame, leave every argument
// where it is and keep an address of their own.
#pragma once

#include <type_traits>

#include "fp/bits.h"

// The words that every call reads share their cache line with nothing. The second subsection pads
// the last of them.
#define VORN_OWN_CACHE_LINE alignas(64) __attribute__((section("vorn_dispatch")))
asm(".pushsection vorn_dispatch, 1, \"aw\"; .balign 64; .popsection");

namespace vorn::frame {

inline constexpr int baseline_level = 4;
inline constexpr int highest_level = 11;

template <class T>
VORN_INLINE T load(const T& shared) {
  return __atomic_load_n(&shared, __ATOMIC_RELAXED);
}

template <class T>
VORN_INLINE bool replace(T& shared, std::type_identity_t<T> expected,
                         std::type_identity_t<T> desired) {
  return __atomic_compare_exchange_n(&shared, &expected, desired, false, __ATOMIC_SEQ_CST,
                                     __ATOMIC_SEQ_CST);
}

// Waits until the feature level is known. A level that no table has a slot for gives the baseline.
int dispatch_level();

// `Entry` names the chosen pointer and the implementations from the baseline level up.
template <class Entry, class Signature>
struct Dispatch;

template <class Entry, class Result, class... Arguments>
struct Dispatch<Entry, Result(Arguments...)> {
  using Implementation = Result (*)(Arguments...);

  // Threads that race here all offer the same implementation, so it does not matter which wins.
  [[gnu::cold]] static Result dispatch_table_init(Arguments... arguments) {
    replace(Entry::chosen(), dispatch_table_init, Entry::dispatch_table[dispatch_level()]);
    return load(Entry::chosen())(arguments...);
  }
};

}  // namespace vorn::frame

// clang-format off

// The level patterns: the variant for each level from 4 to 11.
#define VORN_LEVELS_ex_e7(f)       f##_ex, f##_e7, f##_e7, f##_e7, f##_e7, f##_e7, f##_e7, f##_e7
#define VORN_LEVELS_ex_e7_l9(f)    f##_ex, f##_e7, f##_e7, f##_e7, f##_e7, f##_e7, f##_l9, f##_l9
#define VORN_LEVELS_ex_l9(f)       f##_ex, f##_ex, f##_ex, f##_ex, f##_ex, f##_ex, f##_l9, f##_l9
#define VORN_LEVELS_ex_e7_y8(f)    f##_ex, f##_e7, f##_e7, f##_y8, f##_y8, f##_y8, f##_y8, f##_y8
#define VORN_LEVELS_ex_y8(f)       f##_ex, f##_ex, f##_ex, f##_y8, f##_y8, f##_y8, f##_y8, f##_y8
#define VORN_LEVELS_ex_e7_y8_l9(f) f##_ex, f##_e7, f##_e7, f##_y8, f##_y8, f##_y8, f##_l9, f##_l9
#define VORN_LEVELS_ex_e9(f)       f##_ex, f##_ex, f##_ex, f##_ex, f##_ex, f##_e9, f##_e9, f##_e9

#define VORN_STUB(name, Signature, instructions)                                                   \
  static_assert(std::is_same_v<decltype(name), Signature>);                                        \
  asm(".pushsection .text; .balign 16; .globl " #name "; .type " #name ", @function\n"             \
      #name ": .cfi_startproc; " instructions "; .cfi_endproc\n"                                   \
      ".size " #name ", . - " #name "; .popsection")

// A program may hold a copy of the pointer by relocation, so it is reached through the GOT.
#define VORN_JUMP_TO_CHOSEN(name) \
  "movq __libm_" #name "_chosen_core_func@GOTPCREL(%rip), %r11; jmp *(%r11)"

// A dispatched function without a twin, as the binary128 functions are.
#define VORN_DISPATCHED_ALONE(name, Signature, pattern)                                            \
  namespace {                                                                                      \
  struct Entry_##name : vorn::frame::Dispatch<Entry_##name, Signature> {                           \
    static Implementation& chosen() { return __libm_##name##_chosen_core_func; }                   \
    alignas(64) static constexpr Implementation dispatch_table[16] = {                             \
        dispatch_table_init, nullptr, nullptr, nullptr, VORN_LEVELS_##pattern(__libm_##name)};     \
  };                                                                                               \
  }                                                                                                \
  VORN_OWN_CACHE_LINE constinit Entry_##name::Implementation __libm_##name##_chosen_core_func =    \
      Entry_##name::dispatch_table_init;                                                           \
  VORN_STUB(name, Signature, VORN_JUMP_TO_CHOSEN(name))

#define VORN_DISPATCHED(name, Signature, pattern)                                                  \
  VORN_DISPATCHED_ALONE(name, Signature, pattern);                                                 \
  VORN_STUB(__libm_##name, Signature, VORN_JUMP_TO_CHOSEN(name))

// A function whose one implementation is __libm_<name>_ex.
#define VORN_FORWARDED(name, Signature)                                                            \
  static_assert(std::is_same_v<decltype(__libm_##name##_ex), Signature>);                          \
  VORN_STUB(name, Signature, "jmp __libm_" #name "_ex@PLT");                                       \
  VORN_STUB(__libm_##name, Signature, "jmp __libm_" #name "_ex@PLT")

// clang-format on
