#!/usr/bin/env bash
# A program folder without "Skins", global preferences that cannot be read,
# or a system without /proc cannot start: the terminal error box shows, and
# OK ends the program with no window left behind. Named other than "Orvane",
# the program runs as the portable edition, so its files stay in its own
# folder.
source "$(dirname "$0")/lib.sh"
startx

broken=$work/broken
mkdir -p "$broken"
cp "$programdir/Orvane" "$broken/OrvanePortable"

# endsatterminalbox WHY COMMAND...: the program the command starts shows
# the terminal error box, and OK ends it with no main window left behind;
# what it says on its standard error is kept in $work/terminal.err.
endsatterminalbox() {
  local why=$1
  shift
  "$@" 2>"$work/terminal.err" &
  local program=$!
  pids+=("$program")
  local box
  box=$(waitwindow "Orvane Terminal Error") || fail "no terminal error box: $why"
  xdotool windowfocus --sync "$box"
  xdotool key Return
  waitexit "$program" || fail "program still running after OK: $why"
  [ -z "$(xdotool search --onlyvisible --name '^Orvane$' 2>/dev/null || true)" ] || fail "main window left behind: $why"
}

endsatterminalbox "no skins" "$broken/OrvanePortable"
[ ! -e "$HOME/.local/share/Quillory" ] || fail "portable edition wrote to the home folder"
echo "terminal error ended the program"

# Global preferences that cannot be read end the start the same way, and the
# unreadable entry is left as it was.
data=$XDG_DATA_HOME/Quillory/Orvane\ Standard\ Edition
mkdir -p "$data/Globalprefs.dat"
endsatterminalbox "unreadable global preferences" "$programdir/Orvane"
[ -d "$data/Globalprefs.dat" ] || fail "the unreadable global preferences were replaced"
echo "unreadable global preferences ended the program"

# Without /proc (a mount namespace of its own, /proc covered) no file can be
# read as the program reads them: the start says what is missing. (A
# sanitizer build's leak check, which needs /proc too, fails at its end.)
rmdir "$data/Globalprefs.dat"
namespaces=(-m)
[ "$(id -u)" -eq 0 ] || namespaces=(-Urm)
if unshare "${namespaces[@]}" sh -c 'mount -t tmpfs tmpfs /proc' 2>/dev/null; then
  endsatterminalbox "no /proc" unshare "${namespaces[@]}" sh -c 'mount -t tmpfs tmpfs /proc && exec "$0"' "$programdir/Orvane"
  grep -q "Unable to read files: /proc is not mounted" "$work/terminal.err" ||
    fail "the start without /proc did not say so: $(cat "$work/terminal.err")"
  [ ! -e "$data/Globalprefs.dat" ] || fail "the start without /proc wrote the global preferences"
  echo "a start without /proc said what is missing"
else
  echo "no mount namespace of the scenario's own here: the start without /proc was not tried"
fi
