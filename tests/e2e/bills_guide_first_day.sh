#!/usr/bin/env bash
# A new card's repayment guide counts what was entered on its first day.
# "Store", a card of 500.00, is guided for 50.00 a month; a charge of 120.00
# and a credit of 30.00 of its received day are then in its file, so that it
# owes 590.00 as "Same", a card made at 590.00, does. After a restart the two
# guides read alike, and unlike the guide from 500.00.
source "$(dirname "$0")/lib.sh"
startx

body=460x480+0+110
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
{
  billentry 0 CHRG: 120 1 9 2 2026
  billentry 1 Credit 30 3 9 2 2026
} >"$work/entries"
addbillentries Store "$work/entries"

startorganiser "with the first day's entries"
billsview
guide 231 first
guide 251 second
samepicture first second || fail "the card charged and credited on its first day is not guided as one made at 590.00"
samepicture first fromfivehundred && fail "the card's guide left out the entries of its first day"
leave
expect 1 d26 "CHRG:" "the first day's charge"
echo "the card with its first day's charge and credit was guided as a card made at what it owed"
