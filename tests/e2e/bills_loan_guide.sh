#!/usr/bin/env bash
# A loan and a phone bill as a user keeps them, read from the screen.
# "Car Loan", 6,000.00 at 12 % simple over a year with no credit limit, and
# "Phone", 6,000.00 pay-as-you-go, are entered in the New Bill editor. Above
# the loan's transactions its balance reads as the phone's does, with no
# available balance under a limit it does not have. The loan's repayment
# guide for 1.00 a month never ends, but its fees, which no statement adds,
# read as they do for 6,000.00 that clears it. The phone's archive opened
# from the loan's Load Transactions names the phone, as it does opened from
# the phone's own. "Laptop", 25.57 a week on a card, is paid 25.00 before
# its first payment date: what the missed payment's notice says is owed is
# the 0.57 its row says.
source "$(dirname "$0")/lib.sh"
startx

body=460x480+0+110
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
# pickdate SELECTX SELECTY DAYX DAYY [MONTHX MONTHY]: a date of the editor
# from the calendar, of this month or of the month whose button is given.
pickdate() {
  grab "$win" beforepick "$body"
  clickat "$1" "$2"
  waitchange "$win" beforepick calendar "$body" || fail "the calendar did not open"
  if [ $# -gt 4 ]; then
    clickat "$5" "$6"
    waitchange "$win" calendar month "$body" || fail "the month did not show"
  else
    cp "$work/calendar.ppm" "$work/month.ppm"
  fi
  clickat "$3" "$4"
  waitchange "$win" month picked "$body" || fail "the day was not picked"
}
accept() {
  clickat 305 567 # OK
  boxclosed "the New Bill editor"
}

# Monday 9 March 2026. The first start's welcome is left behind first.
export ORVANE_CLOCK=2026-03-09T09:00:00
startwelcomed
billsview

# The loan: regular payments at a simple rate over one year, no credit
# limit, the first payment on Thursday 9 April.
newbilleditor "Car Loan" 6000.00
clickat 52 184  # Regular Payments
typeover 100 306 12.00
clickat 72 324  # Simple Rate
typeover 236 446 1.00
pickdate 257 426 228 298 257 124 # its Select, the 9th of April
accept
# The phone, due on Thursday 30 April.
newbilleditor Phone 6000.00
pickdate 160 150 228 470 257 124 # its Select, the 30th of April
accept
loanrow=231 phonerow=251 # sorted by their dates

# Above each bill's transactions, its balance: the second line from its start.
balanceline=150x16+30+220
summary() { # summary ROW NAME
  grab "$win" "before$2" "$body"
  clickat 100 "$1"
  waitchange "$win" "before$2" "transactions$2" "$body" || fail "the transactions of $2 did not open"
  grab "$win" "balance$2" "$balanceline"
  clickat 50 189 # Back
  waitchange "$win" "transactions$2" "back$2" "$body" || fail "Back did not leave the transactions of $2"
}
summary "$phonerow" phone
summary "$loanrow" loan
samepicture balancephone balanceloan || fail "the loan's balance does not read as the phone's"

# The loan's repayment guide for 1.00 and for 6,000.00 a month.
optionmenu() { # optionmenu ROW ITEM: the item of the bill's option menu, counted from Delete
  grab "$win" beforemenu "$body"
  clickat 100 "$1" 3
  waitchange "$win" beforemenu menu "$body" || fail "the bill's option menu did not open"
  clickat 150 $(($1 + 18 * $2))
}
optionmenu "$loanrow" 3 # Repayment Guide
waitchange "$win" menu guide "$body" || fail "the repayment guide did not open"
results=370x100+50+180
fees=150x16+270+263
go() {
  grab "$win" "before$1" "$results"
  typeover 231 51 "$1"
  clickat 281 51 # Go!
  waitchange "$win" "before$1" "after$1" "$results" || fail "Go! answered nothing for $1"
  grab "$win" "fees$1" "$fees"
}
go 1
go 6000
samepicture fees1 fees6000 || fail "the fees of a guide that never ends do not read as the fees of one that does"
clickat 229 563 # OK
boxclosed "the repayment guide"

# The phone's archive, as its archive writes it, in the profile folder.
{
  printf '%s\r\n1st Jan 2026\r\n28th Feb 2026\r\n' "$(code myprofile.pro)"
  printf '%s\r\n%s\r\n%s\r\nFALSE\r\n2 1 2026 -1 -1 -1 0\r\n' "$(code Paid)" "$(code 40)" "$(code 5960)"
} >"$profiles/myprofile Phone Old Transactions 1st Jan 2026-28th Feb 2026.trn"
viewerbill=300x20+20+60
loadtransactions() { # loadtransactions ROW NAME
  optionmenu "$1" 4 # Load Transactions
  selector=$(waitwindow "Select File") || fail "Load Transactions opened no window"
  waitdrawn "$selector" || fail "the file selector was never drawn"
  xdotool mousemove --window "$selector" 240 67 click --repeat 2 --delay 80 1
  selectorgone() { ! xdotool search --onlyvisible --name "^Select File\$" >/dev/null 2>&1; }
  waituntil selectorgone || fail "the double click did not take the archive"
  waitchange "$win" menu "viewer$2" "$body" || fail "the Purged Transactions History box did not open"
  grab "$win" "bill$2" "$viewerbill"
  clickat 229 448 # its OK
  boxclosed "the viewer"
}
loadtransactions "$phonerow" phone
loadtransactions "$loanrow" loan
samepicture billphone billloan || fail "the phone's archive names another bill when opened from the loan"

# The laptop: weekly on a card, 25.57 a payment, the first on Friday 13 March.
newbilleditor Laptop 500.00
clickat 52 184  # Regular Payments
clickat 62 204  # Weekly
typeover 195 406 2000
clickat 72 511  # Fixed Amount
typeover 108 511 25.57
pickdate 257 426 288 350 # its Select, the 13th
accept
# First in the list now; 25.00 paid from its pay icon.
grab "$win" beforepay "$body"
clickat 440 231
waitchange "$win" beforepay payeditor "$body" || fail "the pay icon opened no editor"
xdotool key ctrl+a
xdotool type --delay 50 "25"
clickat 275 563 # Accept
boxclosed "the payment's editor"
leave

# Saturday 14 March: the 13th has passed 0.57 short.
export ORVANE_CLOCK=2026-03-14T09:00:00
startorganiser "after the payment date"
pressok "New Day" 134 # beside "Show": the missed payment waits, overdue
waitpopup # the missed payment, overdue, first
leave
expect 1 d26 "Missed Payment" "missed-payment rows"
# The row's amount, the line after its text.
shortfall=$(grep -A1 -x "$(code 'Missed Payment')"$'\r' "$(find "$HOME/Documents" -name myprofile.d26 | head -1)" |
  tail -1 | tr -d '\r')
[ "$shortfall" = "$(code 0.57)" ] || fail "the missed payment's row is not the 0.57 short"
expect 1 rlg "Missed Payment: Laptop (\$0.57)" "the notice of what is owed"
echo "the loan read its balance and its guide's fees as they are, the phone's archive named the phone, and the partly paid laptop's notice said what was owed"
