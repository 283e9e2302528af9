#!/usr/bin/env bash
# An edit is never ended or redirected by what comes by itself. Just before
# midnight a new bill, "Laptop", is half entered in the New Bill editor and
# its first payment date is being picked on the calendar when the new day
# comes: its greeting, then the notice of "Phone", entered before, pop up.
# The calendar stays; the day picked there brings the editor back as it
# was, with that date, and its OK makes the bill.
source "$(dirname "$0")/lib.sh"
startx

body=460x480+0+110
list=400x250+30+210
newbill() { # newbill NAME AMOUNT
  grab "$win" beforenew "$body"
  clickat 400 189 # "New"
  waitchange "$win" beforenew editor "$body" || fail "the New Bill editor did not open"
  typeover 100 68 "$1"
  typeover 230 108 "$2"
}

# Thursday 3 September 2026, three minutes before midnight. The first
# start's welcome is left behind first.
export ORVANE_CLOCK=2026-09-03T23:57:00
startwelcomed
billsview

# The phone, due on Thursday 10 September: its notice comes within the week before.
newbill Phone 80.00
grab "$win" typed "$body"
clickat 160 150 # the due date's Select
waitchange "$win" typed calendar "$body" || fail "the due date's calendar did not open"
clickat 228 298 # Thursday the 10th
waitchange "$win" calendar picked "$body" || fail "the due day was not picked"
clickat 305 567 # OK
boxclosed "the New Bill editor"
grab "$win" phoneonly "$list"

# The laptop, a card: its first payment date is being picked at midnight.
newbill Laptop 500.00
clickat 52 184         # Regular Payments
typeover 195 406 2000  # credit limit
options=380x200+40+170 # the editor's choices, from Regular Payments to the interest rate
grab "$win" chosen "$options"
grab "$win" filled "$body"
clickat 257 426 # the first payment date's Select
waitchange "$win" filled calendar "$body" || fail "the payment date's calendar did not open"
stepclock 300 # 00:02 on Friday 4 September
pressok "New Day"
answerpopup "the phone's notice"

# The calendar is still there: Friday the 4th brings the editor back.
clickat 288 220
waitsame "$win" chosen back "$options" || fail "the New Bill editor did not come back as it was"
clickat 305 567 # OK
waitchange "$win" back made "$options" || fail "the New Bill editor did not close"
waitchange "$win" phoneonly both "$list" || fail "the laptop is not listed"
leave
[ "$(saved d26 Laptop)" -eq 1 ] || fail "the laptop was not saved"
echo "the new day and the phone's notice came while the laptop's payment date was picked, and the editor came back with it"
