#!/usr/bin/env bash
# A password set through the preferences' "Update Profile Password", the
# padlock locks the profile (the window shrinks to its title and tool bars),
# two wrong passwords are refused with "Incorrect Password" and the right one
# opens the profile again. Then the locked File menu: "Exit" waits for the
# unlock window, cancelled there it asks nothing, not even at the next unlock,
# and with the password it asks its question (put away by Esc). "New Profile"
# and "Load Profile" open the file selector at once, the unlock window over
# it: "New Profile" cancelled there still makes the new profile from the name
# typed, the locked one saved first (a reminder added before the lock is in
# its file), so whoever shares the computer reaches a profile of their own;
# loaded again, the profile is locked by its password; "Load Profile" with
# the password (after a wrong one) opens it, the selector staying open.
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

# wrongpassword [WHICH]: a wrong password typed into the unlock window
# $unlock (showing $work/asking.ppm) is refused, the profile stays locked, and
# the Ok of "Incorrect Password" leaves the window asking again.
wrongpassword() {
  xdotool type --delay 30 "wrong"
  xdotool key Return
  waitchange "$unlock" asking refused || fail "the ${1:+$1 }wrong password was not refused"
  height 110 || fail "the ${1:+$1 }wrong password opened the profile"
  xdotool mousemove --window "$unlock" 162 78 click 1 # Ok of "Incorrect Password"
  waitsame "$unlock" asking again || fail "the message did not close${1:+ after the $1 try}"
}
for try in first second; do
  wrongpassword "$try"
done

xdotool type --delay 30 "s3cret"
xdotool key Return
waituntil height 600 || fail "the right password did not open the profile"
gone() { [ -z "$(xdotool search --onlyvisible --name '^Unlock$' 2>/dev/null)" ]; }
waituntil gone || fail "the unlock window stayed"
kill -0 "$pid" 2>/dev/null || fail "the program ended"

taller() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$HEIGHT" -gt 110 ] && [ "$HEIGHT" -lt 600 ]
}
# lockedmenu Y: the padlock locks the profile, the locked File menu opens and
# its item at that height is chosen; the unlock window shows, drawn.
lockedmenu() {
  clickat 437 50
  waituntil height 110 || fail "the padlock did not lock the profile"
  clickat 33 13
  waituntil taller || fail "the locked File menu did not open"
  clickat 80 "$1"
  unlock=$(waitwindow Unlock) || fail "the locked File menu's item at $1 did not ask for the password"
  waitdrawn "$unlock" || fail "the unlock window was never drawn"
}
cancelunlock() {
  xdotool mousemove --window "$unlock" 112 125 click 1 # Cancel
  waituntil gone || fail "Cancel did not close the unlock window"
  height 110 || fail "Cancel opened the profile"
}
selectorshown() { xdotool search --onlyvisible --name '^Select File$' >/dev/null 2>&1; }
selectorgone() { ! selectorshown; }

grab "$win" open "$body"
lockedmenu 115 # Exit
cancelunlock
kill -0 "$pid" 2>/dev/null || fail "Exit cancelled at the unlock window ended the program"
clickat 437 50
unlock=$(waitwindow Unlock) || fail "the padlock did not ask for the password"
xdotool type --delay 30 "s3cret"
xdotool key Return
waituntil height 600 || fail "the right password did not open the profile"
waitsame "$win" open reopened "$body" || fail "the profile opened with something over it (the exit question?)"
lockedmenu 115 # Exit
xdotool type --delay 30 "s3cret"
xdotool key Return
waituntil height 600 || fail "the right password did not open the profile"
waitchange "$win" open asked "$body" || fail "Exit did not ask its question once the profile was open"
xdotool key --window "$win" Escape # the question's Cancel: the program goes on
waitsame "$win" open reopened "$body" || fail "Esc did not put the exit question away"
kill -0 "$pid" 2>/dev/null || fail "the exit question's Esc ended the program"

# A reminder added and not saved: the switch below saves it first.
addreminder 10 30 "Water the ferns"
expect 0 'd[0-9][0-9]' "Water the ferns" "the reminder was saved before any switch"

lockedmenu 60 # New Profile
selector=$(waitwindow "Select File") || fail "New Profile opened no file selector under the lock"
cancelunlock
selectorshown || fail "Cancel at the unlock window closed the file selector"
waitdrawn "$selector" || fail "the file selector was never drawn"
typeselectorname "$selector" fresh
waituntil selectorgone || fail "Enter did not make the new profile"
made() { [ -f "$profiles/fresh.pro" ]; }
waituntil made || fail "New Profile from the locked profile wrote no fresh.pro"
expect 1 'd[0-9][0-9]' "Water the ferns" "the locked profile left was not saved first"
waituntil height 600 || fail "the new profile, without a password, did not open"

# Loaded again, the profile is locked by its own password.
grab "$win" plain "$body"
clickat 32 13
waitchange "$win" plain menu "$body" || fail "the File menu did not open"
clickat 50 78 # Load Profile
selector=$(waitwindow "Select File") || fail "Load Profile opened no file selector"
waitdrawn "$selector" || fail "the file selector was never drawn"
# The rows in order of their bytes: "fresh.pro", "myprofile.pro", "tutorial.pro".
xdotool mousemove --window "$selector" 235 88 click 1
eval "$(xdotool getwindowgeometry --shell "$selector")"
xdotool mousemove --window "$selector" $((WIDTH / 2 + 65)) $((HEIGHT - 30)) click 1 # OK
waituntil selectorgone || fail "OK did not load myprofile.pro"
waituntil height 110 || fail "the profile with a password was loaded unlocked"
unlock=$(waitwindow Unlock) || fail "the profile loaded did not ask for its password"
cancelunlock

clickat 33 13
waituntil taller || fail "the locked File menu did not open"
clickat 80 78 # Load Profile
selector=$(waitwindow "Select File") || fail "Load Profile opened no file selector under the lock"
unlock=$(waitwindow Unlock) || fail "Load Profile did not ask for the password"
waitdrawn "$unlock" || fail "the unlock window was never drawn"
grab "$unlock" asking
wrongpassword
xdotool type --delay 30 "s3cret"
xdotool key Return
waituntil height 600 || fail "the right password did not open the profile"
waituntil gone || fail "the unlock window stayed"
selectorshown || fail "the file selector closed with the unlock window"
waitdrawn "$selector" || fail "the file selector was never drawn"
xdotool mousemove --window "$selector" 140 262 click 1 # Cancel
waituntil selectorgone || fail "the file selector's Cancel did not close it"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "password set, locked, two wrong tries refused, unlocked; Exit waited for the unlock; New and Load reached the file selector under the lock"
