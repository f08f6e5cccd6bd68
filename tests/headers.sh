#!/bin/bash
# vorn.h compiles as C and as C++, alone, before and after the system's headers.
set -euo pipefail
include=$1 cc=$2 cxx=$3
system='math.h complex.h fenv.h quadmath.h'

compile() {
  local headers=$1
  shift
  echo "$* with $headers"
  printf '#include <%s>\n' $headers | "$@" -I"$include" -Wall -Wextra -Werror -fsyntax-only -
}

for order in vorn.h "vorn.h $system" "$system vorn.h"; do
  compile "$order" "$cc" -x c -std=c99 -pedantic
  compile "$order" "$cc" -x c -std=gnu17 -D_GNU_SOURCE
  compile "$order" "$cxx" -x c++ -std=c++17
  compile "$order cmath complex" "$cxx" -x c++ -std=gnu++20
done
