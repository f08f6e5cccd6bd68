#!/bin/bash
# Every kernel that the library exports, with the entries of the binary128 engine, the reductions
# and the multi-word arithmetic, gets the hostile-input test. The binary128 error entry is the
# reporter's, which the case tables test.
set -euo pipefail
library=$1
tests=$2

kernels=$(nm -D --defined-only "$library" | awk '$2 == "T" { print $3 }' |
  grep -E '_k(32|64|80)$|_x87$|_huge$|^__xnum_|^__libm128_|^__libm_reduce_|^__libm_sincos_pi4|^__libm_sse2_' |
  grep -vx '__libm128_error_support' | sort)
hostile=$("$tests" --gtest_list_tests --gtest_filter='Hostile.*' | sed -n 's/^  //p' | sort)
missing=$(comm -23 <(echo "$kernels") <(echo "$hostile"))
if [ -n "$missing" ]; then
  printf 'exported kernels without a hostile-input test:\n%s\n' "$missing"
  exit 1
fi
