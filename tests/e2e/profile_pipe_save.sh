#!/usr/bin/env bash
# A named pipe put in place of the open profile's preferences file while the
# program runs: File, Save Profile does not wait on it. The profile is saved
# beside it under a free name (myprofile-recovered), which a box in the main
# window tells; the window goes on answering, and the end of the session
# (SIGTERM) saves the reminder added afterwards there too. The pipe is a pipe
# throughout, never opened by the program.
source "$(dirname "$0")/lib.sh"
startx
export ORVANE_CLOCK=2026-06-15T09:00:00
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
data="$XDG_DATA_HOME/Quillory/Orvane Standard Edition"
body=460x480+0+110

startorganiser "first start"
leave

startorganiser "the pipe's start"
addreminder 10 30 "Collect the parcel"
pipewithwriter "$profiles/myprofile.pro"

filemenu 96 # Save Profile
waitchange "$win" menu told "$body" || fail "Save Profile waited on the pipe: the window did not change"
waitsteady "$win" told "$body" || fail "the main window never stood still after Save Profile"
[ -f "$profiles/myprofile-recovered.pro" ] || fail "Save Profile did not save beside the pipe"
grep -q "$(code "Collect the parcel")" "$profiles/myprofile-recovered.d26" || fail "Save Profile did not save the reminder"
grep -q "myprofile.pro kept, the profile goes on as myprofile-recovered.pro" "$data/ErrorLog.txt" ||
  fail "the error log does not say where the profile went"
clickat 230 203 # the box's OK
waitchange "$win" told answered "$body" || fail "the box's OK did not close it"

# The window answers, and what is added later reaches the recovered profile at the end of the session.
addreminder 11 45 "Call the plumber"
kill -TERM "$pid"
waitexit "$pid" || fail "the program did not end after SIGTERM"
[ "$exitstatus" -eq 0 ] || fail "SIGTERM ended the program with status $exitstatus"
grep -q "$(code "Call the plumber")" "$profiles/myprofile-recovered.d26" ||
  fail "the reminder added after the save was lost at the end of the session"
grep -qx "myprofile-recovered.pro"$'\r' "$data/Globalprefs.dat" || fail "the start-up profile is not the recovered one"
pipeleftalone "$profiles/myprofile.pro" || fail "the program opened or changed the pipe"
echo "a pipe put at the open profile's preferences file: Save Profile went on as myprofile-recovered, told; SIGTERM saved there"
