#!/usr/bin/env bash
# A profile saved with a reminder shows it again at the next start, the same
# whether the start read its data file ahead, on a thread of its own while it
# made its windows (a file left a few seconds), or read it itself (a file
# written just before).
source "$(dirname "$0")/lib.sh"
startx

export ORVANE_CLOCK=2026-06-15T08:00:40
list=400x300+30+265
datafile="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles/myprofile.d26"
# The data file's last change some seconds behind: a start reads it ahead.
settled() { [ $(($(date +%s) - $(stat -c %Z "$datafile"))) -ge 3 ]; }

startorganiser first
addreminder 9 30 "Read ahead"
leave

startorganiser "just saved"
grab "$win" justsaved "$list"
leave
waituntil settled || fail "the data file never settled"

startorganiser "left a while"
waitsame "$win" justsaved leftawhile "$list" || fail "the start after a while showed another list"
leave
echo "the reminder showed alike after a save and after a while"
