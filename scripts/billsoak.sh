#!/usr/bin/env bash
# A long soak of the regular bills' replays under the sanitizers: the
# reference script works out many more random ten-year bills of each engine
# and payment frequency than every test run uses, and the engine tests
# replay them. Usage: scripts/billsoak.sh [seeds, default 50; 8 bills a seed]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON -DORVANE_BENCHMARKS=OFF >/dev/null
cmake --build build-test --target billsengine_tests
cases="$(mktemp)"
trap 'rm -f "$cases"' EXIT
python3 tests/bills/reference/billreference.py --soak "${1:-50}" --out "$cases"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ORVANE_BILLS_SOAK_FILE="$cases" build-test/tests/billsengine_tests \
    --gtest_filter='regularbillreplay.matchesthereferencefigures'
