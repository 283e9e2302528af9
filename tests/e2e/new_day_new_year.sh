#!/usr/bin/env bash
# A start on a later day shows the new-day greeting, and its OK closes it for
# the day; a start in a later year shows the new-year setup, and its OK
# starts the new year's data file with what was kept (a to-do) and removes
# the old year's file.
source "$(dirname "$0")/lib.sh"
startx

profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"

start() {
  ORVANE_CLOCK=$2 startorganiser "$1"
}
quitwithyes() {
  grab "$win" before 460x480+0+110
  xdotool mousemove --window "$win" 442 14 click 1
  waitchange "$win" before prompt 460x480+0+110 || fail "$1: the exit button asked nothing"
  xdotool mousemove --window "$win" 265 203 click 1
  waitexit "$pid" || fail "$1: the program did not end"
  [ "$exitstatus" -eq 0 ] || fail "$1: ended with status $exitstatus"
}
# encoded TEXT: the text as the data file writes it, three digits a character.
encoded() {
  local text=$1 out= i
  for ((i = 0; i < ${#text}; i++)); do out+=$(printf '%03d' "'${text:i:1}"); done
  echo "$out"
}

start first 2026-06-15T08:00:00
quitwithyes "first start"
[ -f "$profiles/myprofile.d26" ] || fail "no data file for 2026"

# A to-do in last year's data, put there as the data file holds one.
todo=$(encoded "Mow the lawn")
awk -v todo="$todo" '{ print } /^CATEGORY=TODOS\r?$/ {
  printf "0\r\nFALSE\r\n%s\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\nTRUE\r\n0\r\n\r\n", todo }' \
  "$profiles/myprofile.d26" >"$work/data" && cp "$work/data" "$profiles/myprofile.d26"

start "next day" 2026-06-16T08:00:00
pressok "New Day"
quitwithyes "next day"

# The same day again: the greeting does not come back (the exit prompt answers
# the main window's exit button, which a modal greeting would hold back).
start "same day" 2026-06-16T09:00:00
quitwithyes "same day"

start "next year" 2027-01-02T09:00:00
pressok "New Year"
newfile() { [ -f "$profiles/myprofile.d27" ] && [ ! -e "$profiles/myprofile.d26" ]; }
waituntil newfile || fail "the new year's data file did not replace last year's: $(ls "$profiles")"
grep -q "$todo" "$profiles/myprofile.d27" || fail "the to-do was not carried into the new year"
quitwithyes "next year"
grep -q "$todo" "$profiles/myprofile.d27" || fail "the to-do was lost at the exit"
echo "the new day was greeted once; the new year kept the to-do in its own file"
