#!/usr/bin/env bash
# The calculator: the main window's "calculator" button opens the skinned
# calculator over the main window's top-left corner, above it; its keys answer
# clicks and typing (brackets typed with Shift among them) and show the right
# results, its close button hides it again.
source "$(dirname "$0")/lib.sh"
startx

startorganiser

opencalculator
eval "$(xdotool getwindowgeometry --shell "$calc")"
[ "$WIDTH" = 206 ] && [ "$HEIGHT" = 412 ] || fail "the calculator is ${WIDTH}x${HEIGHT}, not 206x412"
calcx=$X calcy=$Y
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$calcx" = "$X" ] && [ "$calcy" = "$Y" ] ||
  fail "the calculator opened at $calcx,$calcy, not on the main window's corner $X,$Y"

# The two displays, as the user sees them: the equation being typed above,
# the result below. A result is checked against the calculator's own picture
# of the same number typed into the equation display: the displays share
# their picture and text, so the same number looks the same in both.
equation=174x26+16+38
result=174x26+16+66
declare -A keyat=([1]="25 315" [2]="74 315" [5]="74 286" [6]="123 286" [7]="25 257" [+]="172 257" [=]="152 376")
press() {
  # shellcheck disable=SC2086
  xdotool mousemove --window "$calc" ${keyat[$1]} click 1
}
grab "$calc" noequation "$equation" || fail "no picture of the calculator"
grab "$calc" zero "$result" || fail "no picture of the calculator"
# Delete clears the calculator: no equation, a result of 0.
clearcalc() {
  xdotool key Delete Delete
  waitsame "$calc" noequation now "$equation" || fail "Delete did not clear the equation"
  waitsame "$calc" zero now "$result" || fail "Delete did not clear the result"
}

# 12 and 6 typed, one key at a time, each seen before the next.
press 1
waitchange "$calc" noequation one "$equation" || fail "1 did not show"
press 2
waitchange "$calc" one twelve "$equation" || fail "2 did not show"
clearcalc
# Typed keys go to the window under the pointer, the calculator.
xdotool type 6
waitchange "$calc" noequation six "$equation" || fail "a typed 6 did not show"
samepicture twelve six && fail "12 and 6 look the same"
clearcalc

# Keys 7, +, 5 and = by the pointer: 12.
for key in 7 + 5 =; do press "$key"; done
waitsame "$calc" twelve now "$result" || fail "7 + 5 = did not show 12"
clearcalc
# 2 * 3 typed and Enter: 6.
xdotool type "2*3"
xdotool key Return
waitsame "$calc" six now "$result" || fail "2 * 3 Enter did not show 6"
clearcalc
# Brackets typed (Shift+9 and Shift+0 on this keyboard) are brackets:
# 12*(3+4) and Enter show 84, as typed into the equation.
xdotool type 84
waitchange "$calc" noequation eightyfour "$equation" || fail "a typed 84 did not show"
clearcalc
xdotool type "12*(3+4)"
xdotool key Return
waitsame "$calc" eightyfour now "$result" || fail "12*(3+4) Enter did not show 84"
if [ -n "${ORVANE_E2E_SHOTS:-}" ]; then
  import -window root "$ORVANE_E2E_SHOTS/calculator.png" || fail "no screenshot"
fi
kill -0 "$pid" 2>/dev/null || fail "the program ended"

# The close button (skin's (180, 4)) hides the calculator.
xdotool mousemove --window "$calc" 186 10 click 1
hidden() { ! xwininfo -id "$calc" | grep -q 'Map State: IsViewable'; }
waituntil hidden || fail "the close button left the calculator showing"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "calculator opened, computed 7 + 5, 2 * 3 and 12*(3+4) as typed, and closed"
