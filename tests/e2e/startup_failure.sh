#!/usr/bin/env bash
# A program folder without "Skins" cannot start: the terminal error box shows,
# and OK ends the program with no window left behind. Named other than "Orvane",
# it runs as the portable edition, so its files stay in its own folder.
source "$(dirname "$0")/lib.sh"
startx

broken=$work/broken
mkdir -p "$broken"
cp "$programdir/Orvane" "$broken/OrvanePortable"

"$broken/OrvanePortable" &
program=$!
pids+=("$program")
box=$(waitwindow "Orvane Terminal Error") || fail "no terminal error box"
xdotool windowfocus --sync "$box"
xdotool key Return
waitexit "$program" || fail "program still running after OK"
[ -z "$(xdotool search --onlyvisible --name '^Orvane$' 2>/dev/null || true)" ] || fail "main window left behind"
[ ! -e "$HOME/.local/share/Quillory" ] || fail "portable edition wrote to the home folder"
echo "terminal error ended the program"
