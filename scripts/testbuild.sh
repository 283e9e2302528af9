#!/usr/bin/env bash
# Configures build-test/, the one build that ./test.sh tests and
# scripts/fuzz.sh fuzzes, so the code is compiled once for both: clang, the
# address and undefined-behaviour sanitizers, the test programs and the fuzz
# targets side by side (libFuzzer's coverage only in the targets and the
# readers they fuzz, fuzz/CMakeLists.txt). -O1 is the
# sanitizers' own advice for code that runs much (the tests' own files stay at
# -O0, tests/CMakeLists.txt); line tables are all a sanitizer report needs. The
# headers most files include are precompiled once per library and test program.
# Without clang it is the gcc sanitizer build, without fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build-test

if command -v clang++ >/dev/null; then
  compiler=(-DCMAKE_CXX_COMPILER=clang++ -DORVANE_FUZZ=ON)
  # A build-test/ set up by hand with another compiler is set up anew, not mixed.
  if [ -f "$folder/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' "$folder/CMakeCache.txt"; then
    rm -rf "$folder/CMakeCache.txt" "$folder/CMakeFiles"
  fi
else
  compiler=(-DORVANE_FUZZ=OFF)
fi
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
  -DORVANE_SANITIZE=ON -DORVANE_PCH=ON -DORVANE_BENCHMARKS=OFF "${compiler[@]}" >/dev/null
