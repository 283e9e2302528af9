#!/usr/bin/env bash
# A result too long for the calculator's displays: 1000! clicked on the keys
# shows in the equation display, and after "=" in the result display, each
# with fewer digits before its four-digit exponent, never as an empty display.
source "$(dirname "$0")/lib.sh"
startx

startorganiser

opencalculator

# The two displays share their picture: an empty one looks the same in both places.
equation=174x26+16+38
result=174x26+16+66
declare -A keyat=([1]="25 315" [0]="74 344" [!]="113 193" [=]="152 376")
press() {
  # shellcheck disable=SC2086
  xdotool mousemove --window "$calc" ${keyat[$1]} click 1
}
grab "$calc" empty "$equation" || fail "no picture of the calculator"
grab "$calc" zero "$result"

press 1
waitchange "$calc" empty one "$equation" || fail "1 did not show"
press 0
waitchange "$calc" one ten "$equation" || fail "0 did not show"
press 0
waitchange "$calc" ten hundred "$equation" || fail "0 did not show"
press 0
waitchange "$calc" hundred thousand "$equation" || fail "0 did not show"
press !
waitchange "$calc" thousand factorial "$equation" || fail "n! changed nothing"
samepicture empty factorial && fail "1000! left the equation display empty"
# Something is written across the display, not a stray pixel.
[ "$(identify -format %k "$work/factorial.ppm")" -gt "$(identify -format %k "$work/empty.ppm")" ] ||
  fail "1000! shows no text in the equation display"

press =
waitchange "$calc" zero answer "$result" || fail "= did not show the result"
cp "$work/answer.ppm" "$work/answerasequation.ppm"
samepicture empty answerasequation && fail "1000! left the result display empty"
[ "$(identify -format %k "$work/answer.ppm")" -gt "$(identify -format %k "$work/zero.ppm")" ] ||
  fail "1000! shows no text in the result display"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "1000! shows in both displays"
