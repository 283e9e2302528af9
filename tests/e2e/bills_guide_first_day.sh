#!/usr/bin/env bash
# A new card's repayment guide counts what was entered on its first day.
# "Store", a card of 500.00, is guided for 50.00 a month; a charge of 120.00
# and a credit of 30.00 of its received day are then in its file, so that it
# owes 590.00 as "Same", a card made at 590.00, does. After a restart the two
# guides read alike, and unlike the guide from 500.00.
source "$(dirname "$0")/lib.sh"
startx

body=460x480+0+110
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
# newcard NAME AMOUNT: a card of regular payments at 22 %, its credit limit
# 2,000.00, first paid on Thursday 9 April.
newcard() {
  newbilleditor "$1" "$2"
  clickat 52 184 # Regular Payments
  typeover 195 406 2000
  grab "$win" beforepick "$body"
  clickat 257 426 # the first payment's Select
  waitchange "$win" beforepick calendar "$body" || fail "the calendar did not open"
  clickat 257 124 # the next month
  waitchange "$win" calendar month "$body" || fail "April did not show"
  clickat 228 298 # the 9th
  waitchange "$win" month picked "$body" || fail "the day was not picked"
  clickat 305 567 # OK
  boxclosed "the New Bill editor"
}
optionmenu() { # optionmenu ROW ITEM: the item of the bill's option menu, counted from Delete
  grab "$win" beforemenu "$body"
  clickat 100 "$1" 3
  waitchange "$win" beforemenu menu "$body" || fail "the bill's option menu did not open"
  clickat 150 $(($1 + 18 * $2))
}
results=370x100+50+180
# guide ROW NAME: the guide of the bill in that row for 50.00 a month; its
# results kept as NAME.
guide() {
  optionmenu "$1" 3 # Repayment Guide
  waitchange "$win" menu "guide$2" "$body" || fail "the repayment guide did not open"
  grab "$win" "before$2" "$results"
  typeover 231 51 50
  clickat 281 51 # Go!
  waitchange "$win" "before$2" "$2" "$results" || fail "Go! answered nothing for $2"
  clickat 229 563 # OK
  boxclosed "the repayment guide"
}

# Monday 9 March 2026. The first start's welcome is left behind first.
export ORVANE_CLOCK=2026-03-09T09:00:00
startwelcomed
billsview
newcard Store 500.00
guide 231 fromfivehundred
newcard Same 590.00
leave

# The charge and the credit of 9 March, in Store's part of the file, as the
# program writes its entries.
data="$profiles/myprofile.d26"
[ -f "$data" ] || fail "no profile data file was saved"
entries=$work/entries
{
  printf '0\r\n%s\r\n%s\r\n%s\r\nFALSE\r\n9 2 2026 -1 -1 -1 1\r\n' "$(code CHRG:)" "$(code 120)" "$(code -1)"
  printf '1\r\n%s\r\n%s\r\n%s\r\nFALSE\r\n9 2 2026 -1 -1 -1 3\r\n' "$(code Credit)" "$(code 30)" "$(code -1)"
} >"$entries"
awk -v entries="$entries" -v name="$(code Store)"$'\r' '
  $0 == name { store = 1 }
  store && /^END TRANSACTIONS/ {
    while ((getline extra < entries) > 0) print extra
    store = 0
    placed = 1
  }
  { print }
  END { if (!placed) exit 1 }' "$data" >"$data.new" || fail "Store's part of the file was not found"
mv "$data.new" "$data"

startorganiser "with the first day's entries"
billsview
guide 231 first
guide 251 second
samepicture first second || fail "the card charged and credited on its first day is not guided as one made at 590.00"
samepicture first fromfivehundred && fail "the card's guide left out the entries of its first day"
leave
expect 1 d26 "CHRG:" "the first day's charge"
echo "the card with its first day's charge and credit was guided as a card made at what it owed"
