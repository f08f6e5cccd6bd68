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
      // Off the general path, an 80-bit modulus that overflowed rounds by its own sign, and the
      // cosine or the sine then gives it the part's: the largest value where the direction asks
      // for an infinity, and the reverse.
      {"cpowl", Property::thresholds, "",
       "cpowl downward 2.5 -0.75 0x1.ce685334a813fd56p13 0 -> -0x1.84b855fb19f175bap16383 "
       "-0x1.4d3a4bdce575353p16383; due -inf -inf",
       true},
      // The modulus e^(Re(b log a)) is formed as a double, so that a part overflows with it, in
      // every direction and to nearest, and a modulus that overflowed to the largest value in a
      // directed mode leaves a finite part beside it: to nearest the imaginary part below is inf,
      // and its due is 0x1.99fdf834a911cp1021.
      {"__libm_pow_zz_val", Property::thresholds, "",
       "__libm_pow_zz_val downward 0x1.0f99689210e14p0 -0x1.56e1fc2f8f359p-997 12000 -12000 -> "
       "0x1.f609efc2fb8fap1023 0x1.9203f750aa821p1021; due max 0x1.99fdf834a911cp1021"},
      {"__libm_f_powzz", Property::thresholds, "",
       "__libm_f_powzz downward 0x1.0f99689210e14p0 -0x1.56e1fc2f8f359p-997 12000 -12000 -> "
       "0x1.f609efc2fb8fap1023 0x1.9203f750aa821p1021; due max 0x1.99fdf834a911cp1021"},
      {"__libm_pow_cc_val", Property::thresholds, "",
       "__libm_pow_cc_val upward 0x1.4267c4p0 -0 12000 -12000 -> -inf -inf; due -max -max"},
      {"__libm_f_powcc", Property::thresholds, "",
       "__libm_f_powcc upward 0x1.4267c4p0 -0 12000 -12000 -> -inf -inf; due -max -max"},
  };
  return faults;
}

}  // namespace vorn::test
