// The lock is never released, so each of these tests runs in a process of its own.
#include <gtest/gtest.h>
#include <vorn.h>

#include <barrier>
#include <cerrno>
#include <cstdlib>
#include <thread>

#include "kolrt.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

// The check runs in a child process, so the level, lock and function pointers it changes stay as
// they were in the parent, and the next check again starts unbound. The answer travels back as the
// exit code, which is why checks return a bool instead of using EXPECT macros.
template <class Check>
void in_new_process(Check check) {
  EXPECT_EXIT(std::exit(check() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(Processor, GetsItsLevel) {
  const char* expected = std::getenv("VORN_EXPECTED_LEVEL");
  if (expected)
    EXPECT_EQ(feature_level(), std::atoi(expected));
  else
    EXPECT_EQ(feature_level() >= 10,
              __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"));
}

TEST(Dispatch, FeatureWordGivesLevel) {
  constexpr std::pair<uint64_t, int> levels[] = {
      {0x6409000000, 11}, {0x64009c2000, 10}, {0x9c0000, 1}, {0x10042, 9}, {0x7e2, 8}, {0x3e2, 7},
      {0x100, 6},         {0x80, 5},          {0x42, 4},     {0x22, 3},    {0x2, 2},   {0x1, 1}};
  for (const auto& row : levels) {
    SCOPED_TRACE(row.first);
    in_new_process([&] {
      __tarvo_cpu_feature_indicator_x = row.first;
      // The word must be stored before the level is asked for. Working the level out leaves the
      // lock at 1, whereas the tests that store a level themselves expect 0.
      return feature_level() == row.second && __libm_feature_lock == 1;
    });
  }
}

TEST(Dispatch, StoredLevelBindsItsVariantAndOverflowIsReported) {
  const int highest = __builtin_cpu_supports("avx2") ? 11 : 9;
  for (const int level : {-1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1000}) {
    // Levels 10 and 11 bind the l9 variant, which needs AVX2. Levels outside the table, such as 12
    // and 1000, fall back to e7 and so run on any processor here.
    if (level > highest && level <= 11) continue;
    SCOPED_TRACE(level);
    in_new_process([=] {
      __libm_feature_flag = level;
      // Read before the first call, while the pointer still leads to the initialiser.
      const auto initialiser = __libm_exp_chosen_core_func;
      const auto expected = level == 10 || level == 11 ? __libm_exp_l9 : __libm_exp_e7;
      errno = 0;
      // The operands of && run left to right, so exp binds its pointer before the pointer is
      // compared. A finite double result ends near exp(709.78), so 1000 overflows.
      return fp::is_infinite(exp(1000.0)) && errno == ERANGE && initialiser != expected &&
             __libm_exp_chosen_core_func == expected && __libm_feature_lock == 0;
    });
  }
}

template <class Function>
uintptr_t address(Function* function) {
  return reinterpret_cast<uintptr_t>(function);
}

// Functions whose forms tell the levels apart, on their first call.
TEST(Dispatch, StoredLevelBindsTheTablesSlot) {
  const bool sse41 = __builtin_cpu_supports("sse4.1");
  const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  // The comma makes the call come first, so the address read is that of the variant just bound.
  // Without captures these lambdas convert to the plain function pointers that the rows hold.
  const auto sin_bound = [] { return sin(1), address(__libm_sin_chosen_core_func); };
  const auto cexp_bound = [] {
    return __libm_cexp(vorn_complex_double{}), address(__libm_cexp_chosen_core_func);
  };
  const auto ceil_bound = [] { return ceil(1), address(__libm_ceil_chosen_core_func); };
  const auto rint_bound = [] { return rint(1), address(__libm_rint_chosen_core_func); };
  const auto acos_bound = [] { return acos(1), address(__libm_acos_chosen_core_func); };
  const auto fmod_bound = [] { return fmod(1, 1), address(__libm_fmod_chosen_core_func); };
  const struct {
    int level;
    // Whether this processor can execute the expected variant: bound() really calls it, so storing
    // a high level on an older processor would end in an illegal instruction.
    bool runs;
    uintptr_t (*bound)();
    uintptr_t expected;
  } rows[] = {
      {4, true, sin_bound, address(__libm_sin_ex)},
      {6, true, sin_bound, address(__libm_sin_e7)},
      {9, sse41, sin_bound, address(__libm_sin_y8)},
      {10, avx2, sin_bound, address(__libm_sin_l9)},
      {8, true, cexp_bound, address(__libm_cexp_ex)},
      {9, sse41, cexp_bound, address(__libm_cexp_e9)},
      {6, true, ceil_bound, address(__libm_ceil_e7)},
      {7, sse41, ceil_bound, address(__libm_ceil_y8)},
      {6, true, rint_bound, address(__libm_rint_ex)},
      {7, sse41, rint_bound, address(__libm_rint_y8)},
      {9, true, acos_bound, address(__libm_acos_ex)},
      {11, avx2, acos_bound, address(__libm_acos_l9)},
      {11, true, fmod_bound, address(__libm_fmod_e7)},
  };
  for (const auto& row : rows) {
    const auto& [level, runs, bound, expected] = row;
    if (!runs) continue;
    SCOPED_TRACE(testing::Message() << "row " << &row - rows);
    in_new_process([=] {
      __libm_feature_flag = level;
      return bound() == expected && __libm_feature_lock == 0;
    });
  }
}

TEST(Dispatch, RacingFirstCallsAgree) {
  in_new_process([] {
    constexpr int count = 16;
    // The count must equal the number of threads, or arrive_and_wait would never return. Releasing
    // all 16 together lets the first calls of exp and __libm_expf overlap.
    std::barrier start(count);
    std::atomic<int> right = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < count; ++i)
      threads.emplace_back([&, i] {
        start.arrive_and_wait();
        right += i % 2 ? exp(1) == 0x1.5bf0a8b145769p1 : __libm_expf(1) == 0x1.5bf0a8p1f;
      });
    // Destroying a jthread joins it, so every addition to right is finished before the total is
    // read.
    threads.clear();
    return right == count &&
           __libm_exp_chosen_core_func == (feature_level() >= 10 ? __libm_exp_l9 : __libm_exp_e7);
  });
}

}  // namespace
}  // namespace vorn::test
