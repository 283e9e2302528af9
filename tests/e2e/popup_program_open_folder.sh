#!/usr/bin/env bash
# The program's folder open to others, and another user (nobody) has put a
# "Popup" folder of their own, with a pop-up program and a sound player, in
# place of the program's: neither runs, not at the start nor when a reminder
# falls due; the pop-up's failure is logged, told once in a box over the
# main window, and its reminder waits. Once the
# folder is the user's alone again, with the program's own pop-up program,
# the reminder pops up at the next minute. A pop-up program of the user's
# that is a script naming another user's interpreter, in a folder anyone
# can write, does not run that interpreter either.
source "$(dirname "$0")/lib.sh"
startx
export ORVANE_CLOCK=2026-06-15T10:00:00

# The other user reaches the scenario's folders.
chmod 0711 "$work"
real=$(realpath "$programdir")
programdir=$work/program
mkdir -p "$programdir/Popup"
cp "$real/Orvane" "$programdir/Orvane"
cp "$real/Popup/Popup" "$real/Popup/Soundplayer" "$programdir/Popup/"
for entry in Skins Sounds Events Profiles Manual; do ln -s "$real/$entry" "$programdir/$entry"; done
data="$XDG_DATA_HOME/Quillory/Orvane Standard Edition"
body=460x480+0+110

startorganiser "first start"
leave

marks=$work/marks
mkdir -m 1777 "$marks"
asnobody() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
chmod 0777 "$programdir"
asnobody mv "$programdir/Popup" "$programdir/Popup.program"
asnobody mkdir "$programdir/Popup"
for program in Popup Soundplayer; do
  asnobody sh -c "printf '#!/bin/sh\necho ran >\"$marks/$program\"\nexec sleep 600\n' >'$programdir/Popup/$program' && chmod 755 '$programdir/Popup/$program'"
done
noneran() { [ -z "$(ls "$marks")" ] || fail "$1: the other user's program ran: $(ls "$marks")"; }
logged() { grep -qF "$1" "$data/ErrorLog.txt" 2>/dev/null; }
# toldonce: the main window, as it was before the pop-up failed (kept as
# $work/plain.ppm), shows the box telling the pop-up program was not
# started, standing still; its OK closes it.
toldonce() {
  boxshown() {
    grab "$win" told "$body" && ! samepicture plain told && grab "$win" toldnext "$body" && samepicture told toldnext
  }
  waituntil boxshown || fail "the pop-up program not started was not told"
  clickat 230 203 # the box's OK
  waitsame "$win" plain answered "$body" || fail "the box's OK did not close it"
}

startorganiser "start with the other user's programs"
# The program is started hidden two seconds after the window shows, and
# would have run by the time the start is steady and a reminder is typed.
waitsteady "$win" started "$body" || fail "the main window never stood still"
addreminder 10 10 "Water the plants"
grab "$win" plain "$body"
stepclock 60
waituntil logged "Popup program is in a place others can write to - not started" ||
  fail "the refused pop-up program was not logged"
toldonce
noneran "the reminder's pop-up"
! xdotool search --onlyvisible --name '^popup$' >/dev/null 2>&1 || fail "a pop-up showed"

# The folder the user's alone again, with the program's own pop-up program:
# the waiting reminder pops up at the next minute.
rm -r "$programdir/Popup"
mv "$programdir/Popup.program" "$programdir/Popup"
chmod 0755 "$programdir"
stepclock 60
answerpopup "the waiting reminder"
noneran "the program's own pop-up"
leave

# The user's own pop-up program in the user's folder, but a script whose
# interpreter is another user's, in a folder anyone can write: the
# interpreter never runs, and the refusal is logged again.
shared=$work/shared
mkdir -m 1777 "$shared"
asnobody sh -c "printf '#!/bin/sh\necho ran >\"$marks/interpreter\"\nexec sleep 600\n' >'$shared/interpreter' && chmod 755 '$shared/interpreter'"
mv "$programdir/Popup/Popup" "$programdir/Popup/Popup.program"
printf '#!%s\n' "$shared/interpreter" >"$programdir/Popup/Popup"
chmod 755 "$programdir/Popup/Popup"
refusals=$(grep -cF "Popup program is in a place others can write to - not started" "$data/ErrorLog.txt")
refusedagain() { [ "$(grep -cF "Popup program is in a place others can write to - not started" "$data/ErrorLog.txt")" -gt "$refusals" ]; }
startorganiser "start with the user's script of another user's interpreter"
waitsteady "$win" scripted "$body" || fail "the main window never stood still"
addreminder 10 15 "Feed the cat"
grab "$win" plain "$body"
stepclock 60
waituntil refusedagain || fail "the script of another user's interpreter was not refused"
toldonce
noneran "the script's pop-up"
! xdotool search --onlyvisible --name '^popup$' >/dev/null 2>&1 || fail "a pop-up showed"
leave
echo "another user's pop-up program and sound player in an open program folder never ran; the program's own showed the reminder once the folder was the user's; a script of the user's naming another user's interpreter never ran it"
