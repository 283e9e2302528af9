#!/usr/bin/env bash
# A personal contact added through the contact editor with real clicks and
# keys, with a birthday tomorrow: tomorrow's general reminders then show the
# birthday, the saved data file holds it, and a search for part of the
# surname finds it.
source "$(dirname "$0")/lib.sh"
startx

# Monday 15 June 2026, 08:00: tomorrow is Tuesday 16 June, in the same week.
export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser

clickat() {
  xdotool mousemove --window "$win" "$1" "$2" click 1
}
# Types over whatever the field held.
typeover() {
  clickat "$1" "$2"
  xdotool key ctrl+a
  xdotool type --delay 50 "$3"
}
list=400x300+30+265
results=400x190+30+355
heading=400x20+30+157
editor=440x270+10+155

# Tomorrow's general reminders, before the contact exists.
grab "$win" dailyheading "$heading"
clickat 57 90 # the general view
waitchange "$win" dailyheading generalheading "$heading" || fail "the general view did not open"
clickat 122 130 # Tuesday 16 on the week strip
waitchange "$win" generalheading tomorrowheading "$heading" || fail "the week strip did not select tomorrow"
grab "$win" nobirthday "$list"

# The contacts view and its editor for a new contact, which types into the name.
clickat 197 90
waitchange "$win" tomorrowheading contactsheading "$heading" || fail "the contacts view did not open"
grab "$win" noeditor "$editor"
clickat 404 189 # "New"
waitchange "$win" noeditor neweditor "$editor" || fail "the editor did not open"
xdotool type --delay 50 "Jane"
typeover 380 216 "Smithers"
typeover 280 336 "jane@example.org"
typeover 145 316 "16"
grab "$win" typed "$editor"
clickat 265 316 # the birth month's drop-down
waitchange "$win" typed monthmenu "$editor" || fail "the month menu did not open"
clickat 280 454 # "June", under the menu's heading
waitchange "$win" monthmenu withmonth "$editor" || fail "June was not chosen"
clickat 305 408 # "Add"
waitchange "$win" withmonth added "$editor" || fail "the contact was not added"
clickat 230 203 # the message's OK
waitchange "$win" added emptied "$editor" || fail "the message did not close"
clickat 155 408 # "Stop"
waitchange "$win" emptied contactlist "$editor" || fail "the editor did not close"

# Tomorrow's general reminders now show the birthday.
clickat 57 90
waitchange "$win" nobirthday birthday "$list" || fail "no birthday among tomorrow's general reminders"

# Saved, the data file holds the birthday reminder in its text code.
clickat 143 13 # "Save"
coded=$(printf '%s' "Jane Smithers's Birthday" | od -An -tu1 -v | xargs printf '%03d')
saved() {
  local file
  file=$(find "$HOME" -name '*.d26' 2>/dev/null | head -1)
  [ -n "$file" ] && grep -q "$coded" "$file"
}
waituntil saved || fail "the saved data file does not hold the birthday"

# A search for text nothing has shows no rows; one for part of the surname finds her.
typeover 350 90 "qqqq"
xdotool key Return
waitchange "$win" birthday nothingfound "$list" || fail "the search view did not open"
grab "$win" noresults "$results"
typeover 350 90 "mithe"
xdotool key Return
waitchange "$win" noresults found "$results" || fail "the search found nothing for part of the surname"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "contact added with tomorrow's birthday, shown, saved and found"
