#!/usr/bin/env bash
# Sets up, builds and starts the organiser (under Xvfb when there is no display).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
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
