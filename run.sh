#!/usr/bin/env bash
# Sets up, builds and starts the organiser (under Xvfb when there is no display).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
# Only the program and its folder: the tests and benchmarks are ./test.sh's.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_TESTS=OFF -DORVANE_BENCHMARKS=OFF >/dev/null
cmake --build build --target orvane
if [ -z "${DISPLAY:-}" ]; then
  echo "No display: starting Orvane under Xvfb on :77 (see it with a VNC viewer or take a screenshot with 'import -display :77 -window root shot.png')."
  Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp -noreset &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  sleep 1
  DISPLAY=:77 build/Orvane/Orvane "$@"
else
  exec build/Orvane/Orvane "$@"
fi
