#!/usr/bin/env bash
# An hour typed on a 24-hour clock into the daily view's add line: at 8:59,
# "14" in the hour field reads as 2 PM (the field shows 2, its AM/PM button
# PM, as when 2 and PM are chosen by hand), and "Lunch with Sam" added with
# minutes 00 pops up at 1:45 pm, fifteen minutes ahead, and is saved at 14:00.
source "$(dirname "$0")/lib.sh"
startx

# Monday 15 June 2026, 08:59: the add line reads 15 Jun @ 7 : 00 AM.
export ORVANE_CLOCK=2026-06-15T08:59:40
startorganiser
line=420x45+20+205
list=400x300+30+265
grab "$win" idle "$line" || fail "no picture of the main window"

# typehour HOUR: the hour field pressed, HOUR typed over it and Enter.
typehour() {
  grab "$win" beforehour "$line"
  clickat 195 218
  waitchange "$win" beforehour editinghour "$line" || fail "the hour field took no typing"
  xdotool type --delay 50 "$1"
  xdotool key Return
}
# flipampm: the AM/PM button beside the minutes pressed.
flipampm() {
  grab "$win" beforeflip "$line"
  clickat 275 218
  waitchange "$win" beforeflip flipped "$line" || fail "the AM/PM button did not change"
}

# 2 PM chosen by hand, as the line should read, then 7 AM again.
typehour 2
waitchange "$win" idle two "$line" || fail "Enter did not store the hour 2"
flipampm
grab "$win" twopm "$line"
typehour 7
waitchange "$win" twopm sevenpm "$line" || fail "Enter did not store the hour 7"
flipampm
waitsame "$win" idle sevenam "$line" || fail "the line did not read 7 AM again"

# "14": the field shows 2 and the button PM.
typehour 14
waitsame "$win" twopm fourteen "$line" || fail "14 did not read as 2 PM"
grab "$win" emptylist "$list"
typeover 244 218 00
clickat 190 238
xdotool type --delay 50 "Lunch with Sam"
xdotool key Return
waitchange "$win" emptylist added "$list" || fail "Enter added nothing"

# 13:45, fifteen minutes ahead of 2 pm: it pops up.
nomorepopups "the reminder at 2 pm before its time"
stepclock $((((13 * 60 + 45) - (9 * 60 + 1)) * 60))
answerpopup "the reminder at 2 pm"
leave
expect 1 d26 "Lunch with Sam" "the reminder added"
data=$(find "$HOME/Documents" -name 'myprofile.d26' | head -1)
# A daily slot is written with its "time mark" line just above its text.
tr -d '\r' <"$data" | awk -v text="$(code "Lunch with Sam")" '{ line[NR] = $0 } $0 == text && line[NR - 1] ~ /^1400 / { found = 1 } END { exit !found }' ||
  fail "the reminder was not saved at 14:00"
echo "14 typed in the hour field made a reminder at 2 pm"
