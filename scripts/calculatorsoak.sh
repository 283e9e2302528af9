#!/usr/bin/env bash
# A long random-key soak of the calculator under the sanitizers: the random
# key test with many more seeds than every test run uses (12,000 presses a
# seed). Usage: scripts/calculatorsoak.sh [seeds, default 200]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON -DORVANE_BENCHMARKS=OFF >/dev/null
cmake --build build-test --target calculator_tests
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ORVANE_CALCULATOR_SOAK_SEEDS="${1:-200}" build-test/tests/calculator_tests \
    --gtest_filter='calckeystest.randomkeysequenceskeeptheinvariants'
