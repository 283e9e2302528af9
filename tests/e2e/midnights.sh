#!/usr/bin/env bash
# The organiser left running over several midnights on the test clock, with
# two reminders each day: every midnight's greeting comes up above the main
# window and its OK closes it, and every reminder pops up exactly once. Three
# midnights without a window manager, then two more with one, the main window
# kept on top of the others.
source "$(dirname "$0")/lib.sh"
startx

profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
hour=3600

# The first start's welcome window holds pop-ups back: start once and leave.
ORVANE_CLOCK=2026-06-15T08:00:00 startorganiser "first start"
leave

# encoded TEXT: the text as the data file writes it, three digits a character.
encoded() {
  local text=$1 out= i
  for ((i = 0; i < ${#text}; i++)); do out+=$(printf '%03d' "'${text:i:1}"); done
  echo "$out"
}
# Two daily reminders, at 9:00 and 9:05, on each of 16 to 20 June 2026 (day
# records 166 to 170), put into the data file as it holds them.
records=
for day in 16 17 18 19 20; do
  for at in "900 40 Water the plants on the $day" "905 41 Call the bank on the $day"; do
    read -r time slot text <<<"$at"
    records+="$((150 + day))\r\n$slot\r\nTRUE\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\n$time -1\r\n$(encoded "$text")\r\n"
  done
done
awk -v records="$records" '{ print } /^CATEGORY=DAILY REMINDERS\r?$/ { printf "%s", records }' \
  "$profiles/myprofile.d26" >"$work/data" && cp "$work/data" "$profiles/myprofile.d26"

# midnight N STEP: the clock stepped STEP seconds over a midnight; the
# greeting comes up over the main window and its OK takes the press; nine
# hours later the day's two reminders pop up, one after the other, each once.
midnight() {
  stepclock "$2"
  pressok "New Day"
  stepclock $((9 * hour))
  answerpopup "the first reminder of day $1" next
  cp "$work/popupasked.ppm" "$work/day$1first.ppm"
  cp "$work/popupnext.ppm" "$work/day$1second.ppm"
  answerpopup "the second reminder of day $1"
  samepicture "day$1first" "day$1second" && fail "day $1: the second pop-up showed the first reminder again"
  nomorepopups "day $1"
}

# From here the test clock runs on from 23:59:30 on 15 June, across the restart.
export ORVANE_CLOCK=2026-06-15T23:59:30
startorganiser "running"
midnight 1 40
midnight 2 $((15 * hour - 120))
midnight 3 $((15 * hour - 120))
leave

# The same with a window manager and the main window kept on top (the fifth
# line of the preferences).
# Its own default settings: an empty settings file brings up a window of its
# own about it, which would stand over the program's.
startwindowmanager
sed -i '5s/FALSE/TRUE/' "$profiles/myprofile.pro"
startorganiser "running with a window manager"
# Kept on top, the window is made anew once it shows: it is looked for again.
ontop() {
  win=$(xdotool search --onlyvisible --name '^Orvane$' 2>/dev/null | head -1 || true)
  [ -n "$win" ] && xprop -id "$win" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE
}
waituntil ontop || fail "the main window is not kept on top"
midnight 4 $((15 * hour - 120))
midnight 5 $((15 * hour - 120))
leave
echo "five midnights greeted over the main window, with and without a window manager; each reminder popped up once"
