#!/usr/bin/env bash
# The converter's amount as a user types it: the calculator's A2B opens the
# converter (hours to minutes); an amount with Enter converts it, below zero
# too. An amount past 999,999,999 or below -999,999,999 converts nothing: the
# box shows the bound, and Enter again converts the bound, as typing the bound
# itself does. A text that is no number converts nothing and goes back to the
# amount before it.
source "$(dirname "$0")/lib.sh"
startx

startorganiser

opencalculator
body=460x480+0+110
grab "$win" noconverter "$body"
xdotool mousemove --window "$calc" 88 228 click 1 # A2B
waitchange "$win" noconverter converter "$body" || fail "A2B did not open the converter"

result=200x18+140+135
# amount TEXT: the amount field takes TEXT and Enter.
amount() {
  typeover 202 125 "$1"
  xdotool key Return
}
# converts TEXT NAME: Enter on TEXT shows a new result, kept as NAME.
converts() {
  grab "$win" before "$result"
  amount "$1"
  waitchange "$win" before "$2" "$result" || fail "$1 converted nothing"
}
converts 2 two
converts 999999999 largest
converts 0 nought
converts -5 minusfive
converts -999999999 smallest
converts 3 three

# Past the bound: nothing converted until Enter again, which converts the bound.
amount 5000000000
xdotool key Return
waitchange "$win" three toolarge "$result" || fail "Enter on the corrected amount converted nothing"
samepicture toolarge largest || fail "5000000000 did not become 999,999,999"
# Below -999,999,999: the bound -999,999,999.
converts 3 three
amount -5000000000
xdotool key Return
waitchange "$win" three toosmall "$result" || fail "Enter on the corrected negative amount converted nothing"
samepicture toosmall smallest || fail "-5000000000 did not become -999,999,999"
# -5 converts as it did, and differs from 0 and 5.
converts -5 minusfiveagain
samepicture minusfiveagain minusfive || fail "-5 did not convert as before"
converts 5 five
! samepicture five minusfive || fail "-5 converted as 5"
! samepicture minusfive nought || fail "-5 converted as 0"
# No number: the amount before it comes back, and Enter converts it again:
# the result stays that of 3 until 2 is typed.
converts 3 three
amount 12abc
xdotool key Return
converts 2 twoagain
samepicture twoagain two || fail "2 did not convert as before"
# Had 12abc converted, the Enter after it would have shown its result, and 2
# after that one more change: what was seen before 2 is the result of 3.
samepicture before three || fail "12abc, or the Enter after it, converted something"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "the converter took amounts from -999,999,999 to 999,999,999 and put the bounds and the previous amount back"
