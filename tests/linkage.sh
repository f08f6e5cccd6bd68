#!/bin/bash
# What the built library needs, runs at load time and exports, and its stripped size.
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

stripped=$(mktemp)
strip -o "$stripped" "$library"
size=$(stat -c %s "$stripped")
rm "$stripped"
forbid 'is 3 MiB or more when stripped' "$( ((size < 3 << 20)) || echo "$size bytes")"
exit $status
