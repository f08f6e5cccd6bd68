// What the property test still finds, function by function, until each is mended: a call that shows
// the fault, its direction, and what is due.
#include "support/unmended.h"

namespace vorn::test {

const std::vector<Unmended>& unmended() {
  static const std::vector<Unmended> faults = {
      {"__cpowq", Property::special_parts, "public",
       "__cpowq upward -0x1p0 -0x1p-16494 0 0x1.ffffffffffffffffffffffffffffp16383 -> inf "
       "#ffff8000000000000000000000000000 invalid overflow inexact; due: as cpow: inf -inf no "
       "flags",
       true},
  };
  return faults;
}

}  // namespace vorn::test
