#!/usr/bin/env bash
# The new year is set up once per year of the profile's data, whatever the
# clock does. Left running over New Year's midnight, the setup comes, the
# main window locked to its top bar meanwhile, and its OK starts the new
# year's file; with the clock then put back to ten minutes
# before midnight on 31 December, that day is greeted, and the midnight that
# follows is a new day only: the new-year setup is not asked again, and the
# new year's file stays the profile's.
# A reminder of 31 December still waiting at midnight is kept over the New
# Year, its day gone with the old year's table: it pops up urgent in January,
# and its Show opens the reminder log with its row selected, as a press on
# that row leaves it, though the user had left daily reminders out of the
# log: Show ticks their Include filter again.
source "$(dirname "$0")/lib.sh"
startx

profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
# stampyear: the year of the profile's stamp, line 49 of its preferences.
stampyear() { sed -n '49{s/\r//;p}' "$profiles/myprofile.pro"; }
newyearshown() { xdotool search --onlyvisible --name '^New Year$' >/dev/null 2>&1; }

ORVANE_CLOCK=2026-12-31T12:00:00 startorganiser "first start"
addreminder 9 00 "See the year out" # 9 PM
leave
[ -f "$profiles/myprofile.d26" ] || fail "no data file for 2026"

export ORVANE_CLOCK=2026-12-31T23:59:30
startorganiser "running"
waitpopup # the reminder of 9 PM, overdue
stepclock 40
# The setup locks the profile as any lock does: the main window is its top
# bar while the setup shows, and opens whole again after its OK.
mainheight() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$HEIGHT" = "$1" ]
}
waitwindow "New Year" >/dev/null || fail "the new year's setup never showed"
waituntil mainheight 110 || fail "the new year's setup left the main window open below its top bar"
pressok "New Year"
waituntil mainheight 600 || fail "the main window did not open whole again after the new year's setup"
newfile() { [ -f "$profiles/myprofile.d27" ] && [ ! -e "$profiles/myprofile.d26" ]; }
waituntil newfile || fail "the new year's data file did not replace last year's: $(ls "$profiles")"
# The new year's notices and the kept reminder pop up one after another (OK
# on one may bring the next into the same window); the kept one is the one
# with a Show button.
showbutton() { grab "$popup" showbutton 40x14+338+86 && [ "$(identify -format %k "$work/showbutton.ppm")" -gt 2 ]; }
for notice in 1 2 3; do
  waitpopup
  showbutton && break
  grab "$popup" noticeasked || fail "no picture of the new year's notice $notice"
  xdotool mousemove --window "$popup" 413 93 click 1 # OK
  answered() { popupclosed || { grab "$popup" noticenext && ! samepicture noticeasked noticenext; }; }
  waituntil answered || fail "OK on the new year's notice $notice answered nothing"
done
showbutton || fail "the reminder kept over the New Year did not pop up"
body=460x480+0+110
# The log (File, Reminder Logs) without its daily reminders: their Include
# filter, the first of the four, unticked.
filemenu 204
dailyfilter=24x24+77+217
waitsteady "$win" dailyincluded "$dailyfilter" || fail "the log's daily filter never stood still"
clickat 89 229
waitchange "$win" dailyincluded dailyleftout "$dailyfilter" || fail "the log's daily filter did not untick"
grab "$win" beforeshow "$body"
xdotool mousemove --window "$popup" 358 93 click 1 # Show
waitchange "$win" beforeshow shown "$body" || fail "Show of the kept reminder changed nothing in the main window"
waitsteady "$win" shown "$body" || fail "the log never stood still after Show"
grab "$win" dailyaftershow "$dailyfilter"
samepicture dailyincluded dailyaftershow || fail "Show left the kept reminder's kind out of the log"
# The log, its rows urgent first: the kept reminder's row is selected. A press
# on the next row (a notice, which leads nowhere) takes the selection away,
# and a press on the kept reminder's row gives the same log as Show gave.
clickat 200 293
waitchange "$win" shown otherrow "$body" || fail "Show did not open the log at the kept reminder's row"
clickat 200 274
waitsame "$win" shown pressedrow "$body" || fail "Show did not open the log as a press on the kept reminder's row does"
xdotool mousemove --window "$popup" 413 93 click 1 # OK
waituntil popupclosed || fail "OK did not close the kept reminder's pop-up"

# Half an hour into the new year the clock is put back to 23:50 on 31 December.
stepclock $((27 * 60))
stepclock $((-38 * 60))
pressok "New Day"
newyearshown && fail "the clock put back asked for the new year's setup"

# Midnight again: 1 January is greeted as a new day, and nothing more.
stepclock $((11 * 60))
pressok "New Day"
newyearshown && fail "the new year's setup was asked a second time"
leave
[ -f "$profiles/myprofile.d27" ] && [ ! -e "$profiles/myprofile.d26" ] ||
  fail "the profile left the new year's data file: $(ls "$profiles")"
[ "$(stampyear)" = 2027 ] || fail "the profile's stamp left the new year: $(stampyear)"
echo "the new year was set up once; the clock put back over its midnight greeted the days only"
