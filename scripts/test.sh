#!/usr/bin/env bash
# Builds Quorvane twice (an optimised tree and an AddressSanitizer + UndefinedBehaviorSanitizer
# tree with the fuzzers), warnings as errors, and runs every test of both in parallel.
# Installs what it needs first. A test that was skipped fails the run: every test runs.
#
# --quick: the optimised tree alone, and only its unit and window tests (CTest labels), for
# a change that touches no set-up: no packaging, no end-to-end scripts, no sanitizers, no
# fuzzers. The packages are checked as for the full run, which calls apt-get only when
# one is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *) echo "usage: scripts/test.sh [--quick]" >&2; exit 2 ;;
esac
scripts/install-deps.sh --test

jobs=$(nproc)

# run_tests TREE [CTEST ARGS...]: every test of the tree, or those the arguments choose;
# fails when one failed or was skipped, and then shows what the skipped ones said (CTest
# keeps the output of every test in LastTest.log).
run_tests() {
  local log=$1/Testing/run.log status=0
  mkdir -p "$1/Testing"
  ctest --test-dir "$1" -j "$jobs" --output-on-failure "${@:2}" 2>&1 | tee "$log" || status=1
  local skipped
  skipped=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$log")
  if [ -n "$skipped" ]; then
    echo "FAILED: tests were skipped in $1; what they said:"
    skipped=$skipped awk '
      BEGIN { n = split(ENVIRON["skipped"], list, "\n"); for (i = 1; i <= n; i++) wanted[list[i]] = 1 }
      /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name) }
      /^<end of output>$/ { shown = 0 }
      shown && wanted[name] { print "  " name ": " $0 }
      /^-+$/ && out { shown = 1; out = 0 }
      /^Output:$/ { out = 1 }' "$1/Testing/Temporary/LastTest.log"
    status=1
  fi
  return $status
}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
if $quick; then
  echo "== unit and window tests (optimised build)"
  run_tests build -L '^(unit|window)$'
  exit
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DQUORVANE_SANITIZE=ON -DQUORVANE_FUZZ=ON -DQUORVANE_WERROR=ON >/dev/null

cmake --build build-asan -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

status=0
echo "== tests (optimised build)"
run_tests build || status=1
echo "== tests (AddressSanitizer + UndefinedBehaviorSanitizer build, fuzzers)"
run_tests build-asan || status=1
exit $status
