// What the property test still finds, function by function, until each is mended: a call that shows
// the fault, its direction, and what is due.
#include "support/unmended.h"

namespace vorn::test {

const std::vector<Unmended>& unmended() {
  static const std::vector<Unmended> faults = {
      // The long double conversions to integers report a range error for an unnormal beyond
      // their range, where a quiet NaN has none.
      {"llrintl", Property::invalid_operands, "", "llrintl nearest #41004000000000000000"},
      {"lrintl", Property::invalid_operands, "", "lrintl nearest #41004000000000000000"},
      // The long double rounding and decomposition functions work on the encoding, and take an
      // unnormal for the number that its bits stand for.
      {"nearbyintl", Property::invalid_operands, "",
       "__libm_nearbyintl_ex nearest #00014000000000000000"},
      {"ceill", Property::invalid_operands, "", "ceill nearest #00014000000000000000"},
      {"floorl", Property::invalid_operands, "", "floorl nearest #00014000000000000000"},
      {"llroundl", Property::invalid_operands, "", "llroundl nearest #00014000000000000000"},
      {"lroundl", Property::invalid_operands, "", "lroundl nearest #00014000000000000000"},
      {"modfl", Property::invalid_operands, "", "modfl nearest #00014000000000000000"},
      {"rintl", Property::invalid_operands, "", "rintl nearest #41004000000000000000"},
      {"roundl", Property::invalid_operands, "", "roundl nearest #00014000000000000000"},
      {"significandl", Property::invalid_operands, "",
       "significandl nearest #00014000000000000000"},
      {"truncl", Property::invalid_operands, "", "truncl nearest #00014000000000000000"},
  };
  return faults;
}

}  // namespace vorn::test
