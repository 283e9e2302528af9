#!/usr/bin/env bash
# A long reminder soak: the reminder soak test with many more seeds and
# simulated days than every test run uses, in a release build (the oracle's
# figures are printed per seed: reminders, restarts, clock steps, generated,
# pop-ups, losses, doubles, late).
# Usage: scripts/remindersoak.sh [seeds, default 20] [days per seed, default 300] [first seed, default 1]
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build build-soak --target shell_tests
export QT_QPA_PLATFORM=offscreen
ORVANE_REMINDERSOAK_SEEDS="${1:-20}" ORVANE_REMINDERSOAK_DAYS="${2:-300}" ORVANE_REMINDERSOAK_FIRSTSEED="${3:-1}" \
    build-soak/tests/shell_tests --gtest_filter='remindersoaktest.*'
