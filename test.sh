#!/usr/bin/env bash
# Sets up, builds with sanitizers and runs every test (unit and end-to-end),
# then, where clang is installed, each fuzz target briefly from its seeds.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON -DORVANE_BENCHMARKS=OFF >/dev/null
cmake --build build-test
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Two more than the cores: the end-to-end scenarios mostly wait on the
# program they drive, and the unit programs fill that time.
ctest --test-dir build-test --output-on-failure -j "$(($(nproc) + 2))" "$@"
if command -v clang++ >/dev/null; then
  scripts/fuzz.sh 5
fi
