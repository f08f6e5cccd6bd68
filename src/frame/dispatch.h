// Entry points and lazy dispatch. Each function has one line in a list under frame/entries/, which
// names its signature and all its forms:
//
//   VORN_DISPATCHED(exp, double(double), ex, e7, l9, z0, bwr)
//
// gives the stubs `exp` and `__libm_exp`, which jump through `__libm_exp_chosen_core_func`. That
// pointer starts at an initialiser, which swaps in the implementation for the feature level: the
// newest of the forms that the level can run. `_z0` and `__bwr_` are reached by name alone. Each
// form must be declared with the signature, and the tests hold the lists against the registry,
// the headers and the library's exports.
//
// The stubs are assembly, so that at any optimisation they have no frame, leave every argument
// where it is and keep an address of their own.
#pragma once

#include <array>
#include <initializer_list>
#include <type_traits>

#include "fp/bits.h"

// The words that every call reads share their cache line with nothing. The second subsection pads
// the last of them.
#define VORN_OWN_CACHE_LINE alignas(64) __attribute__((section("vorn_dispatch")))
asm(".pushsection vorn_dispatch, 1, \"aw\"; .balign 64; .popsection");

namespace vorn::frame {

inline constexpr int baseline_level = 4;
inline constexpr int highest_level = 11;
// The slots of a dispatch table: slot 0 and those of the levels from the baseline up are filled.
inline constexpr int table_slots = 16;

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

// A form of a function and the lowest feature level that chooses it; 0 for one that no table holds.
template <class Implementation>
struct Offer {
  int level;
  Implementation implementation;
};

// Not constexpr, so that a list whose forms are out of order does not compile.
void forms_run_from_the_baseline_to_the_newest();

// For each level, the newest form that it can run; slot 0 holds the initialiser. The forms come
// from the oldest to the newest, the first for the baseline.
template <class Implementation>
consteval std::array<Implementation, table_slots> dispatch_table_of(
    Implementation initialiser, std::initializer_list<Offer<Implementation>> offers) {
  std::array<Implementation, table_slots> table = {initialiser};
  int newest = 0;
  for (const auto& [level, implementation] : offers) {
    if (level == 0) continue;
    if (level <= newest || (newest == 0 && level != baseline_level))
      forms_run_from_the_baseline_to_the_newest();
    for (int slot = level; slot <= highest_level; ++slot) table[slot] = implementation;
    newest = level;
  }
  return table;
}

// Whether a function has only the baseline form to enter, besides those reached by name.
template <class Implementation>
consteval bool only_baseline(std::initializer_list<Offer<Implementation>> offers) {
  int entered = 0;
  for (const auto& offer : offers)
    if (offer.level != 0 && (offer.level != baseline_level || ++entered > 1)) return false;
  return entered == 1;
}

// `Entry` names the chosen pointer and the table of implementations.
template <class Entry, class Signature>
struct Dispatch;

template <class Entry, class Result, class... Arguments>
struct Dispatch<Entry, Result(Arguments...)> {
  using Implementation = Result (*)(Arguments...);
  using Table = std::array<Implementation, table_slots>;

  // Threads that race here all offer the same implementation, so it does not matter which wins.
  [[gnu::cold]] static Result dispatch_table_init(Arguments... arguments) {
    replace(Entry::chosen(), dispatch_table_init, Entry::dispatch_table[dispatch_level()]);
    return load(Entry::chosen())(arguments...);
  }
};

}  // namespace vorn::frame

// clang-format off

// The name of each form of a function f, and the lowest level that chooses it.
#define VORN_FORM_ex(f)  __libm_##f##_ex
#define VORN_FORM_e7(f)  __libm_##f##_e7
#define VORN_FORM_y8(f)  __libm_##f##_y8
#define VORN_FORM_e9(f)  __libm_##f##_e9
#define VORN_FORM_l9(f)  __libm_##f##_l9
#define VORN_FORM_z0(f)  __libm_##f##_z0
#define VORN_FORM_bwr(f) __bwr_##f
#define VORN_LEVEL_ex  4
#define VORN_LEVEL_e7  5
#define VORN_LEVEL_y8  7
#define VORN_LEVEL_e9  9
#define VORN_LEVEL_l9  10
#define VORN_LEVEL_z0  0
#define VORN_LEVEL_bwr 0

// macro(f, form) for each form named after f: enough rescans for eight forms.
#define VORN_RESCAN(...)  VORN_RESCAN4(VORN_RESCAN4(__VA_ARGS__))
#define VORN_RESCAN4(...) VORN_RESCAN2(VORN_RESCAN2(__VA_ARGS__))
#define VORN_RESCAN2(...) VORN_RESCAN1(VORN_RESCAN1(__VA_ARGS__))
#define VORN_RESCAN1(...) __VA_ARGS__
#define VORN_EACH_FORM(macro, f, ...) __VA_OPT__(VORN_RESCAN(VORN_EACH_STEP(macro, f, __VA_ARGS__)))
#define VORN_EACH_STEP(macro, f, form, ...) \
  macro(f, form) __VA_OPT__(VORN_EACH_AGAIN VORN_PARENS (macro, f, __VA_ARGS__))
#define VORN_EACH_AGAIN() VORN_EACH_STEP
#define VORN_PARENS ()

#define VORN_OFFER(f, form) {VORN_LEVEL_##form, VORN_FORM_##form(f)},
#define VORN_DECLARED(f, form) \
  static_assert(std::is_same_v<decltype(VORN_FORM_##form(f)), Signature_##f>);
#define VORN_OFFERS(name, ...) {VORN_EACH_FORM(VORN_OFFER, name, __VA_ARGS__)}

// The signature under a name of the function's own, and a check that every form has it.
#define VORN_FORMS_OF(name, Signature, ...)                                                        \
  using Signature_##name = Signature;                                                              \
  VORN_EACH_FORM(VORN_DECLARED, name, __VA_ARGS__)                                                 \
  static_assert(std::is_same_v<decltype(name), Signature>)

#define VORN_STUB(name, Signature, instructions)                                                   \
  static_assert(std::is_same_v<decltype(name), Signature>);                                        \
  asm(".pushsection .text; .balign 16; .globl " #name "; .type " #name ", @function\n"             \
      #name ": .cfi_startproc; " instructions "; .cfi_endproc\n"                                   \
      ".size " #name ", . - " #name "; .popsection")

// A program may hold a copy of the pointer by relocation, so it is reached through the GOT.
#define VORN_JUMP_TO_CHOSEN(name) \
  "movq __libm_" #name "_chosen_core_func@GOTPCREL(%rip), %r11; jmp *(%r11)"

// A dispatched function without a twin, as the binary128 functions are.
#define VORN_DISPATCHED_ALONE(name, Signature, ...)                                                \
  VORN_FORMS_OF(name, Signature, __VA_ARGS__);                                                     \
  namespace {                                                                                      \
  struct Entry_##name : vorn::frame::Dispatch<Entry_##name, Signature> {                           \
    static Implementation& chosen() { return __libm_##name##_chosen_core_func; }                   \
    alignas(64) static constexpr Table dispatch_table =                                            \
        vorn::frame::dispatch_table_of<Implementation>(dispatch_table_init,                        \
                                                       VORN_OFFERS(name, __VA_ARGS__));            \
  };                                                                                               \
  }                                                                                                \
  VORN_OWN_CACHE_LINE constinit Entry_##name::Implementation __libm_##name##_chosen_core_func =    \
      Entry_##name::dispatch_table_init;                                                           \
  VORN_STUB(name, Signature, VORN_JUMP_TO_CHOSEN(name));

#define VORN_DISPATCHED(name, Signature, ...)                                                      \
  VORN_DISPATCHED_ALONE(name, Signature, __VA_ARGS__)                                              \
  VORN_STUB(__libm_##name, Signature, VORN_JUMP_TO_CHOSEN(name));

// A function whose one implementation is __libm_<name>_ex.
#define VORN_FORWARDED(name, Signature, ...)                                                       \
  VORN_FORMS_OF(name, Signature, __VA_ARGS__);                                                     \
  static_assert(vorn::frame::only_baseline<Signature_##name*>(VORN_OFFERS(name, __VA_ARGS__)));   \
  VORN_STUB(name, Signature, "jmp __libm_" #name "_ex@PLT");                                       \
  VORN_STUB(__libm_##name, Signature, "jmp __libm_" #name "_ex@PLT");

// A function whose implementation is exported under its public name, with further forms.
#define VORN_DIRECT(name, Signature, ...) VORN_FORMS_OF(name, Signature, __VA_ARGS__);

// clang-format on
