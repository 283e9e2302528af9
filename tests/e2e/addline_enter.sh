#!/usr/bin/env bash
# Enter in a field of the daily view's add line that has no action of its own
# (the day, the hour, the minutes), and Esc in one, store what was typed and
# end the typing: the edit box goes, and the line looks as it did before the
# field was pressed. A changed hour is stored and kept when the line's text
# is then added. A text of 69 characters, longer than the daily editor's
# field holds (53), is added by the line, opened in its row's editor and
# stored by Enter whole: typing at its end adds nothing.
source "$(dirname "$0")/lib.sh"
startx

# Monday 15 June 2026, 08:00: the add line reads 15 Jun @ 7 : 00.
export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser
line=420x45+20+205
grab "$win" idle "$line" || fail "no picture of the main window"

# keyinfield X KEY TEXT: the field at X on the line's first row pressed, TEXT
# typed over its value and KEY pressed.
keyinfield() {
  grab "$win" beforepress "$line"
  clickat "$1" 218
  waitchange "$win" beforepress editing "$line" || fail "the field at $1 took no typing"
  xdotool type --delay 50 "$3"
  xdotool key "$2"
}

# The same values again: once stored, the line is as it was before.
keyinfield 57 Return 15
waitsame "$win" idle dayentered "$line" || fail "Enter left the day's edit box on show"
keyinfield 195 Return 7
waitsame "$win" idle hourentered "$line" || fail "Enter left the hour's edit box on show"
keyinfield 244 Escape 00
waitsame "$win" idle minutesleft "$line" || fail "Esc left the minutes' edit box on show"

# A new hour: stored by Enter, the line shows it without the box, as it does
# when the same hour is entered again.
keyinfield 195 Return 9
waitchange "$win" idle nine "$line" || fail "Enter did not store the hour"
keyinfield 195 Return 9
waitsame "$win" nine nineagain "$line" || fail "Enter left the hour's edit box on show after a new hour"

# The text, then Enter adds the reminder at the hour stored.
list=400x300+30+265
grab "$win" emptylist "$list"
clickat 190 238
xdotool type --delay 50 "Call the plumber"
xdotool key Return
waitchange "$win" emptylist added "$list" || fail "Enter in the text added nothing"

# The long text at 10:00, typed over the line's text.
long="Renew passport online: photo, old passport number, card payment ready"
keyinfield 195 Return 10
grab "$win" beforelong "$list"
typeover 190 238 "$long"
xdotool key Return
waitchange "$win" beforelong longadded "$list" || fail "Enter added nothing at 10:00"
# Its row (10:00) opens the editor on the whole text; an X typed at its end
# finds no room, and Enter stores the text and closes the editor.
body=460x480+0+110
grab "$win" beforeeditor "$body"
clickat 200 474
waitchange "$win" beforeeditor longeditor "$body" || fail "the 10:00 row did not open its editor"
xdotool key End
xdotool type --delay 50 X
xdotool key Return
waitsame "$win" beforeeditor longstored "$body" || fail "Enter did not store the long text and close the editor"
leave
expect 1 d26 "Call the plumber" "the reminder added"
expect 1 d26 "$long" "the long reminder, stored by its editor"
expect 0 d26 "${long}X" "the X typed past the long reminder's end"
