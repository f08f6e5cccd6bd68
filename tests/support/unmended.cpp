// What the property test still finds, function by function, until each is mended: a call that shows
// the fault, its direction, and what is due.
#include "support/unmended.h"

namespace vorn::test {

const std::vector<Unmended>& unmended() {
  static const std::vector<Unmended> faults = {
      // A negative base's squares round as positive numbers, and an even power's reciprocal as a
      // negative one: in a directed rounding a power beside the smallest normal number falls on
      // the far side of the value. Each product taking the sign of the power mends it, at 5 to 20%
      // of the time where the sign is a branch or a read of the direction.
      {"__libm_pow_di_val", Property::underflow, "",
       "__libm_pow_di_val downward -0x1.6a09e667f3bcdp255 -4"},
      {"__powr10i4", Property::underflow, "", "__powr10i4 upward -0x1.428a2f98d728ae22p-5461 3"},
  };
  return faults;
}

}  // namespace vorn::test
