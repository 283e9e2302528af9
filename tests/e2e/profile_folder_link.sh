#!/usr/bin/env bash
# The profile's folder made a link into a folder others can write to: the
# profile still opens, but no save lands there, neither Exit with Yes (the
# program stays, the failed save logged) nor the end of the session; every
# file in the shared folder is byte for byte what it was. Then the same
# with no link: the profile's folder back in its place, the folder above it
# opened to all (0777, no sticky bit); and once that folder is the user's
# alone again, Exit with Yes saves and ends the program.
source "$(dirname "$0")/lib.sh"
startx
# Every start at the same minute: a profile opened at another minute than the
# one it was last saved at is saved at once, and that save's refusal, told
# over the main window, would stand before the exit button.
export ORVANE_CLOCK=2026-06-15T10:00:00

data="$XDG_DATA_HOME/Quillory/Orvane Standard Edition"
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
shared=$work/shared

startorganiser "first start"
leave

mkdir "$shared"
mv "$profiles" "$shared/Profiles"
ln -s "$shared/Profiles" "$profiles"
chmod 0777 "$shared"
# What a folder (the shared one unless named) holds: every name, and each file's bytes' sum.
look() { (cd "${1:-$shared}" && find . | sort && find . -type f -print0 | sort -z | xargs -0 -r sha256sum); }
before=$(look)
# logged TEXT: how many lines of the error log hold the text.
logged() {
  local count
  count=$(grep -c "$1" "$data/ErrorLog.txt" 2>/dev/null || true)
  echo "${count:-0}"
}

startorganiser "second start"
body=460x480+0+110
grab "$win" beforeexit "$body"
clickat 442 14
waitchange "$win" beforeexit exitprompt "$body" || fail "the exit button asked nothing"
clickat 265 203 # Yes: save
refused() { [ "$(logged "Unable to save profile on program exit")" -ge 1 ]; }
waituntil refused || fail "Exit with Yes did not log its failed save"
[ "$(logged "is a link to a place others can write to")" -ge 1 ] || fail "Exit with Yes did not log the link as the reason"
waitsteady "$win" refusal "$body" || fail "the main window never stood still under the refusal"
kill -0 "$pid" || fail "the program ended though its save was refused"
[ "$(look)" = "$before" ] || fail "a save landed in the shared folder: $(diff <(echo "$before") <(look))"

kill -TERM "$pid"
waitexit "$pid" || fail "the program did not end after SIGTERM"
[ "$exitstatus" -eq 0 ] || fail "SIGTERM ended the program with status $exitstatus"
[ "$(look)" = "$before" ] || fail "the end of the session saved into the shared folder: $(diff <(echo "$before") <(look))"

# No link: the profile's folder in its place, the folder above it open to all.
rm "$profiles"
mv "$shared/Profiles" "$profiles"
above=$(dirname "$profiles")
chmod 0777 "$above"
before=$(look "$above")
startorganiser "third start"
grab "$win" beforeexit "$body"
clickat 442 14
waitchange "$win" beforeexit exitprompt "$body" || fail "the exit button asked nothing"
clickat 265 203 # Yes: save
openfolder() { [ "$(logged "Profile folder is in a place others can write to")" -ge 1 ]; }
waituntil openfolder || fail "Exit with Yes did not log the open folder as the reason"
waitsteady "$win" openrefusal "$body" || fail "the main window never stood still under the refusal"
kill -0 "$pid" || fail "the program ended though its save was refused"
[ "$(look "$above")" = "$before" ] || fail "a save landed below the open folder: $(diff <(echo "$before") <(look "$above"))"
kill -TERM "$pid"
waitexit "$pid" || fail "the program did not end after SIGTERM"
[ "$(look "$above")" = "$before" ] || fail "the end of the session saved below the open folder"

# Exit with Yes ends the program only when its save went through; a save
# is a new file in the old one's place.
chmod 0700 "$above"
file=$(stat -c %i "$profiles/myprofile.pro")
startorganiser "fourth start"
leave
[ "$(stat -c %i "$profiles/myprofile.pro")" != "$file" ] || fail "Exit with Yes saved nothing once the folder was the user's alone"
echo "a profile folder linked into a shared folder, and one in a folder open to all, opened; $(logged "failed") writes were refused, none landed there"
