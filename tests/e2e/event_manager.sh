#!/usr/bin/env bash
# The File menu's Event Manager: a new profile has "International Days", whose
# days show on the calendar; choosing the Holidays category, choosing "UK
# Holidays" (a right or a middle press on its row does nothing, a left one
# chooses it), adding it and pressing OK keeps the pack in the profile's list, which the
# calendar follows from the profile's next load: the saved profile names the
# pack, and started again the calendar shows its days.
source "$(dirname "$0")/lib.sh"
startx
export ORVANE_CLOCK=2026-12-14T09:00:00

startorganiser
clickat() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# The month view of December: 10 December is Human Rights Day, 25 December empty.
grab "$win" daily 460x400+0+110
clickat "$win" 93 91
waitchange "$win" daily month 460x400+0+110 || fail "the month view did not open"
tenth=58x56+201+261
christmas=58x56+261+381
grab "$win" blankday 58x56+201+321 # 17 December, no note
grab "$win" tenth "$tenth"
samepicture blankday tenth && fail "International Days shows no note on 10 December"
grab "$win" christmasbefore "$christmas"

# File, Event Manager.
clickat "$win" 33 13
waitchange "$win" christmasbefore menu 460x480+0+110 || fail "the File menu did not open"
clickat "$win" 80 258
selector=$(waitwindow "Event Manager") || fail "the event manager never opened"
waitdrawn "$selector" || fail "the event manager was never drawn"

# Holidays, its one pack, Add.
installed=230x160+238+90
grab "$selector" installedbefore "$installed"
grab "$selector" available 230x160+8+90
clickat "$selector" 530 120
waitchange "$selector" available holidays 230x160+8+90 || fail "the Holidays category listed nothing new"
# A right and a middle press on the pack's row do nothing: the lists and
# the pack's information stay as they were once a left press on "Show on
# Calendar", given after them, has ticked it.
listsandinfo=470x280+0+90
calendarswitch=16x16+24+402
grab "$selector" unchosen "$listsandinfo"
grab "$selector" calendaroff "$calendarswitch"
xdotool mousemove --window "$selector" 60 101 click 3
xdotool mousemove --window "$selector" 60 101 click 2
clickat "$selector" 32 410
waitchange "$selector" calendaroff calendaron "$calendarswitch" || fail "Show on Calendar did not tick (a pack chosen by the right press unticks it)"
grab "$selector" afterothers "$listsandinfo"
samepicture unchosen afterothers || fail "a right or middle press on UK Holidays changed the window"
# A left press chooses it: the row is marked and the pack's information shown.
clickat "$selector" 60 101
waitchange "$selector" unchosen chosen "$listsandinfo" || fail "a left press on UK Holidays did not choose it"
clickat "$selector" 91 266
waitchange "$selector" installedbefore installedafter "$installed" || fail "Add did not install the pack"

# OK closes the manager; the calendar keeps what it showed until the
# profile is loaded again (the month shown afresh, from the day view).
height=$(xdotool getwindowgeometry "$selector" | sed -n 's/ *Geometry: [0-9]*x\([0-9]*\)/\1/p')
xdotool mousemove --window "$selector" 234 $((height - 30 - 9)) click 1
closed() { ! xdotool search --onlyvisible --name "Event Manager" >/dev/null 2>&1; }
waituntil closed || fail "OK did not close the event manager"
grab "$win" monthagain 460x400+0+110
clickat "$win" 23 91
waitchange "$win" monthagain dailyagain 460x400+0+110 || fail "the day view did not come back"
clickat "$win" 93 91
waitchange "$win" dailyagain monthafterok 460x400+0+110 || fail "the month view did not come back"
grab "$win" christmasafterok "$christmas"
samepicture christmasbefore christmasafterok || fail "25 December changed before the profile was loaded again"

# Saved with the profile: its data file names the pack.
grab "$win" noprompt 460x480+0+110
clickat "$win" 442 14
waitchange "$win" noprompt prompt 460x480+0+110 || fail "the exit button asked nothing"
clickat "$win" 265 203
waitexit "$pid" || fail "the program did not end"
data="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles/myprofile.d26"
encoded=$(printf 'UK Holidays' | od -An -tu1 | tr -s ' ' '\n' | grep -v '^$' | xargs printf '%03d')
grep -q "^$encoded" "$data" || fail "the saved profile does not name UK Holidays"

# Started again, the profile's packs are laid onto the calendar: 25 December has its note.
startorganiser again
grab "$win" dailyrestarted 460x400+0+110
clickat "$win" 93 91
waitchange "$win" dailyrestarted monthrestarted 460x400+0+110 || fail "the month view did not open after the restart"
grab "$win" christmasrestarted "$christmas"
samepicture christmasbefore christmasrestarted && fail "25 December shows no note once the profile is loaded again"
echo "the event manager installed a pack, and the calendar showed its day from the profile's next load"
