#!/usr/bin/env bash
# The portable edition run from a folder others can write to. Another user
# (nobody) puts a link at ErrorLog.txt to a private file of the user's and a
# pop-up program and sound player of their own in place of the program's:
# the start, a reminder falling due (its program refused), a refused save
# and the end of the session write nothing through the link, each log line
# goes to the standard error instead, the user is told of it once, and the
# other user's programs never run. Then the same folder, the user's alone,
# in a folder open to all: renamed away while the program runs and another
# user's folder with such a link put in its place, it receives nothing
# either.
source "$(dirname "$0")/lib.sh"
startx
# The first two starts at the same minute: a profile opened at another
# minute than the one it was last saved at is saved at once.
export ORVANE_CLOCK=2026-06-15T10:00:00

# The other user reaches the scenario's folders.
chmod 0711 "$work"
shared=$work/shared
portable=$shared/Orvane
real=$(realpath "$programdir")
mkdir -p "$portable/Popup"
cp "$real/Orvane" "$portable/OrvanePortable"
cp "$real/Popup/Popup" "$real/Popup/Soundplayer" "$portable/Popup/"
cp -r "$real/Profiles" "$portable/Profiles"
for entry in Skins Sounds Events Manual; do ln -s "$real/$entry" "$portable/$entry"; done
programdir=$portable
programfile=OrvanePortable
programerrors=$work/errors
: >"$programerrors"
body=460x480+0+110

startorganiser "first start"
leave
[ -f "$portable/Globalprefs.dat" ] && [ -f "$portable/Profiles/myprofile.pro" ] ||
  fail "the portable first run did not write beside the program"

# A private file of the user's elsewhere, and a place the other user's
# programs note that they ran.
private=$HOME/.profile
printf 'the user%s own\n' "'s" >"$private"
chmod 600 "$private"
marks=$work/marks
mkdir -m 1777 "$marks"
asnobody() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
# plant FOLDER: the other user's link at FOLDER's ErrorLog.txt.
plant() { asnobody ln -s "$private" "$1/ErrorLog.txt"; }

chmod 0777 "$portable"
plant "$portable"
asnobody mv "$portable/Popup" "$portable/Popup.program"
asnobody mkdir "$portable/Popup"
for program in Popup Soundplayer; do
  asnobody sh -c "printf '#!/bin/sh\necho ran >\"$marks/$program\"\n' >'$portable/Popup/$program' && chmod 755 '$portable/Popup/$program'"
done
before=$(sha256sum "$private")
# logged TEXT: the standard error holds a line of the text.
logged() { grep -qF "$1" "$programerrors"; }
unchanged() {
  [ "$(sha256sum "$private")" = "$before" ] || fail "$1: the private file was written through the link"
  [ "$(stat -c %U "$portable/ErrorLog.txt")" = nobody ] && [ -L "$portable/ErrorLog.txt" ] ||
    fail "$1: the other user's link was replaced"
  [ -z "$(ls "$marks")" ] || fail "$1: the other user's program ran: $(ls "$marks")"
}

startorganiser "start in the open folder"
waitsteady "$win" started "$body" || fail "the main window never stood still"
# A reminder at 10:10 falls due for its warning at the next minute: its
# pop-up program is not started (its folder is the other user's), and that
# is logged.
addreminder 10 10 "Water the plants"
waitsteady "$win" added "$body" || fail "the main window never stood still after the reminder was added"
stepclock 60
waituntil logged "Popup program is in a place others can write to - not started" ||
  fail "the pop-up's failure was not logged to the standard error"
# The error log that went to the standard error is told, in a box over the window.
boxshown() { grab "$win" box "$body" && ! samepicture added box; }
waituntil boxshown || fail "the user was not told that the error log went to the standard error"
waitsteady "$win" errorlogbox "$body" || fail "the main window never stood still under the box"
clickat 230 203 # OK
# The pop-up program that was not started is told once, in a box of its own,
# at the next second.
popupboxshown() { grab "$win" popupbox "$body" && ! samepicture added popupbox && ! samepicture errorlogbox popupbox; }
waituntil popupboxshown || fail "the user was not told that the pop-up program was not started"
waitsteady "$win" popupbox "$body" || fail "the main window never stood still under the pop-up's box"
clickat 230 203 # OK
waitsame "$win" added afterpopupbox "$body" || fail "the pop-up's box did not close"
! xdotool search --onlyvisible --name '^popup$' >/dev/null 2>&1 || fail "a pop-up showed"
unchanged "the pop-up"

# Save: refused, its failure told; the log's refusal is not told a second time.
clickat 143 13 # "Save"
waitchange "$win" added savefailed "$body" || fail "the refused save was not told"
waituntil logged "Profile folder is in a place others can write to - myprofile.pro not saved" ||
  fail "the refused save was not logged to the standard error"
waitsteady "$win" savefailed "$body" || fail "the main window never stood still under the save's failure"
clickat 230 203 # OK
waitsame "$win" added aftersave "$body" || fail "the save's failure did not close"
# A turn of the minute is a tick of the window's second: no box comes with it.
top=460x100+0+0
grab "$win" clockbefore "$top"
stepclock 60
waitchange "$win" clockbefore clockafter "$top" || fail "the clock did not move on"
grab "$win" aftertick "$body"
samepicture added aftertick || fail "something showed again after the tick"
unchanged "the save"
kill -TERM "$pid"
waitexit "$pid" || fail "the program did not end after SIGTERM"
unchanged "the end of the session"

# The user's own folder in a folder open to all: the other user renames it
# away while the program runs and puts their own folder with a link in its place.
rm "$portable/ErrorLog.txt"
rm -r "$portable/Popup"
mv "$portable/Popup.program" "$portable/Popup"
chmod 0755 "$portable"
chmod 0777 "$shared"
# At the minute the profile was last saved (the test clock has been stepped
# on two minutes): it is not saved at once, and no box stands over the window.
export ORVANE_CLOCK=2026-06-15T09:58:00
startorganiser "start below the open folder"
waitsteady "$win" second "$body" || fail "the main window never stood still"
asnobody mv "$portable" "$shared/away"
asnobody mkdir "$portable"
plant "$portable"
refusals=$(wc -l <"$programerrors")
# The save finds no profile where it was, and says so.
clickat 143 13 # "Save"
morelogged() { [ "$(wc -l <"$programerrors")" -gt "$refusals" ]; }
waituntil morelogged || fail "the save into the swapped folder logged nothing to the standard error"
unchanged "the swapped folder"
[ "$(ls -A "$portable")" = ErrorLog.txt ] || fail "the other user's folder received $(ls -A "$portable")"
[ ! -e "$shared/away/ErrorLog.txt" ] || fail "the log was written below the open folder"
kill -TERM "$pid"
waitexit "$pid" || fail "the program did not end after SIGTERM"
unchanged "the end of the second session"
echo "another user's log link and programs in the portable folder: $(wc -l <"$programerrors") log lines went to the standard error, none through the link; no program of theirs ran"
