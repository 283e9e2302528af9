#!/usr/bin/env bash
# The start-up profile's preferences file made a named pipe, which no one
# writes to: the start does not wait on it. The critical box tells that the
# preferences could not be read, and the main window opens on the profile's
# data under a free name beside the pipe (myprofile-recovered). Exit with Yes
# saves it there; the next start opens the recovered profile, with nothing to
# tell. The pipe is a pipe throughout, never opened by the program.
source "$(dirname "$0")/lib.sh"
startx
export ORVANE_CLOCK=2026-06-15T09:00:00
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
data="$XDG_DATA_HOME/Quillory/Orvane Standard Edition"

startorganiser "first start"
addreminder 10 30 "Collect the parcel"
leave
pipewithwriter "$profiles/myprofile.pro"
# The start does not wait on it: it tells that the preferences could not be read.
startpastcriticalbox "the unreadable preferences"
leave
pipeleftalone "$profiles/myprofile.pro" || fail "the program opened or changed the pipe"
for file in myprofile-recovered.pro myprofile-recovered.d26; do
  [ -f "$profiles/$file" ] || fail "$file was not saved"
done
grep -q "$(code "Collect the parcel")" "$profiles/myprofile-recovered.d26" ||
  fail "the profile's data was not carried into the recovered profile"
grep -qx "myprofile-recovered.pro"$'\r' "$data/Globalprefs.dat" || fail "the start-up profile is not the recovered one"

# Nothing more to tell: the main window maps with no box before it.
startorganiser "the next start"
leave
pipeleftalone "$profiles/myprofile.pro" || fail "the program opened or changed the pipe"
echo "a pipe at the start-up profile's preferences file: the start went on, told, as myprofile-recovered, which the next start opened"
