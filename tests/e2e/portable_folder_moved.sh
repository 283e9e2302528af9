#!/usr/bin/env bash
# The portable edition's folder moved whole. The program folder copied onto a
# drive as OrvanePortable; a profile "shop" made, given a password and chosen
# as the start-up profile in the preferences; a reminder typed into it, and
# the exit with Yes. The drive then mounted at another place: the start opens
# "shop" from where its folder now is, locked by its password (no "Startup
# profile not found", no temporary profile); unlocked, it shows its reminder,
# and a reminder typed then is saved into it there. Globalprefs.dat keeps the
# folder as it was written.
source "$(dirname "$0")/lib.sh"
startx
export ORVANE_CLOCK=2026-06-15T09:00:00
body=460x480+0+110
list=400x300+30+265
height() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$HEIGHT" = "$1" ]
}
selectorgone() { ! xdotool search --onlyvisible --name "^Select File\$" >/dev/null 2>&1; }
# line N: line N of the program folder's Globalprefs.dat.
line() { tr -d '\r' <"$portable/Globalprefs.dat" | sed -n "$1p"; }

# The program folder copied whole as OrvanePortable, its program file
# renamed with it: the portable edition.
stick=$work/stick
portable=$stick/OrvanePortable
mkdir "$stick"
cp -r "$(realpath "$programdir")" "$portable"
mv "$portable/Orvane" "$portable/OrvanePortable"
programdir=$portable
programfile=OrvanePortable

startorganiser "first start"
[ -f "$portable/Globalprefs.dat" ] || fail "the portable first run wrote no Globalprefs.dat beside the program"

# File, New Profile "shop".
filemenu 60
selector=$(waitwindow "Select File") || fail "New Profile opened no window"
waitdrawn "$selector" || fail "the file selector was never drawn"
typeselectorname "$selector" shop
waituntil selectorgone || fail "Enter did not make the new profile"
[ -f "$portable/Profiles/shop.pro" ] || fail "no shop.pro was written in the program folder's Profiles"
waitsteady "$win" shop "$body" || fail "the main window never stood still on the new profile"

# Its password, in the preferences' "Update Profile Password".
filemenu 222
waitchange "$win" menu preferences "$body" || fail "the preferences did not open"
clickat 59 416 # Update
waitchange "$win" preferences password "$body" || fail "the password window did not open"
clickat 290 256 # New Password
xdotool type --delay 30 "s3cret"
clickat 290 276 # Confirm Password
xdotool type --delay 30 "s3cret"
grab "$win" typed "$body"
clickat 304 351 # OK
waitchange "$win" typed general "$body" || fail "OK did not close the password window"
hashed() { [ -n "$(tr -d '\r' <"$portable/Profiles/shop.pro" | sed -n 2p)" ]; }
waituntil hashed || fail "the password was not saved"

# The Global page: "Select" beside the start-up profile, shop.pro chosen by a
# double click, and Apply.
clickat 40 46 # Global
waitchange "$win" general global "$body" || fail "the Global page did not open"
clickat 321 91 # Select
selector=$(waitwindow "Select File") || fail "Select opened no file selector"
waitdrawn "$selector" || fail "the file selector was never drawn"
xdotool mousemove --window "$selector" 240 88 click --repeat 2 --delay 80 1 # shop.pro
waituntil selectorgone || fail "the double click did not choose shop.pro"
grab "$win" chosen "$body"
clickat 305 143 # Apply
waitchange "$win" chosen applied "$body" || fail "Apply did not close the preferences"
named() { [ "$(line 3)" = shop.pro ]; }
waituntil named || fail "the global preferences do not name shop.pro: $(line 3)"
[ "$(line 2)" = "$(realpath "$portable")/Profiles" ] || fail "the global preferences name the folder $(line 2)"

addreminder 10 30 "Open the shop"
cp "$work/added.ppm" "$work/ours.ppm"
leave
cp "$portable/Globalprefs.dat" "$work/globalprefs"

# The drive mounted at another place: the whole folder elsewhere.
mkdir -p "$work/media"
mv "$stick" "$work/media/STICK"
portable=$work/media/STICK/OrvanePortable
programdir=$portable

startorganiser "the start with the drive mounted elsewhere"
# "shop" has a password: it opens locked. The temporary profile has none,
# and would stand open under the warning.
waituntil height 110 || fail "the start did not open shop, locked by its password"
clickat 437 50 # the padlock
unlock=$(waitwindow Unlock) || fail "the unlock window did not open"
waitdrawn "$unlock" || fail "the unlock window was never drawn"
xdotool type --delay 30 "s3cret"
xdotool key Return
waituntil height 600 || fail "the password did not open the profile"
waitsame "$win" ours again "$list" || fail "shop's reminder is not in today's list"
addreminder 11 15 "Count the till"
leave

for text in "Open the shop" "Count the till"; do
  grep -q "$(code "$text")" "$portable/Profiles/shop.d26" || fail "shop.d26 where the folder now is lost \"$text\""
done
! ls "$portable/Profiles" | grep -q tempprofile || fail "the temporary profile was used: $(ls "$portable/Profiles")"
cmp -s "$portable/Globalprefs.dat" "$work/globalprefs" || fail "the global preferences changed: $(tr -d '\r' <"$portable/Globalprefs.dat")"
[ ! -e "$stick" ] || fail "something was written where the folder was: $(find "$stick")"
echo "the portable folder moved whole: its start-up profile opened where the folder now is, and kept what was typed"
