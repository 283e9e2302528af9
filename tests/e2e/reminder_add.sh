#!/usr/bin/env bash
# A daily reminder added through the daily view's add line with real clicks
# and keys: tomorrow chosen on the week strip, the hour, minutes and text typed
# over the fields' initial texts, Enter, and the reminder shows in tomorrow's
# list at its time; then its row opens the editor, which moves it to another
# minute and deletes it.
source "$(dirname "$0")/lib.sh"
startx

# Monday 15 June 2026, 08:00: tomorrow is in the same week and month.
export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser

clickat() {
  xdotool mousemove --window "$win" "$1" "$2" click 1
}
# The daily list: its rows from 12:00 am to 2:00 pm.
list=400x300+30+265

heading=400x20+30+157
grab "$win" todayheading "$heading" || fail "no picture of the main window"
clickat 122 130 # Tuesday 16 on the week strip
waitchange "$win" todayheading tomorrowheading "$heading" || fail "the week strip did not select tomorrow"
grab "$win" empty "$list"

# Each field still holds its initial text, so what is typed replaces it.
clickat 195 218 # the hour: "7"
xdotool type --delay 50 "9"
clickat 244 218 # the minutes: "00"
xdotool type --delay 50 "30"
clickat 190 238 # the text: "New Daily Reminder"
xdotool type --delay 50 "Dentist visit"
xdotool key Return
# above NAME: the rows of the list before 9:30 in picture NAME, as NAMEabove.
above() { convert "$work/$1.ppm" -crop 400x190+0+0 +repage "$work/${1}above.ppm"; }
# changedbelow BEFORE AFTER: the list no longer shows BEFORE, and its rows
# before 9:30 show what they did; what it shows is kept as AFTER. A redraw
# caught half way on its way there is looked at again.
changedbelow() {
  grab "$win" "$2" "$list" && ! samepicture "$1" "$2" && above "$1" && above "$2" &&
    samepicture "${1}above" "${2}above"
}
# Only the 9:30 row is new: the rows above it are as they were.
waituntil changedbelow empty added || fail "Enter added nothing to tomorrow's list, or the rows before 9:30 changed"

# A press on the 9:30 row opens its editor; the "45" minutes button moves it
# to 9:45, which takes the same row since nothing lies between.
row=474
clickat 200 "$row"
clickat 289 190 # "45" in the editor's minutes
waituntil changedbelow added moved || fail "the reminder did not move to 9:45, or the rows before it changed"

# Opened again, the editor's delete button removes it: tomorrow's list is as
# it was before anything was added.
body=460x480+0+110
grab "$win" beforeeditor "$body"
clickat 200 "$row"
waitchange "$win" beforeeditor editor "$body" || fail "the row did not open its editor again"
clickat 393 187 # the editor's delete button
waitsame "$win" empty deleted "$list" || fail "the deleted reminder is still in the list"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "reminder added, moved and deleted through the real window"
