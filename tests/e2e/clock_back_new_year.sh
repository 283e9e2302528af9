#!/usr/bin/env bash
# The clock put back over the turn of the year, while the program runs and
# across restarts: the profile stays in the new year's data file. The day on
# the old year's side is greeted, a restart there reads the new year's file
# (no unreadable-data box, nothing written under last year's name), and the
# clock right again purges nothing of the new year.
source "$(dirname "$0")/lib.sh"
startx

profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
day=86400

# encoded TEXT: the text as the data file writes it, three digits a character.
encoded() {
  local text=$1 out= i
  for ((i = 0; i < ${#text}; i++)); do out+=$(printf '%03d' "'${text:i:1}"); done
  echo "$out"
}
# kept WHEN: the to-do is in the new year's file and nothing is under last year's name.
kept() {
  grep -q "$todo" "$profiles/myprofile.d27" || fail "$1: the to-do is not in the new year's file"
  [ ! -e "$profiles/myprofile.d26" ] || fail "$1: a data file under last year's name: $(ls "$profiles")"
}
# stampyear: the year of the profile's stamp, line 49 of its preferences.
stampyear() { sed -n '49{s/\r//;p}' "$profiles/myprofile.pro"; }

ORVANE_CLOCK=2026-06-15T08:00:00 startorganiser "first start"
leave
[ -f "$profiles/myprofile.d26" ] || fail "no data file for 2026"

# A to-do in last year's data, put there as the data file holds one.
todo=$(encoded "Mow the lawn")
awk -v todo="$todo" '{ print } /^CATEGORY=TODOS\r?$/ {
  printf "0\r\nFALSE\r\n%s\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\nTRUE\r\n0\r\n\r\n", todo }' \
  "$profiles/myprofile.d26" >"$work/data" && cp "$work/data" "$profiles/myprofile.d26"

# Every start from here reads the clock from 2 January 2027, stepped.
export ORVANE_CLOCK=2027-01-02T09:00:00
startorganiser "new year"
pressok "New Year"
newfile() { [ -f "$profiles/myprofile.d27" ] && [ ! -e "$profiles/myprofile.d26" ]; }
waituntil newfile || fail "the new year's data file did not replace last year's: $(ls "$profiles")"
answerpopup "the event packs' reminder"

# Three days back, running: 30 December 2026, a new day.
stepclock $((-3 * day))
pressok "New Day"
leave
kept "set back while running"
[ "$(stampyear)" = 2027 ] || fail "the profile's stamp left the new year: $(stampyear)"

# A restart with the clock still behind reads the new year's file.
startorganiser "restart set back"
leave
kept "restarted set back"

# The clock right again, 3 January 2027: the same year, only a new day.
stepclock $((4 * day))
startorganiser "clock right again"
pressok "New Day"
leave
kept "clock right again"
echo "the new year's data stayed in its own file with the clock put back and forward over the year end"
