// What the property test still finds, function by function, until each is mended: a call that shows
// the fault, its direction, and what is due.
#include "support/unmended.h"

namespace vorn::test {

const std::vector<Unmended>& unmended() {
  static const std::vector<Unmended> faults = {
      // The long double complex functions read an unnormal or a pseudo-infinity part as the
      // number that its bits stand for, or as a zero or an infinity, where the x87 rejects it.
      {"cargl", Property::invalid_operands, "",
       "__libm_cargl_ex nearest #00014000000000000000 0x1p0"},
      {"cisl", Property::invalid_operands, "", "cisl nearest #00014000000000000000"},
      {"cisdl", Property::invalid_operands, "", "cisdl nearest #41004000000000000000"},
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
  };
  return faults;
}

}  // namespace vorn::test
