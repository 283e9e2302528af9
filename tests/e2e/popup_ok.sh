#!/usr/bin/env bash
# A daily reminder falls due on the test clock: the pop-up program's window
# maps on its own, the reminder log lists the entry, a real click on the
# pop-up's OK closes it, the log's row changes to done, and the reminder is
# saved as reminded. The pop-up program is the wrapper a packager would
# ship: a script that runs the real program beside it by the name it was
# given ("$0").
source "$(dirname "$0")/lib.sh"
startx

wrapped=$work/program
cp -al "$programdir" "$wrapped" 2>/dev/null || cp -a "$programdir" "$wrapped"
mv "$wrapped/Popup/Popup" "$wrapped/Popup/Popup.real"
printf '#!/bin/sh\nexec "$(dirname "$0")/Popup.real" "$@"\n' >"$wrapped/Popup/Popup"
chmod 755 "$wrapped/Popup/Popup"
programdir=$wrapped

clickat() {
  xdotool mousemove --window "$win" "$1" "$2" click 1
}

# The first start shows its welcome window: start once and quit
# with Yes, so that the second start is an ordinary one.
export ORVANE_CLOCK=2026-06-15T07:30:00
startorganiser
waituntil popupthere || fail "the pop-up program was not started hidden"
body=460x480+0+110
grab "$win" before "$body"
clickat 442 14
waitchange "$win" before prompt "$body" || fail "the exit button asked nothing"
clickat 265 203
waitexit "$pid" || fail "the first start did not end"
waituntil popupgone || fail "the hidden pop-up program outlived the organiser"

# Monday 15 June 2026, 8:00; a reminder at 8:10 is queued by the first minute
# after it was added, which the test clock is stepped to.
export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser
list=400x300+30+265
addreminder 8 10 "Water the plants"

# The pop-up maps by itself at the next minute.
stepclock 60
waitpopup

# The reminder log opens listing the entry the pop-up shows: every kind is
# included from the start.
grab "$win" addedbody "$body"
clickat 33 13
waitchange "$win" addedbody menu "$body" || fail "the File menu did not open"
clickat 80 205 # File, Reminder Logs
waitchange "$win" added shown "$list" || fail "the reminder log did not open"
# Unticking the daily reminders hides the entry: it was listed.
clickat 89 228
waitchange "$win" shown hidden "$list" || fail "the reminder log did not list the entry"
clickat 89 228
waitsame "$win" shown shownagain "$list" || fail "ticking the daily reminders again did not list the entry"

# OK: the pop-up goes away and the entry is done.
xdotool mousemove --window "$popup" 413 93 click 1
gone() { ! xdotool search --onlyvisible --name '^popup$' >/dev/null 2>&1; }
waituntil gone || fail "OK did not close the pop-up"
waitchange "$win" shown done "$list" || fail "the log's row did not change when OK was pressed"

# Saved at the end of the session: the reminder's slot is marked reminded, so
# it never pops up again.
kill -TERM "$pid"
waitexit "$pid" || fail "the program did not end"
[ "$exitstatus" -eq 0 ] || fail "ended with status $exitstatus"
# The pop-up program, kept hidden after OK for the next pop-up, ends with the organiser.
waituntil popupgone || fail "the pop-up program outlived the organiser"
data=$(find "$HOME/Documents" -name 'myprofile.d[0-9][0-9]' | head -1)
[ -n "$data" ] || fail "no profile data file was saved"
# A daily slot is written as its day, slot, six flags (enabled, reminded, ...),
# "time mark" and its text: the reminded flag stands five lines above "810 ".
tr -d '\r' <"$data" | awk '{ line[NR] = $0 } /^810 / && line[NR - 5] == "TRUE" { found = 1 } END { exit !found }' ||
  fail "the reminder was not saved as reminded"
! grep -q "Popup" "$HOME/.local/share/Quillory/Orvane Standard Edition/ErrorLog.txt" 2>/dev/null ||
  fail "the pop-up link logged a failure: $(cat "$HOME/.local/share/Quillory/Orvane Standard Edition/ErrorLog.txt")"

# Nor does it outlive an organiser that is killed: its connection goes away.
startorganiser
waituntil popupthere || fail "the pop-up program was not started hidden"
kill -KILL "$pid"
waituntil popupgone || fail "the pop-up program outlived a killed organiser"
echo "the reminder popped up, OK closed it and it is done"
