#!/usr/bin/env bash
# Leaving with a reminder snoozing: the exit button asks "There is 1 reminder
# snoozing. Show it?"; Yes leaves the program running in the reminder log
# view, the same view File > Reminder Logs opens, and Today leads back to the
# view left before the exit. The next exit asks about saving, and Yes ends
# the program.
source "$(dirname "$0")/lib.sh"
startx

export ORVANE_CLOCK=2026-06-15T08:00:40
startorganiser
body=460x480+0+110
addreminder 8 20 "Call the bank"

# Queued fifteen minutes ahead, at 8:05; its "30" snoozes it.
stepclock 300
waitpopup
xdotool mousemove --window "$popup" 153 93 click 1 # "30"
waituntil popupclosed || fail "30 did not close the pop-up"

grab "$win" beforeexit "$body"
clickat 442 14
waitchange "$win" beforeexit snoozingquestion "$body" || fail "the exit button asked nothing"
clickat 265 203 # Yes
waitchange "$win" snoozingquestion afteryes "$body" || fail "Yes changed nothing"
waitsteady "$win" afteryes "$body" || fail "the window never stood still after Yes"
kill -0 "$pid" 2>/dev/null || fail "Yes ended the program"
samepicture afteryes beforeexit && fail "Yes left the daily view as it was"

# Today: the daily view, left for the exit, comes back; then File > Reminder
# Logs: the view Yes showed.
clickat 155 58 # Today
waitsame "$win" beforeexit dailyagain "$body" || fail "Today did not lead back to the daily view"
clickat 33 13
waitchange "$win" dailyagain filemenu "$body" || fail "the File menu did not open"
clickat 80 $((61 + 18 * 8)) # "Reminder Logs"
waitsame "$win" afteryes logview "$body" || fail "Yes did not show the reminder log"

# Nothing snoozes now: the exit asks about saving, and Yes ends the program.
clickat 442 14
waitchange "$win" logview savequestion "$body" || fail "the second exit asked nothing"
samepicture savequestion snoozingquestion && fail "the second exit asked about snoozing again"
clickat 265 203 # Yes
waitexit "$pid" || fail "the program did not end"
[ "$exitstatus" -eq 0 ] || fail "ended with status $exitstatus"
echo "Yes to the snoozing question showed the reminder log and kept the program running"
