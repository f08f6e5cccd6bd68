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
      // Off the general path, an 80-bit modulus that overflowed rounds by its own sign, and the
      // cosine or the sine then gives it the part's: the largest value where the direction asks
      // for an infinity, and the reverse.
      {"cpowl", Property::thresholds, "",
       "cpowl downward 2.5 -0.75 0x1.ce685334a813fd56p13 0 -> -0x1.84b855fb19f175bap16383 "
       "-0x1.4d3a4bdce575353p16383; due -inf -inf",
       true},
  };
  return faults;
}

}  // namespace vorn::test
