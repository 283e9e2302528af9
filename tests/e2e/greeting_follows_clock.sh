#!/usr/bin/env bash
# The new-day greeting left open follows the clock: opened at 11:59 it says
# good morning, and at noon, without a touch, good afternoon. Only its OK
# acknowledges the day: Esc and the window manager's close leave it up.
source "$(dirname "$0")/lib.sh"
startx
startwindowmanager

ORVANE_CLOCK=2026-06-15T09:00:00 startorganiser "first start"
leave

# The next day, a minute before noon: the greeting comes by itself.
export ORVANE_CLOCK=2026-06-16T11:59:00
startorganiser "the next day"
greetingwindow=$(waitwindow "New Day") || fail "the next day was not greeted"
waitsteady "$greetingwindow" morning || fail "the greeting never stood still"
xdotool key --window "$greetingwindow" Escape
# The window manager's close (its Alt+F4) of the window that has the keys.
xdotool windowactivate --sync "$greetingwindow" 2>/dev/null || true
hasthekeys() { [ "$(focused)" = "$greetingwindow" ]; }
waituntil hasthekeys || fail "the greeting never took the keys"
xdotool key alt+F4
# Still up after both: it goes on following the clock.
stepclock 60
waitchange "$greetingwindow" morning afternoon || fail "the greeting left open did not follow the clock past noon"
samepicture morning afternoon && fail "the greeting did not change"
xdotool search --onlyvisible --name '^New Day$' >/dev/null || fail "Esc or the close took the greeting down"
pressok "New Day"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "the greeting followed the clock past noon"
