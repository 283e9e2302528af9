#!/usr/bin/env bash
# On a desktop without a web browser, the desktop's opener ("xdg-open", here a
# stand-in first on the PATH that answers as the real one does there) says
# "no method available" and ends with status 3. Every web page the program
# opens goes to it as an https address on the program's web host, its one
# argument. The Event Manager's Get More then says "No web browser found"
# over the manager, whose Ok takes it away; File > Update and File > Donate
# say nothing and leave the window as it was. Where the opener finds a
# browser, Get More says nothing either.
source "$(dirname "$0")/lib.sh"
startx

opener 3

export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser
body=460x480+0+110
host=https://orvane.quillory.com

# File, Event Manager (the twelfth item), and its Get More, the middle button
# of the row 30 pixels above the manager's foot.
filemenu 258
selector=$(waitwindow "Event Manager") || fail "the event manager never opened"
waitdrawn "$selector" || fail "the event manager was never drawn"
waitsteady "$selector" manager || fail "the event manager never stood still"
height=$(xdotool getwindowgeometry "$selector" | sed -n 's/ *Geometry: [0-9]*x\([0-9]*\)/\1/p')
getmore() { xdotool mousemove --window "$selector" 300 $((height - 30 - 9)) click 1; }
getmore
waituntil openings 1 || fail "Get More did not run the opener"
[ "$(cat "$given")" = "1
$host/eventpacks.htm" ] || fail "the opener was given: $(cat "$given")"
waitchange "$selector" manager nobrowser || fail "Get More said nothing though no browser opened its page"
# The message's Ok, centred 45 pixels into the box 125 pixels from the manager's top.
xdotool mousemove --window "$selector" 300 178 click 1
waitsame "$selector" manager afterok || fail "the message's Ok did not take it away"

# With a browser: Get More opens the page and says nothing.
opener 0
getmore
waituntil openings 2 || fail "Get More did not run the opener again"
waitsteady "$selector" withbrowser || fail "the event manager never stood still"
samepicture manager withbrowser || fail "Get More said something though the page opened"
xdotool mousemove --window "$selector" 234 $((height - 30 - 9)) click 1 # OK
closed() { ! xdotool search --onlyvisible --name "Event Manager" >/dev/null 2>&1; }
waituntil closed || fail "OK did not close the event manager"

# Update and Donate, the seventeenth and eighteenth items, without a browser:
# each page goes to the opener, and the window stays as it was.
opener 3
for item in "348 download.htm 3" "366 donate.htm 4"; do
  read -r at page count <<<"$item"
  waitsteady "$win" before "$body" || fail "the main window never stood still"
  filemenu "$at"
  waituntil openings "$count" || fail "the menu's $page did not run the opener"
  [ "$(tail -1 "$given")" = "$host/$page" ] || fail "the opener was given $(tail -1 "$given") for $page"
  waitsame "$win" before after "$body" || fail "the main window did not come back as it was after $page"
done
[ "$(grep -cx 1 "$given")" -eq 4 ] || fail "something else was opened: $(cat "$given")"
leave
