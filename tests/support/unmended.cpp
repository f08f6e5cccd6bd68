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
      {"sind", Property::thresholds, "ex bwr",
       "__libm_sind_ex downward -0x1p-1074 -> -0 underflow inexact; due: -0x1p-1074 with underflow "
       "inexact",
       true},
      {"sind", Property::underflow, "ex bwr",
       "__libm_sind_ex nearest 0x1.ca5dc1a63c1f8p-1017 -> 0x1p-1022 underflow inexact; due: no "
       "underflow"},
      {"sincosd", Property::thresholds, "e7 bwr",
       "__libm_sincosd_e7 upward 0x1p-1074 -> 0 0x1p0 underflow inexact; due: 0x1p-1074 with "
       "underflow inexact",
       true},
      {"sincosd", Property::underflow, "bwr",
       "__bwr_sincosd nearest 0x1.ca5dc1a63c1f8p-1017 -> 0x1p-1022 0x1p0 underflow inexact; due: "
       "no underflow"},
      {"tand", Property::thresholds, "ex e7 bwr",
       "__libm_tand_ex toward_zero -0x1p-1074 -> -0x1p-1074 underflow inexact; due: -0 with "
       "underflow inexact",
       true},
      {"sindl", Property::thresholds, "ex",
       "__libm_sindl_ex downward -0x1p-16445 -> -0 underflow inexact; due: -0x1p-16445 with "
       "underflow inexact",
       true},
      {"sindl", Property::underflow, "ex",
       "__libm_sindl_ex nearest 0x1.0000000001f2482p-5600 -> 0x1.1df46a252c002764p-5606 underflow "
       "inexact; due: no underflow"},
      {"cosdl", Property::underflow, "ex",
       "__libm_cosdl_ex nearest 0x1.0001278f9b2a649ap-5600 -> 0x1p0 underflow inexact; due: no "
       "underflow"},
      {"sincosdl", Property::thresholds, "ex",
       "__libm_sincosdl_ex downward -0x1p-16445 -> -0 0x1p0 underflow inexact; due: -0x1p-16445 "
       "with underflow inexact",
       true},
      {"tandl", Property::thresholds, "public",
       "tandl downward -0x1p-16445 -> -0 underflow inexact; due: -0x1p-16445 with underflow "
       "inexact",
       true},
      {"tandl", Property::underflow, "public",
       "tandl nearest 0x1.000000012dfbd3ccp-5600 -> 0x1.1df46a267b253d62p-5606 underflow inexact; "
       "due: no underflow"},
      {"cotdl", Property::underflow, "public",
       "cotdl nearest 0x1.000007a745879126p-16350 -> 0x1.ca5db3f22c957c86p16355 underflow inexact; "
       "due: no underflow"},
      {"cotdl", Property::thresholds, "public",
       "cotdl downward 0x1.0000000003af3e86p-16382 -> inf overflow inexact; due: "
       "0x1.fffffffffffffffep16383 with overflow inexact",
       true},
      {"cotf", Property::underflow, "ex bwr",
       "__libm_cotf_ex nearest 0x1.2982d8p-124 -> 0x1.b88fccp123 underflow inexact; due: no "
       "underflow"},
  };
  return faults;
}

}  // namespace vorn::test
