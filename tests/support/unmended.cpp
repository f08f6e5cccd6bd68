// What the property test still finds, function by function, until each is mended: a call that shows
// the fault, its direction, and what is due.
#include "support/unmended.h"

namespace vorn::test {

const std::vector<Unmended>& unmended() {
  static const std::vector<Unmended> faults = {
      {"__cpowq", Property::special_parts, "public",
       "__cpowq nearest 0x1.ffffffffffffffffffffffffffffp16383 0x1p-16494 "
       "0x1.ffffffffffffffffffffffffffffp16383 0 -> inf #ffff8000000000000000000000000000 invalid "
       "overflow underflow inexact; due: as cpow: inf inf no flags"},
      {"cpowl", Property::special_parts, "public",
       "cpowl nearest 0x1.fffffffffffffffep16383 0x1p-16445 0x1.fffffffffffffffep16383 0 -> inf "
       "#ffffc000000000000000 invalid overflow underflow inexact; due: as cpow: inf inf no flags"},
  };
  return faults;
}

}  // namespace vorn::test
