#!/usr/bin/env bash
# The very first start in an empty home: the welcome window ("About Orvane")
# stands over the middle of the main window, in front of it, its frame round
# its picture; its OK closes it and leaves the skin tip, which Enter answers;
# a reminder added on that same first start then pops up at its minute, with
# no restart between.
source "$(dirname "$0")/lib.sh"
startx

# Monday 15 June 2026; the minute turns 20 seconds after the start, and a
# reminder at 8:10 is queued by the first minute after it was added.
export ORVANE_CLOCK=2026-06-15T08:00:40
keepwelcome=1 startorganiser "first start"
body=460x480+0+110

welcome=$(waitwindow "About Orvane") || fail "the first start showed no welcome window"
waitdrawn "$welcome" || fail "the welcome window was never drawn"
eval "$(xdotool getwindowgeometry --shell "$welcome")"
welcomex=$X welcomey=$Y welcomewidth=$WIDTH welcomeheight=$HEIGHT
eval "$(xdotool getwindowgeometry --shell "$win")"
# Centred over the main window (a pixel either way for an odd difference).
middle() { echo $(($1 * 2 + $2)); }
off=$(($(middle "$welcomex" "$welcomewidth") - $(middle "$X" "$WIDTH")))
[ "${off#-}" -le 1 ] || fail "the welcome window stands ${off} half-pixels off the main window's middle across"
off=$(($(middle "$welcomey" "$welcomeheight") - $(middle "$Y" "$HEIGHT")))
[ "${off#-}" -le 1 ] || fail "the welcome window stands ${off} half-pixels off the main window's middle down"
# In front: what the screen shows at its middle is the welcome window.
[ "$(xdotool mousemove $((welcomex + welcomewidth / 2)) $((welcomey + welcomeheight / 2)) getmouselocation --shell |
  sed -n 's/^WINDOW=//p')" = "$welcome" ] || fail "the welcome window is not in front of the main window"
# Its frame fits its picture: the logo (400 pixels wide, 8 in) with the same
# margin on the right, and the buttons right under it, with no band between.
[ "$welcomewidth" -le 420 ] || fail "the welcome window is $welcomewidth wide, wider than its picture"
[ "$welcomeheight" -le 410 ] || fail "the welcome window is $welcomeheight high: a band lies under its picture"
# Its OK stands centred at its foot, the info button right of it.
xdotool mousemove --window "$welcome" $((welcomewidth / 2 - 12)) $((welcomeheight - 22)) click 1
waituntil welcomegone || fail "the welcome window's OK did not close it"
# The tip to choose a skin shows once in the main window; Enter answers it
# as its OK does.
waitsteady "$win" tip "$body" || fail "the main window never stood still under the tip"
xdotool key --window "$win" Return
waitchange "$win" tip ready "$body" || fail "Enter did not close the tip"
waitsteady "$win" ready "$body" || fail "the main window never stood still after the tip"

# A reminder at 8:10 through the daily view's add line.
addreminder 8 10 "Water the plants"

# The pop-up maps by itself at the next minute: the welcome window held it
# back, or could not be closed at all, before.
answerpopup "the reminder"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "the first start's welcome window closed and its reminder popped up at its minute"
