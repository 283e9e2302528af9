#!/usr/bin/env bash
# A desktop first run whose Documents folder others can write to, where
# another user (nobody) has put a link "Quillory" to a folder of the
# user's: the first run makes no folder there nor through the link,
# renames none of the user's files as the tutorial's, says why in the error
# log and ends at its terminal box. Once Documents is the user's alone, the
# first run goes through.
source "$(dirname "$0")/lib.sh"
startx

chmod 0711 "$work"
chmod 0711 "$HOME"
documents=$HOME/Documents
mine=$HOME/mine
data="$XDG_DATA_HOME/Quillory/Orvane Standard Edition"
mkdir -p "$mine/Orvane Standard Edition/Profiles"
echo "the user's own" >"$mine/Orvane Standard Edition/Profiles/tutorial.dxx"
mkdir -m 0777 "$documents"
setpriv --reuid=65534 --regid=65534 --clear-groups ln -s "$mine" "$documents/Quillory"
look() { (cd "$mine" && find . | sort && find . -type f -print0 | sort -z | xargs -0 -r sha256sum); }
before=$(look)

"$programdir/Orvane" &
pid=$!
pids+=("$pid")
box=$(waitwindow "Orvane Terminal Error") || fail "the first run went on in the open Documents folder"
xdotool windowfocus --sync "$box"
xdotool key Return
waitexit "$pid" || fail "the program did not end at its terminal box"
[ "$(look)" = "$before" ] || fail "the first run made or renamed in the user's folder: $(diff <(echo "$before") <(look))"
[ "$(ls -A "$documents")" = Quillory ] || fail "the first run made $(ls -A "$documents") in Documents"
grep -qF "First run - unable to make the folder $documents/Quillory/Orvane Standard Edition" "$data/ErrorLog.txt" ||
  fail "the error log does not say which folder could not be made"

rm "$documents/Quillory"
chmod 0700 "$documents"
startorganiser "the first run in the user's own Documents"
[ -f "$documents/Quillory/Orvane Standard Edition/Profiles/myprofile.pro" ] || fail "the first run wrote no profile"
leave
[ "$(look)" = "$before" ] || fail "the user's folder changed"
echo "the first run made and renamed nothing through another user's link in an open Documents folder"
