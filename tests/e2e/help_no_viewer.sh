#!/usr/bin/env bash
# On a desktop where no program opens a PDF or a folder, the desktop's opener
# ("xdg-open", here a stand-in first on the PATH that answers as the real one
# does there) says "no method available" and ends with status 3. File > Help
# then shows its message in the main window and opens the Manual folder
# instead, and once that message is answered says that the folder could not
# be shown either; File > Locate Profile shows the folders' message. Where
# the opener finds a program, Help shows nothing.
source "$(dirname "$0")/lib.sh"
startx

opener 3

export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser
body=460x480+0+110
folder=$(realpath "$programdir")

# Help, the sixteenth item of the File menu: the manual, then its folder.
filemenu 330
waituntil openings 2 || fail "Help did not open the Manual folder after the opener found no program: $(cat "$given" 2>/dev/null)"
[ "$(cat "$given")" = "1
file://$folder/Manual/Manual.pdf
1
file://$folder/Manual/" ] || fail "the opener was given: $(cat "$given")"
waitsteady "$win" helpmessage "$body" || fail "the main window never stood still after Help"
! samepicture plain helpmessage || fail "Help showed no message"
clickat 230 203 # the message's OK
foldermessage() { grab "$win" foldermessage "$body" && ! samepicture plain foldermessage && ! samepicture helpmessage foldermessage; }
waituntil foldermessage || fail "Help did not say that the Manual folder could not be shown either"
waitsteady "$win" foldermessage "$body" || fail "the main window never stood still after the folders' message"
! samepicture helpmessage foldermessage || fail "the folders' message came back as Help's first one"
clickat 230 203
waitsame "$win" plain afterhelp "$body" || fail "the folders' message's OK did not close it"

# Locate Profile, the fifth item: the profile folder, and a message of its own.
filemenu 132
waituntil openings 3 || fail "Locate Profile did not run the opener"
tail -1 "$given" | grep -q "^file://$HOME/Documents/.*/Profiles$" || fail "Locate Profile opened $(tail -1 "$given")"
waitsteady "$win" locatemessage "$body" || fail "the main window never stood still after Locate Profile"
! samepicture plain locatemessage || fail "Locate Profile showed no message"
! samepicture helpmessage locatemessage || fail "Locate Profile showed Help's message"
clickat 230 203
waitsame "$win" plain afterlocate "$body" || fail "the message's OK did not close it"
[ "$(grep -cx 1 "$given")" -eq 3 ] || fail "Locate Profile opened something else too: $(cat "$given")"

# A desktop that has a PDF viewer: Help opens the manual and says nothing.
opener 0
filemenu 330
waituntil openings 4 || fail "Help did not run the opener"
waitsteady "$win" helpopened "$body" || fail "the main window never stood still after Help"
samepicture plain helpopened || fail "Help showed something though the manual opened"
[ "$(grep -cx 1 "$given")" -eq 4 ] || fail "Help opened the folder though the manual opened: $(cat "$given")"
leave
