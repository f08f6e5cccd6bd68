// What the property test still finds, function by function, until each is mended: a call that shows
// the fault, its direction, and what is due.
#include "support/unmended.h"

namespace vorn::test {

const std::vector<Unmended>& unmended() {
  // Subnormal results that are inexact without underflow: the last rounding is exact where an
  // earlier one was not.
  static const std::vector<Unmended> faults = {
      {"tandl", Property::underflow, "", "tandl nearest 0x1.ca5dc1a63c1f7b82p-16377"},
      {"__libm_pow_di_val", Property::underflow, "",
       "__libm_pow_di_val downward -0x1.6a09e667f3bcdp255 -4"},
      {"__powr10i4", Property::underflow, "", "__powr10i4 upward -0x1.428a2f98d728ae22p-5461 3"},
  };
  return faults;
}

}  // namespace vorn::test
