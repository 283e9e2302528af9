#!/usr/bin/env bash
# Bills read from the profile's file at the edge of what money holds
# (922,337,203,685,477.5807), and a statement's cent. "Edge", a card at 0 %,
# holds in its file a charge that brings its first statement to
# 900,000,000,000,000.00, then a payment of 100 and a flat charge of 30
# million million: it owes 830 million million, where adding the charge
# first was refused, and its next statement shows so. Its repayment guide,
# asked to clear it within a year, says it cannot work it out; "today"
# picked for the guide's start, with another year typed, starts it tomorrow.
# "Cent", a card of 100.00 at 0 %, holds a payment of 49.995 and a credit of
# 150.00: its first statement shows 50.00 and 150.00 and closes at -100.00.
source "$(dirname "$0")/lib.sh"
startx

body=460x480+0+110
# Monday 9 March 2026. The first start's welcome is left behind first.
export ORVANE_CLOCK=2026-03-09T09:00:00
startwelcomed
billsview
newcard Edge 500.00 0
newcard Cent 100.00 0
leave

# The entries, in each card's part of the file, as the program writes them.
# Edge: on 9 March a charge and the payment due (2 % of 500.00), so that its
# first statement closes at 900 million million; on 10 April the payment
# and the flat charge.
{
  billentry 0 Charges 30000000000000 2 10 3 2026
  billentry 1 Paid 100000000000000 0 10 3 2026
  billentry 2 Minimum 10 0 9 2 2026
  billentry 3 Up 899999999999510 1 9 2 2026
} >"$work/edge"
addbillentries Edge "$work/edge"
{
  billentry 0 Refund 150 3 9 2 2026
  billentry 1 Paid 49.995 0 9 2 2026
} >"$work/cent"
addbillentries Cent "$work/cent"

# Saturday 11 April: the first period's statements, and Edge owing what is
# left after the second period's payment and charge.
export ORVANE_CLOCK=2026-04-11T09:00:00
startorganiser "with the entries at the edge"
greeting
billsview
# Edge's guide from its option menu: its start, tomorrow, as it opens.
startline=145x24+150+56
periodresults=370x100+50+435
grab "$win" beforemenu "$body"
clickat 100 231 3 # Edge's row, right button: its option menu
waitchange "$win" beforemenu menu "$body" || fail "Edge's option menu did not open"
clickat 150 285 # Repayment Guide
waitchange "$win" menu guide "$body" || fail "the repayment guide did not open"
grab "$win" opening "$startline"

# 2028 typed as the start's year, then "today" picked: tomorrow, this year.
typeover 266 70 2028
xdotool key Return
waitchange "$win" opening typedyear "$startline" || fail "the typed year did not show"
grab "$win" beforeselect "$body"
clickat 311 70 # the start's Select
waitchange "$win" beforeselect calendar "$body" || fail "the start's calendar did not open"
clickat 155 58 # today
waitsame "$win" opening startagain "$startline" || fail "today did not start the guide tomorrow, this year"

# To pay Edge within a year: every amount that would repays more than money
# holds. A message says so over the guide; its OK brings the guide back,
# its results changed.
grab "$win" noperiod "$periodresults"
typeover 211 305 1 # choosing the period mode
grab "$win" beforego "$body"
clickat 280 305 # its Go!
waitchange "$win" beforego message "$body" || fail "the period's Go! showed nothing"
xdotool key Return # the message's OK
waitchange "$win" message guideagain "$body" || fail "the message did not close"
grab "$win" period "$periodresults"
samepicture noperiod period && fail "the period's results did not change"
clickat 229 563 # the guide's OK
boxclosed "the repayment guide"
leave

expect 1 d26 "#Closing Balance:# \$900,000,000,000,000.00 Due by 9th May" "Edge's first statement"
expect 1 d26 "#User Payments:# \$50.00" "Cent's payments"
expect 1 d26 "#User Credits:# \$150.00" "Cent's credits"
expect 1 d26 "#Closing Balance:# \$-100.00 Due by 9th May" "Cent's closing balance"

# Sunday 10 May: Edge's second statement, the sums of the edge's example.
export ORVANE_CLOCK=2026-05-10T09:00:00
startorganiser "after the second period"
greeting
leave
expect 1 d26 "#Statement for Period 10th Apr 2026-9th May 2026#" "Edge's second statement"
expect 1 d26 "#Opening Balance:# \$900,000,000,000,000.00" "Edge's opening"
expect 1 d26 "#User Charges:# \$30,000,000,000,000.00" "Edge's charges"
expect 1 d26 "#User Payments:# \$100,000,000,000,000.00" "Edge's payments"
expect 1 d26 "#Closing Balance:# \$830,000,000,000,000.00 Due by 9th Jun" "Edge's closing balance"
echo "a card at the edge of what money holds owed what it should, its guide said why it had no answer, and a statement's cent stayed where it was"
