#!/bin/bash
# As a new user would: installs into an empty prefix, builds a C, a C++ and a Fortran program against
# it, and runs an unchanged program of the system with the library preloaded.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cmake --install "$build" --prefix prefix >/dev/null
library=$(find "$work/prefix" -name libvorn.so)
export PKG_CONFIG_PATH=${library%/*}/pkgconfig
# The file names the prefix as it was given, not by a path through its own folder.
[ "$(pkg-config --variable=prefix vorn)" = "$work/prefix" ]
read -ra flags <<<"$(pkg-config --cflags --libs vorn) -Wl,-rpath,${library%/*}"

# The command prints the text, and the dynamic linker binds its exp to libvorn.
expect() {
  local text=$1
  shift
  local output
  output=$(LD_DEBUG=bindings LD_DEBUG_OUTPUT=bindings "$@")
  echo "$1: $output"
  [ "$output" = "$text" ]
  grep -qE "to [^ ]*libvorn.so .*symbol .exp'" bindings.*
  rm bindings.*
}

cat >main.c <<'END'
#include <stdio.h>
#include <vorn.h>
int main(void) { printf("%.15f\n", exp(1)); }
END
cc main.c "${flags[@]}" -o in_c
expect 2.718281828459045 ./in_c

cat >main.f90 <<'END'
real(8), volatile :: x = 1
print '(f17.15)', exp(x)
end
END
gfortran main.f90 "${flags[@]}" -o in_fortran
expect 2.718281828459045 ./in_fortran

cat >main.cpp <<'END'
#include <vorn.h>
#include <cmath>
#include <cstdio>
int main() { std::printf("%.15f\n", std::exp(1.0)); }
END
cat >CMakeLists.txt <<'END'
cmake_minimum_required(VERSION 3.25)
project(user CXX)
find_package(vorn 1 REQUIRED)
add_executable(in_cxx main.cpp)
target_link_libraries(in_cxx vorn::vorn)
END
cmake -S . -B user -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build user >/dev/null
expect 2.718281828459045 user/in_cxx

expect '2.718281828459 2.302585092994 0.841470984808 3.141592653590 1.414213562373 2' \
  env LD_PRELOAD="$library" mawk 'BEGIN {
    printf "%.12f %.12f %.12f %.12f %.12f %d", exp(1), log(10), sin(1), atan2(0, -1), 2 ^ 0.5, 17 % 5
  }'
