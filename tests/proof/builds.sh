#!/bin/bash
# Builds the library in other ways, and runs the programs of the main build against each.
set -euo pipefail
main=$(realpath "$1")
source=$(realpath "$(dirname "$0")/../..")

# Leaves the folder in $other.
build() {
  other=$main/$1
  shift
  cmake -S "$source" -B "$other" -G Ninja -DCMAKE_BUILD_TYPE=None "$@" >/dev/null
  cmake --build "$other" -j "$JOBS" --target vorn | tail -n 20
}

same_bits() {
  LD_LIBRARY_PATH=$other "$main/vorn_digest" >"$other/digest"
  diff "$main/digest" "$other/digest"
  echo "${other##*/}: the same bits in $(wc -l <"$other/digest") digests"
}

# The binary16 conversions trap on an unmasked exception, and a test expects the SIGFPE itself.
sanitized() {
  LD_LIBRARY_PATH=$other LD_PRELOAD=$(cc -print-file-name="$1") \
    ASAN_OPTIONS=detect_leaks=0:handle_sigfpe=0 \
    "$main/vorn_tests" --gtest_brief=1 --gtest_filter="$2"
}

"$main/vorn_digest" >"$main/digest"

build unoptimised -DCMAKE_CXX_FLAGS=-O0
same_bits

build clang -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_CXX_FLAGS=-O2
same_bits

build address -DCMAKE_CXX_FLAGS='-O1 -g1' -DVORN_SANITIZE=address,undefined,float-cast-overflow
sanitized libasan.so '*:-Accuracy.*:Dispatch.*:Environment.*'

build thread -DCMAKE_CXX_FLAGS=-O1 -DVORN_SANITIZE=thread
c++ -std=c++20 -fno-builtin -fsanitize=thread -I"$source/include" "$source/tests/proof/race.cpp" \
  -L"$other" -lvorn -Wl,-rpath,"$other" -o "$other/race"
setarch -R "$other/race"  # ThreadSanitizer cannot cope with every address layout
echo 'thread: no race'
