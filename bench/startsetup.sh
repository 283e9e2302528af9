# What the start-up benchmarks share, sourced by them after "set -euo pipefail"
# with build set to the build folder: a private session bus, display, home
# and runtime folder, removed again on exit (with the programs in writers),
# the first start that makes a home's profile, and the full profile written
# over it. A desktop session has a session bus. Without one, the first window
# of every Qt program waits while the accessibility bridge tries to start a
# bus, which is not what a user's start looks like: the programs run on a
# private bus.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
fi
work=$(mktemp -d)
# A session's runtime folder is a memory file system, as /dev/shm is.
runtime=$(mktemp -d /dev/shm/orvane-bench.XXXXXX)
writers=()
xvfb=
trap 'kill "${writers[@]}" $xvfb 2>/dev/null || true; wait "${writers[@]}" 2>/dev/null || true; rm -rf "$work" "$runtime"' EXIT
# A display of its own, the first free one from :93.
display=93
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset & xvfb=$!
sleep 1
export DISPLAY=:$display HOME=$work XDG_RUNTIME_DIR=$runtime XDG_DATA_HOME=$work/share
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# profilesof HOME: the folder of the profiles a start in that home makes.
profilesof() { echo "$1/Documents/Quillory/Orvane Standard Edition/Profiles"; }

# firststart [HOME]: the first start makes the user's profile, with nothing in it yet.
firststart() {
  local home=${1:-$HOME}
  HOME=$home XDG_DATA_HOME=$home/share "$build/bench/mapwatch" Orvane 1500 "$build/Orvane/Orvane" >/dev/null
  rm -f "$XDG_RUNTIME_DIR"/orvane.*
  [ -f "$(profilesof "$home")/myprofile.pro" ] || { echo "the first start made no profile"; exit 1; }
}

# fillprofile [HOME]: that profile's data file with every table at capacity
# (11 MB), its packs the ones shipped.
fillprofile() {
  local home=${1:-$HOME}
  "$build/bench/fullprofilewriter" "$(profilesof "$home")" "myprofile.d$(date +%y)" "$build/Orvane/Events"
  # A start within two seconds of the file's last change reads it again
  # rather than trust what it read ahead (a change in the same tick of the
  # file's times would not show): a user's start comes long after a save.
  sleep 2.1
}
