// What the property test still finds, function by function, until each is mended: a call that shows
// the fault, its direction, and what is due.
#include "support/unmended.h"

namespace vorn::test {

const std::vector<Unmended>& unmended() {
  static const std::vector<Unmended> faults = {
      // gives -inf, errno 0; due ERANGE
      {"fma", Property::overflow_errno, "ex e7 l9 bwr",
       "__libm_fma_ex downward -0x1.c0e615abe28p1 0x1p0 -0x1.fffffffffffffp1023"},
      // gives inf, errno 0; due ERANGE
      {"fmaf", Property::overflow_errno, "ex e7 l9 bwr",
       "__libm_fmaf_ex nearest 0x1.496974p14 0x1.fffffep127 -0x1.68p6"},
      // gives inf, errno 0; due ERANGE
      {"fmal", Property::overflow_errno, "public",
       "fmal nearest -0x1.87162ed56cedca6cp9 -0x1.fffffffffffffffep16383 0x1.dccf2d097684a726p-6"},
      // gives inf, errno 0; due ERANGE
      {"__fmaq", Property::overflow_errno, "public",
       "__fmaq nearest 0x1.ffffffffffffffffffffffffffffp16383 "
       "0x1.c530b3991aa2295b188fec97507ap8212 0x1.edda316fac649e46f9ed251e3cdbp16343"},
      // -inf: the pole, where _ex raises no flag, raises overflow
      {"tanpi", Property::overflow_errno, "l9", "__libm_tanpi_l9 nearest -0x1p-1"},
      // -inf: the pole, where _ex raises no flag, raises overflow
      {"tanpif", Property::overflow_errno, "l9", "__libm_tanpif_l9 nearest -0x1p-1"},
  };
  return faults;
}

}  // namespace vorn::test
