#!/usr/bin/env bash
# A reminder copied every week over a range through the Advanced Copy window
# with real clicks: Tuesday's 9:30 reminder, "Every" 1 "Tue", "Of Range" from
# 1 June to 14 July chosen in the month selector and typed; "Go!" copies it to
# the Tuesdays of the range, and the days around them stay empty. Then
# Tuesday 21 July's reminder over its week, less what the ignore tab names:
# there "Sat" ticks "Every" by itself and "Aug" leaves "This Week" ticked, so
# the week's Saturday and Sunday stay empty.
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
addreminder 9 30 "Team meeting"

# The 9:30 row's option menu: "Advanced Copy...".
openadvancedcopy() {
  grab "$win" beforemenu
  clickat 200 474 3
  waitchange "$win" beforemenu withmenu || fail "no option menu on the right press"
  clickat 215 519 # "Advanced Copy..."
  waitchange "$win" withmenu copywindow || fail "the Advanced Copy window did not open"
}
openadvancedcopy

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
waitsame "$win" added stillthere "$list" || fail "the window did not close onto Tuesday's list"

# Steps a week (or to a day of the shown week) and waits for the day's heading.
step() {
  grab "$win" beforestep "$heading"
  clickat "$1" "$2"
  waitchange "$win" beforestep afterstep "$heading" || fail "$3: the day did not change"
}
nextweek() { step 437 135 "$1"; }

nextweek "Tuesday 23 June"
waitsame "$win" added tue23 "$list" || fail "Tuesday 23 June has no copy"
step 177 130 "Wednesday 24 June"
waitsame "$win" empty wed24 "$list" || fail "Wednesday 24 June was given a copy"
step 122 130 "Tuesday 23 June again"
nextweek "Tuesday 30 June"
waitsame "$win" added tue30 "$list" || fail "Tuesday 30 June has no copy"
nextweek "Tuesday 7 July"
waitsame "$win" added tue7 "$list" || fail "Tuesday 7 July has no copy"
nextweek "Tuesday 14 July"
waitsame "$win" added tue14 "$list" || fail "Tuesday 14 July, the range's last day, has no copy"
nextweek "Tuesday 21 July"
waitsame "$win" empty tue21 "$list" || fail "Tuesday 21 July, past the range, was given a copy"

# Tuesday 21 July: the same reminder, copied over its week (the copy tab as
# it starts: Every Day, This Week) less the ignore tab's Every Sat and Sun of
# This Week and August.
addreminder 9 30 "Team meeting"
openadvancedcopy
clickat 95 50 # "Ignore"
waitchange "$win" copywindow ignoretab || fail "the ignore tab did not open"
clickat 32 150  # "Sat": "Every" ticks with it
clickat 152 150 # "Sun"
clickat 32 270  # "This Week"
clickat 392 310 # "Aug": "This Week" stays
grab "$win" ignorechosen
clickat 40 50 # "Copy"
waitchange "$win" ignorechosen backtocopy || fail "the copy tab did not come back"
clickat 305 548 # "Go!"
waitchange "$win" backtocopy afterweek || fail "Go! did nothing on 21 July"
waitsame "$win" added still21 "$list" || fail "the window did not close onto 21 July's list (the ignore tab refused?)"
step 177 130 "Wednesday 22 July"
waitsame "$win" added wed22 "$list" || fail "Wednesday 22 July has no copy"
step 339 130 "Saturday 25 July"
waitsame "$win" empty sat25 "$list" || fail "Saturday 25 July was given a copy: the ignore tab's week was lost"
step 392 130 "Sunday 26 July"
waitsame "$win" empty sun26 "$list" || fail "Sunday 26 July was given a copy"
step 69 130 "Monday 20 July"
waitsame "$win" added mon20 "$list" || fail "Monday 20 July has no copy"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "a reminder copied every week over a range, and over a week less the ignore tab's days, through the Advanced Copy window"
