// What the property test still finds, function by function, until each is mended: a call that shows
// the fault, its direction, and what is due.
#include "support/unmended.h"

namespace vorn::test {

const std::vector<Unmended>& unmended() {
  static const std::vector<Unmended> faults = {
      // The long double argument and unit vectors are atan2l's, sincosl's and sincosdl's values,
      // which read some unnormals as the numbers that their bits stand for.
      {"cargl", Property::invalid_operands, "",
       "__libm_cargl_ex nearest #00014000000000000000 0x1p0"},
      {"cisl", Property::invalid_operands, "", "cisl nearest #00014000000000000000"},
      {"cisdl", Property::invalid_operands, "", "cisdl nearest #41004000000000000000"},
  };
  return faults;
}

}  // namespace vorn::test
