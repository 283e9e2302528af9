# Shared steps of the end-to-end scenarios: a private X server, a fresh home
# folder, and waiting for windows. Source it; $1 of the scenario is the program folder.
set -euo pipefail

programdir=${1:?program folder}
work=$(mktemp -d /tmp/orvane-e2e.XXXXXX)
export HOME=$work/home
export XDG_RUNTIME_DIR=$work/run
export XDG_DATA_HOME=$HOME/.local/share
export XDG_CONFIG_HOME=$HOME/.config
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Wait for the server to finish: it removes its socket on the way out, and a
  # server started by the next scenario may already have taken the same number.
  if [ -n "${xvfb:-}" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

startx() {
  local fifo=$work/display attempt
  for attempt in 1 2 3; do
    rm -f "$fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" &
    xvfb=$!
    read -r displaynumber <"$fifo" || true
    export DISPLAY=":${displaynumber:-0}"
    for _ in $(seq 50); do
      xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  done
  fail "no X server"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# waitwindow NAME [SECONDS]: prints the id of a mapped window with that title.
waitwindow() {
  local name=$1 seconds=${2:-20} id
  for _ in $(seq $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# waitexit PID SECONDS: waits for the process to end; its status in $exitstatus.
waitexit() {
  local pid=$1 seconds=$2
  for _ in $(seq $((seconds * 20))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" && exitstatus=0 || exitstatus=$?
      return 0
    fi
    sleep 0.05
  done
  return 1
}
