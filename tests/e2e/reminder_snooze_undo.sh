#!/usr/bin/env bash
# A snoozed reminder deleted and brought back by Undo keeps its snooze: on
# Sunday 8 March a daily reminder at 11:40 pops up at 11:25 and is snoozed
# for 30 minutes; at 11:46, its time past, its row's Advanced Delete... with
# the defaults takes it away, and Edit > Undo brings it back. At 11:55, when
# the snooze ends, it pops up again.
source "$(dirname "$0")/lib.sh"
startx

export ORVANE_CLOCK=2026-03-08T11:20:40
startorganiser
body=460x480+0+110
list=400x300+30+265

# The day has a special event, so the general view shows first.
grab "$win" general "$body"
clickat 23 91
waitchange "$win" general daily "$body" || fail "the daily view did not show"
addreminder 11 40 "Call the bank"

# Queued fifteen minutes ahead, at 11:25; its "30" snoozes it to 11:55.
stepclock 300
waitpopup
xdotool mousemove --window "$popup" 153 93 click 1 # "30"
waituntil popupclosed || fail "30 did not close the pop-up"

# 11:46: the row's option menu, Advanced Delete..., Go! with the defaults.
stepclock 1260
grab "$win" beforemenu
clickat 200 514 3 # the 11:40 row
waitchange "$win" beforemenu withmenu || fail "no option menu on the right press"
clickat 256 445 # "Advanced Delete..."
waitchange "$win" withmenu deletewindow || fail "the Advanced Delete window did not open"
clickat 305 548 # "Go!"
waitsame "$win" empty deleted "$list" || fail "Go! did not delete the reminder"

# Edit > Undo brings the reminder back.
grab "$win" beforeedit
clickat 88 13
waitchange "$win" beforeedit editmenu || fail "the Edit menu did not open"
clickat 150 61 # "Undo delete daily reminders"
waitsame "$win" added undone "$list" || fail "Undo did not bring the reminder back"

# 11:55: the snooze ends, and the reminder pops up again.
stepclock 540
waitpopup
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "a snoozed reminder deleted and undone popped up when its snooze ended"
