#!/usr/bin/env bash
# The start-up profile's preferences file made a link to /dev/zero: it cannot
# be read, so the profile opens with the defaults under a free name beside it
# (myprofile-recovered), the link left as it is. File, Load Profile takes
# another profile at once (the open one saved beside the link first), and a
# second Load Profile brings the recovered one back; Exit with Yes leaves.
# The link is the same link at the end, and nothing was written through it.
source "$(dirname "$0")/lib.sh"
startx
export ORVANE_CLOCK=2026-06-15T09:00:00
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"

startorganiser "first start"
leave
cp "$profiles/myprofile.pro" "$profiles/other.pro"
cp "$profiles/myprofile.d26" "$profiles/other.d26"
rm "$profiles/myprofile.pro"
ln -s /dev/zero "$profiles/myprofile.pro"

startpastcriticalbox "the unreadable preferences"

name=100x20+300+2 # the open profile's name in the title bar
selectorgone() { ! xdotool search --onlyvisible --name "^Select File\$" >/dev/null 2>&1; }
# load ROW NAME: File, Load Profile, a press on the file row ROW (the rows
# in the order of the names' bytes, 15 pixels apart) and OK; the selector
# closes and the title bar names another profile.
namefield=344x18+38+230
load() {
  waitsteady "$win" beforeload "$name" || fail "the title bar never stood still"
  filemenu 78
  selector=$(waitwindow "Select File") || fail "Load Profile opened no window"
  waitdrawn "$selector" || fail "the file selector was never drawn"
  grab "$selector" loadname "$namefield"
  xdotool mousemove --window "$selector" 235 $((67 + 15 * $1)) click 1
  waitchange "$selector" loadname rowpressed "$namefield" || fail "a press on $2's row left the name field as it was"
  eval "$(xdotool getwindowgeometry --shell "$selector")"
  xdotool mousemove --window "$selector" $((WIDTH / 2 + 65)) $((HEIGHT - 30)) click 1 # OK
  waituntil selectorgone || fail "Load Profile of $2 did not go on"
  waitchange "$win" beforeload afterload "$name" || fail "the title bar does not name $2"
}

# The rows: myprofile.pro, other.pro, tutorial.pro.
load 1 other.pro
for file in myprofile-recovered.pro myprofile-recovered.d26; do
  [ -f "$profiles/$file" ] || fail "$file was not saved before the load"
done
# Now myprofile-recovered.pro comes first.
load 0 myprofile-recovered.pro
leave

[ "$(readlink "$profiles/myprofile.pro")" = /dev/zero ] || fail "the link to /dev/zero was changed"
[ -f "$profiles/myprofile.d26" ] || fail "the profile's own data file is gone"
ls -a "$profiles" | grep -q orvane-save && fail "a save copy was left: $(ls -a "$profiles" | tr '\n' ' ')"
echo "a preferences file linked to /dev/zero opened as myprofile-recovered; two loads and Exit went through"
