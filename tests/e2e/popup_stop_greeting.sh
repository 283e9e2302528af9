#!/usr/bin/env bash
# Stop quietens the urgent reminders waiting behind a pop-up, but leaves one
# that the program itself closed for later to come back. Daily reminders
# "Alpha" at 11:30 pm and "Bravo" at 11:50 pm: Alpha's early pop-up is left up
# until it turns urgent, and Bravo turns urgent behind it; at midnight the new
# day's greeting closes Alpha's pop-up. After the greeting's OK Bravo pops up,
# and Stop quietens it; the next minute brings Alpha back, and OK answers it.
# Neither comes again, after a restart neither.
source "$(dirname "$0")/lib.sh"
startx

top=460x100+0+0

# onto SECONDS: the test clock stepped on, and the main window's clock seen to
# move with it, so the minute in between is not skipped.
onto() {
  grab "$win" clockbefore "$top"
  stepclock "$1"
  waitchange "$win" clockbefore clockafter "$top" || fail "the clock did not move on by $1 seconds"
}

startwithclock 2026-06-15T12:00:40 "the first start"
addreminder 23 30 "Alpha"
addreminder 23 50 "Bravo"
leave

# 11:20 pm: Alpha's early pop-up, left up; at 11:31 it shows again, urgent.
startwithclock 2026-06-15T23:20:40
waitpopup
grab "$popup" alphaearly || fail "no picture of Alpha's early pop-up"
onto 660
alphaurgent() { popupshown && grab "$popup" alphaurgent && ! samepicture alphaearly alphaurgent; }
waituntil alphaurgent || fail "Alpha's pop-up did not turn urgent"
onto 1200 # 11:51 pm: Bravo urgent behind it

# Midnight: the greeting closes Alpha's pop-up; its OK stands beside Show.
stepclock 540
greeting 134
waitpopup
grab "$popup" bravo || fail "no picture of the pop-up after the greeting"
samepicture alphaurgent bravo && fail "Alpha's pop-up came before Bravo's"
xdotool mousemove --window "$popup" 37 93 click 1 # Stop
waituntil popupclosed || fail "Stop did not close Bravo's pop-up"

# The next minute: Alpha, closed by the greeting, is still owed.
stepclock 60
waitpopup
grab "$popup" alphaagain || fail "no picture of the pop-up after Stop"
samepicture bravo alphaagain && fail "the reminder Stop quietened came back"
xdotool mousemove --window "$popup" 413 93 click 1 # OK
waituntil popupclosed || fail "OK did not close Alpha's pop-up"
nomorepopups "Alpha answered, Bravo stopped"
leave
startwithclock 2026-06-16T00:10:40
nomorepopups "Alpha answered, Bravo stopped, then a restart"
echo "Stop quietened the urgent reminder and left the one the greeting closed to come back, once"
