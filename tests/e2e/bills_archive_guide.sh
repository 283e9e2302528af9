#!/usr/bin/env bash
# A bill's old transactions archived and its repayment guide, as a user
# meets them. "Power", pay-as-you-go, holds 388 payments of earlier days
# and its due entry; the payment that makes 390 entries archives the old
# ones at once into a file of the profile folder, which Load Transactions
# lists and shows; the reminder log says so. A day later F1 on the selected
# bill archives again, at once, into a second file, the first one
# untouched. The repayment guide from the bill's option menu answers for
# 30.00 a month, and answers the same after a restart.
source "$(dirname "$0")/lib.sh"
startx

clickat() { xdotool mousemove --window "$win" "$1" "$2" click "${3:-1}"; }
typeover() {
  clickat "$1" "$2"
  xdotool key ctrl+a
  xdotool type --delay 50 "$3"
}
body=460x480+0+110
list=400x250+30+210
strip=400x30+30+115
closed() { waitsame "$win" strip stripnow "$strip" || fail "$1 did not close"; }
leave() {
  grab "$win" beforeexit "$body"
  clickat 442 14
  waitchange "$win" beforeexit exitprompt "$body" || fail "the exit button asked nothing"
  clickat 265 203 # Yes: save
  waitexit "$pid" || fail "the program did not end"
  waituntil popupgone || fail "the pop-up program outlived the organiser"
}
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"

export ORVANE_CLOCK=2026-07-01T09:00:00
startorganiser "first start"
leave
startorganiser
clickat 162 90 # the bills view
grab "$win" strip "$strip"
grab "$win" beforenew "$body"
clickat 400 189 # "New"
waitchange "$win" beforenew editor "$body" || fail "the New Bill editor did not open"
typeover 100 68 Power
typeover 230 108 500.00
clickat 300 568 # OK
closed "the New Bill editor"
leave

# 388 payments of 0.25 on the days before: three a day from 1 January, newest
# first in front of the bill's due entry.
data="$profiles/myprofile.d26"
[ -f "$data" ] || fail "no profile data file was saved"
entries=$work/entries
: >"$entries"
paid=$(code Paid) quarter=$(code 0.25) unset=$(code -1)
lengths=(31 28 31 30 31 30 31 31 30 31 30 31)
for ((k = 387; k >= 0; k--)); do
  d=$((k / 3 + 1)) m=0
  while ((d > lengths[m])); do d=$((d - lengths[m])) m=$((m + 1)); done
  printf '%d\r\n%s\r\n%s\r\n%s\r\nFALSE\r\n%d %d 2026 -1 -1 -1 0\r\n' $((387 - k)) "$paid" "$quarter" "$unset" \
    "$d" "$m" >>"$entries"
done
awk -v entries="$entries" '
  { line[NR] = $0 }
  /^END TRANSACTIONS/ && !done { end = NR; done = 1 }
  END {
    for (i = 1; i < end - 6; i++) print line[i]
    while ((getline extra < entries) > 0) print extra
    print "388\r"
    for (i = end - 5; i <= NR; i++) print line[i]
  }' "$data" >"$data.new"
mv "$data.new" "$data"

startorganiser "with 389 entries"
clickat 162 90
waitsame "$win" strip stripnow "$strip" || fail "the bills view did not open"
archives() { find "$profiles" -name 'myprofile Power Old Transactions *.trn' | sort; }
[ -z "$(archives)" ] || fail "an archive was there before any"

# A payment of 1.00 from the pay icon: the 390th entry.
grab "$win" beforepay "$body"
clickat 440 229
waitchange "$win" beforepay payeditor "$body" || fail "the pay icon opened no editor"
xdotool key ctrl+a
xdotool type --delay 50 "1"
clickat 275 563 # Accept
closed "the payment's editor"
archived() { [ "$(archives | wc -l)" -eq "$1" ]; }
waituntil archived 1 || fail "the 390th entry archived nothing"
first=$(archives)
[ "$(basename "$first")" = "myprofile Power Old Transactions 1st Jan 2026-1st Jul 2026.trn" ] ||
  fail "the archive is named $(basename "$first")"
firstcopy=$work/first.trn
cp "$first" "$firstcopy"
# The file holds every entry the bill had: the 388 old payments it took and
# the two of today it kept, the due entry and the payment of 1.00.
lines=$(wc -l <"$first")
(((lines - 3) % 5 == 0 && (lines - 3) / 5 == 390)) || fail "the archive holds $(((lines - 3) / 5)) entries, not 390"
grep -c '^FALSE' "$first" | grep -qx 390 || fail "the archive does not hold the bill's 390 entries"
grep -cxF "$paid"$'\r' "$first" | grep -qx 388 || fail "the archive does not hold the 388 old payments"
# Newest first: today's due entry, the payment made after it below it.
sed -n 4p "$first" | grep -q "^$(code 'Due ')" || fail "the archive does not start with today's due entry"
sed -n 9p "$first" | grep -qxF "$(code R/N:)"$'\r' || fail "today's payment is not the archive's second entry"

# The reminder log says so: its entry pops up at the next minute, behind
# the support message the first of the month logged on the first start.
stepclock 60
answerpopup "the support message" next
answerpopup "the archive's log entry"

# Load Transactions lists the archive and shows it.
optionmenu() {
  grab "$win" beforemenu "$body"
  clickat 100 229 3 # the bill's row, right button: its option menu
  waitchange "$win" beforemenu menu "$body" || fail "the bill's option menu did not open"
  clickat 150 "$1"
}
grab "$win" bills "$body"
optionmenu 299 # "Load Transactions"
selector=$(waitwindow "Select File") || fail "Load Transactions opened no window"
waitdrawn "$selector" || fail "the file selector was never drawn"
xdotool mousemove --window "$selector" 240 67 click --repeat 2 --delay 80 1
selectorgone() { ! xdotool search --onlyvisible --name "^Select File\$" >/dev/null 2>&1; }
waituntil selectorgone || fail "the double click did not take the archive"
waitchange "$win" bills viewer "$body" || fail "the Purged Transactions History box did not open"
clickat 229 448 # its OK
waitsame "$win" bills closed "$body" || fail "the viewer's OK did not close it"

# The next day (its greeting answered), a payment of 2.00; then F1 on the
# bill selected in its transactions archives the day before into a second
# file at once and leaves the first as it was.
stepclock 86400
pressok "New Day"
grab "$win" newday "$body"
clickat 162 90 # the new day opened the general view: back to the bills
waitchange "$win" newday billsview "$body" || fail "the bills view did not open"
grab "$win" strip "$strip" # the week strip of the new day
grab "$win" beforepay "$body"
clickat 440 229
waitchange "$win" beforepay payeditor "$body" || fail "the pay icon opened no editor"
xdotool key ctrl+a
xdotool type --delay 50 "2"
clickat 275 563 # Accept
closed "the payment's editor"
grab "$win" bills "$body"
clickat 100 229 # the bill's transactions, the bill selected
waitchange "$win" bills transactions "$body" || fail "the bill's transactions did not open"
# F1 archives at once: no question is answered here, and one left open
# would hold every press that follows.
xdotool key --window "$win" F1
waituntil archived 2 || fail "F1 archived nothing"
cmp -s "$first" "$firstcopy" || fail "the second archive changed the first"
second=$(archives | grep -vxF "$first")
[ "$(basename "$second")" = "myprofile Power Old Transactions 1st Jul 2026-2nd Jul 2026.trn" ] ||
  fail "the second archive is named $(basename "$second")"
clickat 50 189 # back to the bills
waitchange "$win" transactions billsagain "$body" || fail "the bills did not come back"

# The repayment guide from the option menu: 30.00 a month, and the least
# whole amount a month that clears the bill within a year.
amountresults=370x100+50+180
periodresults=370x100+50+435
guide() {
  optionmenu 281 # "Repayment Guide"
  waitchange "$win" menu "guide$1" "$body" || fail "the repayment guide did not open"
  grab "$win" "noamount$1" "$amountresults"
  grab "$win" "noperiod$1" "$periodresults"
  typeover 231 51 30
  clickat 281 51 # Go!
  waitchange "$win" "noamount$1" "amount$1" "$amountresults" || fail "the amount's Go! answered nothing"
  typeover 211 305 1 # choosing the period mode
  clickat 280 305 # its Go!
  waitchange "$win" "noperiod$1" "period$1" "$periodresults" || fail "the period's Go! answered nothing"
  clickat 229 563 # OK
  closed "the repayment guide"
}
guide ""

# Quit and start again: the same answers.
leave
startorganiser again
clickat 162 90
waitsame "$win" strip stripnow "$strip" || fail "the bills view did not open after the restart"
guide again
samepicture amount amountagain || fail "the amount's answers differ after a restart"
samepicture period periodagain || fail "the period's answers differ after a restart"
cmp -s "$first" "$firstcopy" || fail "the restart changed the first archive"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "the old transactions went into two archives, Load Transactions showed them, and the guide answered alike after a restart"
