#!/usr/bin/env bash
# Builds Quorvane twice (an optimised tree and an AddressSanitizer + UndefinedBehaviorSanitizer
# tree with the fuzzers) and runs every test of both in parallel. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DQUORVANE_SANITIZE=ON -DQUORVANE_FUZZ=ON >/dev/null

cmake --build build -j "$jobs"
cmake --build build-asan -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
status=0
echo "== tests (optimised build)"
ctest --test-dir build -j "$jobs" --output-on-failure || status=1
echo "== tests (AddressSanitizer + UndefinedBehaviorSanitizer build, fuzzers)"
ctest --test-dir build-asan -j "$jobs" --output-on-failure || status=1
exit $status
