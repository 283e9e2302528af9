#!/usr/bin/env bash
# A program folder without "Skins", or global preferences that cannot be read,
# cannot start: the terminal error box shows, and OK ends the program with no
# window left behind. Named other than "Orvane", the program runs as the
# portable edition, so its files stay in its own folder.
source "$(dirname "$0")/lib.sh"
startx

broken=$work/broken
mkdir -p "$broken"
cp "$programdir/Orvane" "$broken/OrvanePortable"

# endsatterminalbox PROGRAM WHY: PROGRAM shows the terminal error box, and
# OK ends it with no main window left behind.
endsatterminalbox() {
  "$1" &
  local program=$!
  pids+=("$program")
  local box
  box=$(waitwindow "Orvane Terminal Error") || fail "no terminal error box: $2"
  xdotool windowfocus --sync "$box"
  xdotool key Return
  waitexit "$program" || fail "program still running after OK: $2"
  [ -z "$(xdotool search --onlyvisible --name '^Orvane$' 2>/dev/null || true)" ] || fail "main window left behind: $2"
}

endsatterminalbox "$broken/OrvanePortable" "no skins"
[ ! -e "$HOME/.local/share/Quillory" ] || fail "portable edition wrote to the home folder"
echo "terminal error ended the program"

# Global preferences that cannot be read end the start the same way, and the
# unreadable entry is left as it was.
data=$XDG_DATA_HOME/Quillory/Orvane\ Standard\ Edition
mkdir -p "$data/Globalprefs.dat"
endsatterminalbox "$programdir/Orvane" "unreadable global preferences"
[ -d "$data/Globalprefs.dat" ] || fail "the unreadable global preferences were replaced"
echo "unreadable global preferences ended the program"
