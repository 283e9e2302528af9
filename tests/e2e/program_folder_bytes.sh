#!/usr/bin/env bash
# The program run from a folder whose name is not UTF-8: "caf" and the byte
# 0xE9 (Latin-1's "é"), a name a Linux file system allows. The portable
# edition starts with its skin, keeps its preferences, profile and error log
# beside the program, pops a reminder up through its pop-up program (whose
# picture it reads from that folder), sounds it through its sound player,
# given the sound's path byte for byte, and hands the manual to the desktop's
# opener as a file URL that keeps the byte. The desktop edition starts from
# the same folder too, and says that it cannot start with the desktop: a
# desktop entry is UTF-8 text, which cannot name the program.
source "$(dirname "$0")/lib.sh"
startx
opener 0

real=$(realpath "$programdir")
folder=$work/$'caf\xe9'
# A copy of its own (no links into the build): the portable edition writes there.
cp -a "$real" "$folder"
mv "$folder/Orvane" "$folder/OrvanePortable"
# The sound player notes what it was given and how it ended, around the
# real one, as notingplayer's does.
notes=$work/player
mv "$folder/Popup/Soundplayer" "$folder/Popup/Soundplayer.real"
cat >"$folder/Popup/Soundplayer" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >"$notes.started"
"\$(dirname "\$0")/Soundplayer.real" "\$@"
echo \$? >"$notes.ended"
SCRIPT
chmod 700 "$folder/Popup/Soundplayer"
programdir=$folder
programfile=OrvanePortable
programerrors=$work/errors
: >"$programerrors"
body=460x480+0+110

export ORVANE_CLOCK=2026-06-15T07:30:00
startorganiser "the portable edition's first start"
leave
[ "$(tr -d '\r' <"$folder/Globalprefs.dat" | sed -n 2p)" = "$folder/Profiles" ] ||
  fail "the preferences beside the program name $(tr -d '\r' <"$folder/Globalprefs.dat" | sed -n 2p | od -c)"
[ -f "$folder/Profiles/myprofile.pro" ] || fail "the first profile is not beside the program"

export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser "the portable edition's second start"
remindersounds 8 10 "Ring the bell"
[ "$(sed -n 2p "$notes.started")" = "$folder/Sounds/messenger.wav" ] ||
  fail "the player was given $(sed -n 2p "$notes.started" | od -c)"
waituntil ended || fail "the sound player did not end by itself"
status=$(cat "$notes.ended")
[ "$status" = 0 ] || [ "$status" = 3 ] || fail "the sound player ended with status $status"
answerpopup "the reminder"

# Help, the sixteenth item of the File menu: the manual, its folder's byte
# percent-encoded as a file URL may carry it.
filemenu 330
waituntil openings 1 || fail "Help did not run the opener"
[ "$(cat "$given")" = "1
file://$work/caf%E9/Manual/Manual.pdf" ] || fail "the opener was given: $(cat "$given")"
waitsteady "$win" afterhelp "$body" || fail "the main window never stood still after Help"
leave
grep -q "$(code "Ring the bell")" "$folder/Profiles/myprofile.d26" || fail "the reminder was not saved beside the program"
! grep -q . "$folder/ErrorLog.txt" 2>/dev/null || fail "the portable edition logged: $(cat "$folder/ErrorLog.txt")"
! grep -q '^Popup:\|^Soundplayer:\|^Orvane:' "$programerrors" || fail "the portable edition said: $(cat "$programerrors")"

# The desktop edition from the same folder: its first run writes no
# autostart entry, and the error log says why. The user is told once the
# welcome and its tip are answered: the welcome's OK is not held by a
# message under it.
ln "$folder/OrvanePortable" "$folder/Orvane"
programfile=Orvane
keepwelcome=1 startorganiser "the desktop edition's first start"
welcome=$(waitwindow "About Orvane") || fail "no welcome window"
waitdrawn "$welcome" || fail "the welcome window was never drawn"
eval "$(xdotool getwindowgeometry --shell "$welcome")"
xdotool mousemove --window "$welcome" $((WIDTH / 2 - 12)) $((HEIGHT - 22)) click 1
waituntil welcomegone || fail "the welcome window's OK did not close it"
# The box in the main window: its title, and its OK, the same for each box.
boxtitle=390x16+34+156
boxok=50x18+205+194
waitsteady "$win" tip "$body" || fail "the main window never stood still under the tip"
grab "$win" tiptitle "$boxtitle"
grab "$win" tipok "$boxok"
clickat 230 203 # the tip's OK
told() { grab "$win" title "$boxtitle" && ! samepicture tiptitle title && grab "$win" ok "$boxok" && samepicture tipok ok; }
waituntil told || fail "the user was not told that the program will not start with the desktop"
waitsteady "$win" told "$body" || fail "the main window never stood still under the box"
clickat 230 203 # OK
boxgone() { grab "$win" ok "$boxok" && ! samepicture tipok ok; }
waituntil boxgone || fail "the box's OK did not close it"
[ ! -e "$XDG_CONFIG_HOME/autostart/Orvane.desktop" ] || fail "an autostart entry was written"
grep -q "Could not write startup preferences - the program's folder has a name that is not UTF-8" \
  "$XDG_DATA_HOME/Quillory/Orvane Standard Edition/ErrorLog.txt" || fail "the error log does not say why"
leave
[ -f "$HOME/Documents/Quillory/Orvane Standard Edition/Profiles/myprofile.pro" ] ||
  fail "the desktop edition's first profile was not saved"
echo "both editions ran from a folder whose name is not UTF-8; the reminder popped up and sounded, the manual opened"
