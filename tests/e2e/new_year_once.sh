#!/usr/bin/env bash
# The new year is set up once per year of the profile's data, whatever the
# clock does. Left running over New Year's midnight, the setup comes, the
# main window locked to its top bar meanwhile, and its OK starts the new
# year's file; with the clock then put back to ten minutes
# before midnight on 31 December, that day is greeted, and the midnight that
# follows is a new day only: the new-year setup is not asked again, and the
# new year's file stays the profile's.
source "$(dirname "$0")/lib.sh"
startx

profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
# stampyear: the year of the profile's stamp, line 49 of its preferences.
stampyear() { sed -n '49{s/\r//;p}' "$profiles/myprofile.pro"; }
newyearshown() { xdotool search --onlyvisible --name '^New Year$' >/dev/null 2>&1; }

ORVANE_CLOCK=2026-12-31T12:00:00 startorganiser "first start"
leave
[ -f "$profiles/myprofile.d26" ] || fail "no data file for 2026"

export ORVANE_CLOCK=2026-12-31T23:59:30
startorganiser "running"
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
answerpopup "the event packs' reminder"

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
