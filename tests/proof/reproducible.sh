#!/bin/bash
# Every __bwr_ entry gives the same bits at every feature level, and on every emulated processor,
# whose estimate instructions differ from the real one's.
set -euo pipefail
digest=$1
expected=$("$digest" reproducible)
[ -n "$expected" ]

compare() {
  local found
  found=$("$@")
  diff <(echo "$expected") <(echo "$found") || { echo "differs under: $*"; return 1; }
}

jobs=()
levels=(4 5 6 7 8 9)
if grep -qw avx2 /proc/cpuinfo; then levels+=(10 11); fi
for level in "${levels[@]}"; do compare "$digest" reproducible "$level"; done
for cpu in qemu64,-pni qemu64 qemu64,+ssse3,+sse4.1 max,-avx2,-fma max; do
  compare qemu-x86_64 -cpu $cpu "$digest" reproducible &
  jobs+=($!)
done
for job in "${jobs[@]}"; do wait "$job"; done
