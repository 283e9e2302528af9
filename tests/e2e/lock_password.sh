#!/usr/bin/env bash
# A password set through the preferences' "Update Profile Password", the
# padlock locks the profile (the window shrinks to its title and tool bars),
# two wrong passwords are refused with "Incorrect Password" and the right one
# opens the profile again.
source "$(dirname "$0")/lib.sh"
startx

profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
startorganiser

clickat() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
body=460x480+0+110
height() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$HEIGHT" = "$1" ]
}
passwordline() { tr -d '\r' <"$profiles/myprofile.pro" | sed -n 2p; }
[ -z "$(passwordline)" ] || fail "the first profile already has a password"

grab "$win" plain "$body"
clickat 32 13 # File
waitchange "$win" plain menu "$body" || fail "the File menu did not open"
clickat 50 222 # Preferences
waitchange "$win" menu preferences "$body" || fail "the preferences did not open"
clickat 59 416 # Update, under "Profile Password"
waitchange "$win" preferences update "$body" || fail "the password window did not open"
clickat 290 256 # New Password
xdotool type --delay 30 "s3cret"
clickat 290 276 # Confirm Password
xdotool type --delay 30 "s3cret"
clickat 230 316 # the hint
xdotool type --delay 30 "the usual"
grab "$win" typed "$body"
clickat 304 351 # OK
waitchange "$win" typed accepted "$body" || fail "OK did not close the password window"
hashed() { passwordline | grep -q .; }
waituntil hashed || fail "the new password was not saved"
! grep -q "s3cret" "$profiles/myprofile.pro" || fail "the password was written in clear"
clickat 155 463 # Cancel of the preferences: the password stays
waitchange "$win" accepted closed "$body" || fail "the preferences did not close"

clickat 437 50 # the padlock
waituntil height 110 || fail "the padlock did not lock the profile"
clickat 437 50
unlock=$(waitwindow Unlock) || fail "the unlock window did not open"
waitdrawn "$unlock" || fail "the unlock window was never drawn"
grab "$unlock" asking

for try in first second; do
  xdotool type --delay 30 "wrong"
  xdotool key Return
  waitchange "$unlock" asking refused || fail "the $try wrong password was not refused"
  height 110 || fail "the $try wrong password opened the profile"
  xdotool mousemove --window "$unlock" 162 78 click 1 # Ok of "Incorrect Password"
  waitsame "$unlock" asking again || fail "the message did not close after the $try try"
done

xdotool type --delay 30 "s3cret"
xdotool key Return
waituntil height 600 || fail "the right password did not open the profile"
gone() { [ -z "$(xdotool search --onlyvisible --name '^Unlock$' 2>/dev/null)" ]; }
waituntil gone || fail "the unlock window stayed"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "password set, locked, two wrong tries refused, unlocked"
