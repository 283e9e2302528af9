#!/usr/bin/env bash
# A reminder once snoozed and then answered stays answered across restarts.
# A general reminder for Friday 18 June 2027, added on Tuesday 15th, is
# snoozed a day at its early pop-up, and the program left keeping the snooze;
# started on Sunday 20th it comes urgent after the greeting, and OK answers it:
# the next start brings nothing. A daily reminder at 9:20, snoozed five
# minutes at its early pop-up and left snoozing, comes urgent at 9:30 and is
# stopped: the program killed at once after Stop, and then left and started
# again, never brings it back.
source "$(dirname "$0")/lib.sh"
startx

body=460x480+0+110
rlg=$HOME/Documents/Quillory/Orvane\ Standard\ Edition/Profiles/myprofile.rlg

# snoozeandleave: the next minute brings the reminder's early pop-up; its
# first snooze-for button ("1" day for a general reminder, "5" minutes for a
# daily one) snoozes it, and the program is left with it snoozing.
snoozeandleave() {
  stepclock 60
  waitpopup
  xdotool mousemove --window "$popup" 79 93 click 1
  waituntil popupclosed || fail "the snooze did not close the pop-up"
  leavesnoozing
}

# Tuesday 15 June 2027: "Send a card to Ann" on Friday 18th, from the
# general view's add line.
startwithclock 2027-06-15T09:00:40 "the first start"
addgeneralreminder 18 "Send a card to Ann"

# Its early pop-up comes at the next minute: snoozed a day.
snoozeandleave

# Sunday 20th: the greeting, then the reminder, urgent; OK answers it.
startwithclock 2027-06-20T09:00:40
greeting
waitpopup
xdotool mousemove --window "$popup" 413 93 click 1 # OK
waituntil popupclosed || fail "OK did not close the general reminder's pop-up"
leave
startwithclock 2027-06-20T09:05:40
nomorepopups "the general reminder answered with OK"

# A daily reminder at 9:20 falls due in its early minutes: snoozed five
# minutes. The day has a special event, so the general view shows first.
grab "$win" general "$body"
clickat 23 91
waitchange "$win" general daily "$body" || fail "the daily view did not open"
addreminder 9 20 "Call the plumber"
snoozeandleave

# 9:30: the snooze is over and the reminder overdue: it comes urgent. Stop
# is written as it is pressed: the program killed then keeps it answered.
startwithclock 2027-06-20T09:30:40
waitpopup
kept=$(cksum <"$rlg")
xdotool mousemove --window "$popup" 37 93 click 1 # Stop
waituntil popupclosed || fail "Stop did not close the pop-up"
stopwritten() { [ "$(cksum <"$rlg")" != "$kept" ]; }
waituntil stopwritten || fail "Stop wrote nothing of the reminders"
kill -KILL "$pid"
waitexit "$pid" || fail "the killed program did not end"
waituntil popupgone || fail "the pop-up program outlived the killed organiser"
startwithclock 2027-06-20T09:35:40
nomorepopups "the daily reminder stopped, then the program killed"
leave
startwithclock 2027-06-20T09:40:40
nomorepopups "the daily reminder stopped, then the program left"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "reminders answered after a snooze stayed answered across restarts and a kill"
