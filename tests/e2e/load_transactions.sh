#!/usr/bin/env bash
# The bill option menu's "Load Transactions": the file selector opens on the
# profile folder and lists the old-transaction file placed there; a double
# click opens it in the Purged Transactions History box, whose OK closes it.
source "$(dirname "$0")/lib.sh"
startx
export ORVANE_CLOCK=2026-06-15T09:00:00
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
sample="$(dirname "$0")/../../fuzz/corpus/profiledata/sample.d26"

# The first start makes the profile; it then takes a year holding one bill,
# "Car loan", with the default event pack.
startorganiser
kill "$pid"
waitexit "$pid" || fail "the program did not end"
[ -e "$profiles/myprofile.d26" ] || fail "the first start made no profile"
code() { printf '%s' "$1" | od -An -tu1 -v | tr -s ' ' '\n' | sed '/^$/d' | xargs printf '%03d'; }
{
  sed '/^CATEGORY=INSTALLED EVENTS/q' "$sample"
  printf '%s\r\n' "$(code 'International Days')"
} >"$profiles/myprofile.d26"

startorganiser again
clickat() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; }
body=460x480+0+110
list=150x150+213+60 # the selector's file list
grab "$win" daily "$body"
clickat "$win" 162 90 # the bills view
waitchange "$win" daily bills "$body" || fail "the bills view did not open"
selectorgone() { ! xdotool search --onlyvisible --name "^Select File\$" >/dev/null 2>&1; }
loadtransactions() {
  clickat "$win" 100 229 3 # the bill's row, right button: its option menu
  waitchange "$win" bills menu "$body" || fail "the bill's option menu did not open"
  clickat "$win" 150 299 # "Load Transactions"
  selector=$(waitwindow "Select File") || fail "Load Transactions opened no window"
  waitdrawn "$selector" || fail "the file selector was never drawn"
}

# No transaction file yet: the list is empty. Cancel.
loadtransactions
grab "$selector" nofile "$list"
clickat "$selector" 140 262
waituntil selectorgone || fail "Cancel did not close the selector"
waitsame "$win" bills billsagain "$body" || fail "the bills view did not come back"

# A file of this profile placed in the folder shows in the list.
{
  printf '%s\r\n3rd Jan 2026\r\n31st Mar 2026\r\n' "$(code myprofile.pro)"
  printf '%s\r\n%s\r\n%s\r\nTRUE\r\n31 2 2026 -1 -1 -1 7\r\n' "$(code '#Statement 31st Mar')" "$(code -1)" "$(code 11750.5)"
  printf '%s\r\n%s\r\n%s\r\nFALSE\r\n1 2 2026 -1 -1 -1 0\r\n' "$(code Payment)" "$(code 250)" "$(code 11750.5)"
} >"$profiles/myprofile Car loan Old Transactions 3rd Jan 2026-31st Mar 2026.trn"
loadtransactions
waitchange "$selector" nofile withfile "$list" || fail "the transaction file is not listed"

# A double click on it opens the viewer over the bills; its OK closes it.
xdotool mousemove --window "$selector" 240 67 click --repeat 2 --delay 80 1
waituntil selectorgone || fail "the double click did not take the file"
waitchange "$win" bills viewer "$body" || fail "the Purged Transactions History box did not open"
clickat "$win" 229 448
waitsame "$win" bills closed "$body" || fail "the viewer's OK did not close it"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "Load Transactions listed the profile's transaction file and showed it in the viewer"
