#!/usr/bin/env bash
# Every window closes the way a user expects: the daily reminder editor, for
# an empty and for an existing row, is left by Esc and by its Cancel without
# storing what was typed; Esc closes the preferences as their Cancel does;
# and Esc on the exit question leaves the organiser running.
source "$(dirname "$0")/lib.sh"
startx

# Monday 15 June 2026, 08:00.
export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser

clickat() {
  xdotool mousemove --window "$win" "$1" "$2" click 1
}
# The window's body below the clock, which changes by itself every minute,
# and the daily list in it.
body=460x480+0+110
list=400x300+30+265
# Rows of the daily list, and the editor's Cancel.
emptyrow=335 # 3:00 am
dentistrow=474 # 9:30 am, once added
cancel="155 248"

grab "$win" start "$body" || fail "no picture of the main window"

# editthenleave ROW BEFORE HOW: opens the row's editor, types over its text
# and leaves it by HOW (Esc or Cancel); the window is as BEFORE again.
editthenleave() {
  clickat 200 "$1"
  waitchange "$win" "$2" editor "$body" || fail "the row's editor did not open"
  xdotool type --delay 50 "Changed my mind"
  waitchange "$win" editor typed "$body" || fail "typing did not show in the editor"
  if [ "$3" = Esc ]; then
    xdotool key Escape
  else
    # shellcheck disable=SC2086
    clickat $cancel
  fi
  waitsame "$win" "$2" now "$body" || fail "$3 did not close the editor untouched (row $1)"
}

editthenleave "$emptyrow" start Esc
editthenleave "$emptyrow" start Cancel

# A reminder of today at 9:30 through the add line, then its own row.
clickat 195 218
xdotool type --delay 50 "9"
clickat 244 218
xdotool type --delay 50 "30"
clickat 190 238
xdotool type --delay 50 "Dentist visit"
grab "$win" emptylist "$list"
xdotool key Return
waitchange "$win" emptylist addedlist "$list" || fail "Enter added nothing"
grab "$win" added "$body"
editthenleave "$dentistrow" added Esc
editthenleave "$dentistrow" added Cancel

# The preferences from the File menu: Esc is their Cancel.
clickat 33 13
waitchange "$win" added menu "$body" || fail "the File menu did not open"
xdotool mousemove --window "$win" 80 223
clickat 80 223
waitchange "$win" menu preferences "$body" || fail "the File menu's Preferences opened nothing"
xdotool key Escape
waitsame "$win" added now "$body" || fail "Esc did not close the preferences"

# The exit question: Esc closes it and the organiser goes on.
clickat 442 14
waitchange "$win" added question "$body" || fail "the exit button asked nothing"
xdotool key Escape
waitsame "$win" added now "$body" || fail "Esc did not close the exit question"
# Still answering: the File menu opens and Esc closes it.
clickat 33 13
waitchange "$win" added menu2 "$body" || fail "the organiser stopped answering after Esc"
xdotool key Escape
waitsame "$win" added now "$body" || fail "Esc did not close the File menu"
kill -0 "$pid" 2>/dev/null || fail "Esc on the exit question ended the program"
[ ! -s "$HOME/.local/share/Quillory/Orvane Standard Edition/ErrorLog.txt" ] || fail "an error was logged"
echo "the editor, the preferences and the exit question close by Esc and Cancel"
