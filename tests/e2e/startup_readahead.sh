#!/usr/bin/env bash
# A profile saved with a reminder shows it again at the next start, the same
# whether the start read its data file ahead, on a thread of its own while it
# made its windows (a file left a few seconds), or read it itself (a file
# written just before). A click on the search field and a letter typed the
# moment the main window maps, while the start still holds its input, put
# the letter in the field.
source "$(dirname "$0")/lib.sh"
startx
mapinput=${ORVANE_E2E_MAPINPUT:-$(dirname "$0")/../../build-test/tests/mapinput}

export ORVANE_CLOCK=2026-06-15T08:00:40
list=400x300+30+265
search=150x20+290+80
datafile="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles/myprofile.d26"
# The data file's last change some seconds behind: a start reads it ahead.
settled() { [ $(($(date +%s) - $(stat -c %Z "$datafile"))) -ge 3 ]; }

startorganiser first
clickat 350 90
xdotool type --delay 50 x
# The reminder's first click stores the search field's x: once the reminder
# shows, the field is drawn holding it.
addreminder 9 30 "Read ahead"
grab "$win" searchx "$search"
leave

startorganiser "just saved"
grab "$win" justsaved "$list"
leave
waituntil settled || fail "the data file never settled"

"$mapinput" Orvane 350 90 x >"$work/mapinput" &
pids+=($!)
watching() { [ -s "$work/mapinput" ]; }
waituntil watching || fail "the click at the window's map is not ready"
startorganiser "left a while"
waitsame "$win" justsaved leftawhile "$list" || fail "the start after a while showed another list"
clickat 448 588 # nothing there: it stores the search field
waitsame "$win" searchx mapx "$search" || fail "the x typed at the window's map is not in the search field"
leave
echo "the reminder showed alike after a save and after a while, and the search field took the x"
