// What the property test still finds, function by function, until each is mended: a call that shows
// the fault, its direction, and what is due.
#include "support/unmended.h"

namespace vorn::test {

const std::vector<Unmended>& unmended() {
  static const std::vector<Unmended> faults = {
      // The long double complex functions read an unnormal or a pseudo-infinity part as the
      // number that its bits stand for, or as a zero or an infinity, where the x87 rejects it.
      {"cexpl", Property::invalid_operands, "",
       "__libm_cexpl_ex nearest #00014000000000000000 0x1p0"},
      {"cexp2l", Property::invalid_operands, "",
       "__libm_cexp2l_ex nearest #00014000000000000000 0x1p0"},
      {"cexp10l", Property::invalid_operands, "",
       "__libm_cexp10l_ex nearest #00014000000000000000 0x1p0"},
      {"clogl", Property::invalid_operands, "",
       "__libm_clogl_ex nearest #00014000000000000000 0x1p0"},
      {"clog2l", Property::invalid_operands, "", "clog2l nearest #00014000000000000000 0x1p0"},
      {"clog10l", Property::invalid_operands, "", "clog10l nearest #00014000000000000000 0x1p0"},
      {"csqrtl", Property::invalid_operands, "", "csqrtl nearest #00014000000000000000 0x1p0"},
      {"ccoshl", Property::invalid_operands, "",
       "__libm_ccoshl_ex nearest #00014000000000000000 0x1p0"},
      {"csinhl", Property::invalid_operands, "",
       "__libm_csinhl_ex nearest #00014000000000000000 0x1p0"},
      {"ctanhl", Property::invalid_operands, "",
       "__libm_ctanhl_ex nearest #00014000000000000000 0x1p0"},
      {"ccosl", Property::invalid_operands, "", "ccosl nearest #00014000000000000000 0x1p0"},
      {"csinl", Property::invalid_operands, "", "csinl nearest #00014000000000000000 0x1p0"},
      {"ctanl", Property::invalid_operands, "", "ctanl nearest #00014000000000000000 0x1p0"},
      {"cacosl", Property::invalid_operands, "",
       "__libm_cacosl_ex nearest #00014000000000000000 0x1p0"},
      {"cacoshl", Property::invalid_operands, "", "cacoshl nearest #00014000000000000000 0x1p0"},
      {"casinhl", Property::invalid_operands, "",
       "__libm_casinhl_ex nearest #00014000000000000000 0x1p0"},
      {"catanhl", Property::invalid_operands, "",
       "__libm_catanhl_ex nearest #00014000000000000000 0x1p0"},
      {"casinl", Property::invalid_operands, "", "casinl nearest #00014000000000000000 0x1p0"},
      {"catanl", Property::invalid_operands, "", "catanl nearest #00014000000000000000 0x1p0"},
      {"cpowl", Property::invalid_operands, "",
       "cpowl nearest #00014000000000000000 0x1p0 0x1p0 0x1p0"},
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
