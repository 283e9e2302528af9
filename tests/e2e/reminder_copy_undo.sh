#!/usr/bin/env bash
# A reminder copied to another day and the paste undone, through the real
# option menu and Edit menu with clicks: tomorrow's 9:30 reminder is copied,
# pasted on the day after, which then shows it; Undo names the paste and takes
# it back, and that day's list is as it was. Before anything is done, the Edit
# menu's "Undo " is chosen all the same and says there is nothing to undo.
source "$(dirname "$0")/lib.sh"
startx

# Monday 15 June 2026, 08:00: the days used are in the same week.
export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser

clickat() {
  xdotool mousemove --window "$win" "$1" "$2" click "${3:-1}"
}
list=400x300+30+265
heading=400x20+30+157
body=460x480+0+110

# Nothing to undo yet: "Undo " answers with a message, whose OK leaves the
# window as it was.
grab "$win" start
grab "$win" startbody "$body"
clickat 88 13
waitchange "$win" start nothingmenu || fail "the Edit menu did not open"
clickat 150 61 # "Undo "
waitchange "$win" nothingmenu nothingtoundo "$body" || fail "Undo with nothing to undo answered nothing"
! samepicture nothingtoundo startbody || fail "Undo with nothing to undo showed no message"
xdotool key --window "$win" Return
waitsame "$win" startbody afternothing "$body" || fail "the message's OK did not leave the window as it was"

# Tuesday: a reminder at 9:30 through the add line.
grab "$win" mondayheading "$heading"
clickat 122 130
waitchange "$win" mondayheading tuesdayheading "$heading" || fail "the week strip did not select Tuesday"
grab "$win" tuesdayempty "$list"
clickat 195 218
xdotool type --delay 50 "9"
clickat 244 218
xdotool type --delay 50 "30"
clickat 190 238
xdotool type --delay 50 "Dentist visit"
xdotool key Return
waitchange "$win" tuesdayempty tuesdayadded "$list" || fail "Enter added nothing"

# Its row's option menu: Copy.
grab "$win" beforemenu
clickat 200 474 3
waitchange "$win" beforemenu withmenu || fail "no option menu on the right press"
clickat 215 499 # "Copy"
waitsame "$win" beforemenu aftercopy || fail "the option menu did not close on Copy"

# Wednesday: empty, then Paste from a row's option menu puts it at 9:30.
clickat 177 130
waitchange "$win" tuesdayheading wednesdayheading "$heading" || fail "the week strip did not select Wednesday"
grab "$win" wednesdayempty "$list"
samepicture wednesdayempty tuesdayempty || fail "Wednesday did not start empty"
grab "$win" beforepaste
clickat 200 454 3
waitchange "$win" beforepaste pastemenu || fail "no option menu on Wednesday's row"
clickat 215 495 # "Paste"
waitsame "$win" tuesdayadded wednesdaypasted "$list" || fail "the paste did not show at 9:30 on Wednesday"

# Undo from the Edit menu takes the paste back.
grab "$win" beforeedit
clickat 88 13
waitchange "$win" beforeedit editmenu || fail "the Edit menu did not open"
clickat 150 61 # "Undo paste daily reminder"
waitsame "$win" wednesdayempty wednesdayundone "$list" || fail "Undo did not take the paste back"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "reminder copied, pasted and the paste undone through the real menus"
