// What the property test still finds, function by function, until each is mended: a call that shows
// the fault, its direction, and what is due.
#include "support/unmended.h"

namespace vorn::test {

const std::vector<Unmended>& unmended() {
  static const std::vector<Unmended> faults = {
      {"__cexp10q", Property::special_parts, "public",
       "__cexp10q nearest 0 0x1.ffffffffffffffffffffffffffffp16383 -> "
       "#ffff8000000000000000000000000000 #ffff8000000000000000000000000000 invalid overflow ..."},
      {"__cpowq", Property::special_parts, "public",
       "__cpowq nearest inf 0 0 0 -> #ffff8000000000000000000000000000 "
       "#ffff8000000000000000000000000000 invalid; due: as cpow: 0x1p0 0 no flags"},
      {"cpowf", Property::special_parts, "public",
       "cpowf nearest inf 0x1p-149 0x1p-149 0 -> inf #ffc00000 invalid; due: as cpow: 0x1p0 0 no "
       "flags"},
      {"cpowl", Property::special_parts, "public",
       "cpowl nearest 0 0 0 0 -> #ffffc000000000000000 #ffffc000000000000000 invalid "
       "divide_by_zero; due: as cpow: 0x1p0 0 no flags"},
      {"compoundl", Property::underflow, "public",
       "compoundl nearest 0x1p-16445 0x1.4ffeade59d2bcp-10 -> 0x1p0 underflow inexact; due: no "
       "underflow"},
      {"annuity", Property::thresholds, "ex bwr",
       "__libm_annuity_ex nearest 0x1.040777312cp-1035 0x1p-1074 -> 0x1p-1074 no flags; due: "
       "0x1p-1074 with underflow inexact"},
      {"annuity", Property::underflow, "ex bwr",
       "__libm_annuity_ex nearest 0x1.040777312cp-1035 0x1p-1074 -> 0x1p-1074 no flags; due: "
       "underflow"},
      {"annuityf", Property::thresholds, "ex bwr",
       "__libm_annuityf_ex upward 0x1.8p-148 -0x1p-149 -> -0x1p-149 underflow inexact; due: -0 "
       "with underflow inexact",
       true},
      {"annuityl", Property::underflow, "public",
       "annuityl nearest 0x1.2ef685130258p-16399 -0x1.7337bf1ddcd28052p16363 -> "
       "-0x1.7337bf1df0bad374p16363 underflow inexact; due: no underflow"},
      {"annuityl", Property::thresholds, "public",
       "annuityl downward 0x1.e2a6ee8p-16419 0x1p-16445 -> 0x1p-16445 underflow inexact; due: 0 "
       "with underflow inexact",
       true},
      {"powl", Property::underflow, "ex",
       "__libm_powl_ex downward 0x1.04f3a375927e1982p0 -0x1.2168fbc266b22806p19 -> "
       "0x1.0000000000002652p-16382 underflow inexact; due: no underflow"},
      {"pow3o2", Property::underflow, "ex l9 bwr",
       "__libm_pow3o2_ex upward 0x1.965fea53d6e3ap-682 -> 0x1.ffffffffffffcp-1023 inexact; due: "
       "underflow",
       true},
      {"pow3o2", Property::thresholds, "ex bwr",
       "__libm_pow3o2_ex downward 0x1.965fea53d6e3cp682 -> 0x1.ffffffffffffep1023 inexact; due: "
       "0x1.fffffffffffffp1023 with inexact",
       true},
      {"pow3o2f", Property::underflow, "ex l9 bwr",
       "__libm_pow3o2f_ex nearest 0x1.3b9fe4p-68 -> 0x1.5e754cp-102 underflow inexact; due: no "
       "underflow"},
      {"pow3o2f", Property::thresholds, "ex l9 bwr",
       "__libm_pow3o2f_ex nearest 0x1.965feap-100 -> 0x1p-149 inexact; due: 0x1p-149 with "
       "underflow inexact"},
      {"__libm_pow_dd", Property::thresholds, "public pow_dd",
       "__libm_pow_dd toward_zero 0x1.07d54fbb9d2fap-455 0x1.2e2a46a5787b5p1 -> 0x1p-1074 "
       "underflow inexact; due: 0 with underflow inexact",
       true},
      {"asind", Property::underflow, "e7",
       "__libm_asind_e7 nearest 0x1.1df46a2529d4p-1028 -> 0x1.0000000000006p-1022 underflow "
       "inexact; due: no underflow"},
      {"asindl", Property::underflow, "public",
       "asindl nearest 0x1.ffffffffcef3cp-16394 -> 0x1.ca5dc1a610368bp-16388 inexact; due: "
       "underflow"},
      {"atanl", Property::thresholds, "ex",
       "__libm_atanl_ex downward -0x1p-16445 -> -0 underflow inexact; due: -0x1p-16445 with "
       "underflow inexact",
       true},
      {"atand", Property::underflow, "ex bwr",
       "__libm_atand_ex nearest 0x1.1df46a2529d4p-1028 -> 0x1.0000000000006p-1022 underflow "
       "inexact; due: no underflow"},
      {"atandf", Property::underflow, "ex bwr",
       "__libm_atandf_ex nearest -0x1.79117cp-115 -> -0x1.5191bp-109 underflow inexact; due: no "
       "underflow"},
      {"atanpi", Property::underflow, "ex l9 bwr",
       "__libm_atanpi_ex nearest 0x1.5ac9c8bf16e75p-965 -> 0x1.b98b62afb99edp-967 underflow "
       "inexact; due: no underflow"},
      {"atan2", Property::underflow, "ex l9 z0 bwr",
       "__libm_atan2_ex nearest 0x1.af8871c6cp-1039 0x1p0 -> 0x1.af8871c6cp-1039 no flags; due: "
       "underflow"},
      {"atan2", Property::thresholds, "ex l9 z0 bwr",
       "__libm_atan2_ex nearest 0x1.d1886b1fd931bp-964 0x1.d1886b1fd931bp110 -> 0x1p-1074 no "
       "flags; due: 0x1p-1074 with underflow inexact"},
      {"atan2f", Property::thresholds, "ex e7 l9 z0 bwr",
       "__libm_atan2f_ex downward 0x1.747642p-91 0x1.747642p58 -> 0x1p-149 underflow inexact; due: "
       "0 with underflow inexact",
       true},
      {"atan2d", Property::thresholds, "ex bwr",
       "__libm_atan2d_ex downward -0x1.5700fa6160964p-599 0x1.fffffffffffffp1023 -> -0 underflow "
       "inexact; due: -0x1p-1074 with underflow inexact"},
      {"atan2d", Property::underflow, "ex bwr",
       "__libm_atan2d_ex upward 0x1.92e512884dep-1031 0x1.68b0b091f4bccp-3 -> "
       "0x1.ffffffffffa4ep-1023 inexact; due: underflow"},
      {"atan2df", Property::underflow, "ex bwr",
       "__libm_atan2df_ex nearest 0x1.ff0ec2p127 -0x1p-149 -> 0x1.68p6 underflow inexact; due: no "
       "underflow"},
      {"atan2dl", Property::thresholds, "ex",
       "__libm_atan2dl_ex downward -0x1.05e22c4p-16414 0x1.fffffffffffffffep16383 -> -0 underflow "
       "inexact; due: -0x1p-16445 with underflow inexact",
       true},
      {"atand2", Property::underflow, "ex bwr",
       "__libm_atand2_ex downward -0x1.000000000078fp-1022 0x1.6f9d5d912473fp6 -> "
       "-0x1.3f329a1fa43eap-1023 inexact; due: underflow"},
      {"atand2", Property::thresholds, "ex bwr",
       "__libm_atand2_ex downward -0x1.ebc2e0297ecc4p-788 0x1.fffffffffffffp1023 -> -0 underflow "
       "inexact; due: -0x1p-1074 with underflow inexact"},
      {"atand2l", Property::thresholds, "ex",
       "__libm_atand2l_ex upward 0x1.00008e5ac0354c6ap-16382 0x1.fffffffffffffffep16383 -> 0 "
       "underflow inexact; due: 0x1p-16445 with underflow inexact",
       true},
      {"atand2l", Property::underflow, "ex",
       "__libm_atand2l_ex nearest -0x1.adc3c7e4d8e7f5b6p-16314 0x1.80bed46b5ae3d66p74 -> "
       "-0x1.fffffffffffffff8p-16383 inexact; due: underflow"},
      {"atan2pi", Property::underflow, "ex l9 bwr",
       "__libm_atan2pi_ex nearest -0x1.752b8a5e5bd13p820 0x1.5c49e1a01713ap22 -> -0x1p-1 underflow "
       "inexact; due: no underflow"},
      {"atan2pif", Property::underflow, "ex l9 bwr",
       "__libm_atan2pif_ex nearest -0x1p0 -0x1.730938p41 -> -0x1p0 underflow inexact; due: no "
       "underflow"},
      {"atan2pif", Property::thresholds, "ex l9 bwr",
       "__libm_atan2pif_ex upward 0x1.7p-145 0x1.042d36p3 -> 0x1p-148 underflow inexact; due: "
       "0x1p-149 with underflow inexact",
       true},
      {"__annuityq", Property::underflow, "ex e7",
       "__libm___annuityq_ex nearest 0 -0x1p-16493 -> -0x1p-16493 no flags; due: underflow"},
      {"__j1q", Property::thresholds, "public",
       "__j1q nearest -0x1p-16494 -> -0x1p-16494 underflow inexact; due: -0 with underflow "
       "inexact"},
      {"__atan2q", Property::thresholds, "ex e7",
       "__libm___atan2q_ex downward 0x1p-16494 0x1p0 -> 0x1p-16494 underflow inexact; due: 0 with "
       "underflow inexact",
       true},
      {"compoundl", Property::nans, "public",
       "compoundl nearest 0x1.feeafdddf8p-16408 #7fffc000000000000000 -> #7fffc000000000000000 "
       "underflow inexact; due: a quiet NaN with no flags"},
      {"pow", Property::thresholds, "e7 l9",
       "__libm_pow_e7 toward_zero 0x1.412807deb7f5ep225 -0x1.310cc0afd3a85p2 -> 0x1p-1074 "
       "underflow inexact; due: 0 with underflow inexact",
       true},
      {"atan2dl", Property::underflow, "ex",
       "__libm_atan2dl_ex nearest 0x1.54e6be06a4bd34cp-16386 0x1.3130d4d51f0b4a9ep2 -> "
       "0x1.ffffffffffffff74p-16383 inexact; due: underflow"},
  };
  return faults;
}

}  // namespace vorn::test
