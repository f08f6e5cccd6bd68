#!/bin/bash
# What the built library needs, runs at load time and exports.
set -euo pipefail
library=$1
status=0

forbid() {
  [ -z "$2" ] && return
  printf '%s:\n%s\n' "$1" "$2"
  status=1
}

dynamic=$(readelf -d "$library")
exports=$(nm -D --defined-only "$library")
forbid 'needs other libraries' "$(grep NEEDED <<<"$dynamic" | grep -vE 'lib(c|kolrt)\.so' || true)"
forbid 'runs code at load time' "$(grep -E '\((PRE)?INIT' <<<"$dynamic" || true)"
forbid 'exports C++, weak or versioned names' "$(grep -E ' _Z| [uVW] |@' <<<"$exports" || true)"
forbid 'uses the compiler runtime for binary128 or complex arithmetic' \
  "$(nm "$library" | grep -E ' __([a-z]+tf[23]|(mul|div).c3)$' || true)"
exit $status
