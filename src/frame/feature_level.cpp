// The feature level: computed once for the process, from the runtime's feature word.
#include <vorn/dispatch.h>

#include "frame/dispatch.h"
#include "kolrt.h"

// Turns the runtime's feature word into a single level and keeps it in the flag, where 0 means not
// yet known. The thread that takes the lock detects the level and publishes it, while others loop
// in dispatch_level until the flag changes. The lock is not released, so detection must never
// yield 0, or that loop would not end.
VORN_OWN_CACHE_LINE int __libm_feature_flag = 0;
VORN_OWN_CACHE_LINE int __libm_feature_lock = 0;

namespace vorn::frame {
namespace {

namespace feature = kolrt::feature;

struct Requirement {
  uint64_t features;
  int level;
};

// Highest level first, since the first row whose bits are all present wins.
constexpr Requirement requirements[] = {
    {feature::avx512_group, 11}, {feature::avx2_group, 10}, {feature::avx, 9},  {feature::sse42, 8},
    {feature::sse41, 7},         {feature::ssse3, 6},       {feature::sse3, 5}, {feature::sse2, 4},
    {feature::sse, 3},           {feature::x87, 2},
};

int detect_level() {
  if (load(__tarvo_cpu_feature_indicator_x) == 0) __tarvo_cpu_features_init_x();
  const uint64_t word = load(__tarvo_cpu_feature_indicator_x);
  if (word == 0) return baseline_level;
  for (const auto& [features, level] : requirements)
    if ((word & features) == features) return level;
  return 1;
}

}  // namespace

VORN_EXPORT void __libm_feature_flag_init() {
  if (replace(__libm_feature_lock, 0, 1) && load(__libm_feature_flag) == 0)
    replace(__libm_feature_flag, 0, detect_level());
}

int dispatch_level() {
  while (load(__libm_feature_flag) == 0) __libm_feature_flag_init();
  const int level = load(__libm_feature_flag);
  // A level above the highest also becomes the baseline, not the highest.
  return level >= baseline_level && level <= highest_level ? level : baseline_level;
}

}  // namespace vorn::frame

// Exported for programs that refer to it; nothing reads it.
VORN_EXPORT const int __libm_dll_magic_stub = 0;
