#!/usr/bin/env bash
# A reminder copied every week over a range through the Advanced Copy window
# with real clicks: Tuesday's 9:30 reminder, "Every" 1 "Tue", "Of Range" from
# 1 June to 14 July chosen in the month selector and typed; "Go!" copies it to
# the Tuesdays of the range, and the days around them stay empty.
source "$(dirname "$0")/lib.sh"
startx

# Monday 15 June 2026, 08:00: the Tuesdays checked lie ahead.
export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser

clickat() {
  xdotool mousemove --window "$win" "$1" "$2" click "${3:-1}"
}
list=400x300+30+265
heading=400x20+30+157

# Tuesday 16 June: a reminder at 9:30 through the add line.
grab "$win" mondayheading "$heading"
clickat 122 130
waitchange "$win" mondayheading tuesdayheading "$heading" || fail "the week strip did not select Tuesday"
grab "$win" empty "$list"
clickat 195 218
xdotool type --delay 50 "9"
clickat 244 218
xdotool type --delay 50 "30"
clickat 190 238
xdotool type --delay 50 "Team meeting"
xdotool key Return
waitchange "$win" empty withreminder "$list" || fail "Enter added nothing"

# Its row's option menu: "Advanced Copy...".
grab "$win" beforemenu
clickat 200 474 3
waitchange "$win" beforemenu withmenu || fail "no option menu on the right press"
clickat 215 519 # "Advanced Copy..."
waitchange "$win" withmenu copywindow || fail "the Advanced Copy window did not open"

# Every Tuesday: "Tue" unticks "Day"; "Of Range" unticks "This Week".
clickat 272 110 # "Tue"
clickat 22 390  # "Of Range"
grab "$win" beforefrom
clickat 146 411 # the from month
waitchange "$win" beforefrom fromselector || fail "the month selector did not open for the from month"
clickat 150 274 # "June"
waitchange "$win" fromselector fromchosen || fail "choosing June changed nothing"
clickat 284 411 # the to month
waitchange "$win" fromchosen toselector || fail "the month selector did not open for the to month"
clickat 290 292 # "July"
waitchange "$win" toselector tochosen || fail "choosing July changed nothing"
# Choosing June moved the to month along and its day past the from day: "2".
clickat 215 411 # the to day
xdotool key End BackSpace BackSpace
xdotool type --delay 50 "14"
grab "$win" beforego
clickat 305 548 # "Go!"
waitchange "$win" beforego afterrun || fail "Go! did nothing"
waitsame "$win" withreminder stillthere "$list" || fail "the window did not close onto Tuesday's list"

# Steps a week (or to a day of the shown week) and waits for the day's heading.
step() {
  grab "$win" beforestep "$heading"
  clickat "$1" "$2"
  waitchange "$win" beforestep afterstep "$heading" || fail "$3: the day did not change"
}
nextweek() { step 437 135 "$1"; }

nextweek "Tuesday 23 June"
waitsame "$win" withreminder tue23 "$list" || fail "Tuesday 23 June has no copy"
step 177 130 "Wednesday 24 June"
waitsame "$win" empty wed24 "$list" || fail "Wednesday 24 June was given a copy"
step 122 130 "Tuesday 23 June again"
nextweek "Tuesday 30 June"
waitsame "$win" withreminder tue30 "$list" || fail "Tuesday 30 June has no copy"
nextweek "Tuesday 7 July"
waitsame "$win" withreminder tue7 "$list" || fail "Tuesday 7 July has no copy"
nextweek "Tuesday 14 July"
waitsame "$win" withreminder tue14 "$list" || fail "Tuesday 14 July, the range's last day, has no copy"
nextweek "Tuesday 21 July"
waitsame "$win" empty tue21 "$list" || fail "Tuesday 21 July, past the range, was given a copy"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "a reminder copied every week over a range through the Advanced Copy window"
