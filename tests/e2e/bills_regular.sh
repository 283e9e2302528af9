#!/usr/bin/env bash
# A credit card as a user keeps it: "Card", 500.00 at 22 % a year compound,
# monthly, the minimum 5 % of the balance, a fee of 5.00, its payment date
# the 25th, is entered in the New Bill editor. On the 25th its payment is
# due, not missed. The day after, with nothing paid, its missed payment pops
# up once; its Paid leads to a payment of 50.00, and the program is killed
# right after: one row, one log entry and the payment are on disk, and a
# restart the same day adds none and shows nothing. After the period's end
# the statement with its interest, the payment and the fee, made
# once however often the program starts that day. Weeks away over the next
# payment dates: one start catches up the statement and the missed payment,
# once.
source "$(dirname "$0")/lib.sh"
startx

body=460x480+0+110
list=400x250+30+210

# Wednesday 1 July 2026. The first start's welcome is left behind first.
export ORVANE_CLOCK=2026-07-01T09:00:00
startwelcomed
billsview
grab "$win" emptylist "$list"

grab "$win" beforenew "$body"
clickat 400 189 # "New"
waitchange "$win" beforenew editor "$body" || fail "the New Bill editor did not open"
typeover 100 68 "Card"
typeover 230 108 "500.00"
grab "$win" typed "$body"
clickat 52 184 # Regular Payments: monthly, compound, % of balance
waitchange "$win" typed regular "$body" || fail "Regular Payments changed nothing"
typeover 195 406 "2000"  # credit limit
typeover 330 471 "5.00"  # fees and charges
typeover 108 491 "5.00"  # % of balance
grab "$win" filled "$body"
clickat 257 426 # the payment date's "Select"
waitchange "$win" filled calendar "$body" || fail "the payment date's calendar did not open"
clickat 350 410 # Saturday the 25th
waitchange "$win" calendar picked "$body" || fail "the payment day was not picked"
clickat 305 567 # OK
boxclosed "the New Bill editor"
waitchange "$win" emptylist created "$list" || fail "the new bill is not listed"
leave
expect 1 d26 Card "the saved bills"
expect 0 d26 "Missed Payment" "missed payments before the payment date"

# Saturday 25 July, the payment date: the payment is due today, not missed.
export ORVANE_CLOCK=2026-07-25T09:00:00
startorganiser "the payment date"
greeting
answerpopup "the payment due today"
leave
expect 0 d26 "Missed Payment" "missed-payment rows on the payment date itself"
expect 0 rlg "Missed Payment: Card" "log entries of a missed payment on the payment date itself"

# Sunday 26 July: the payment date has passed with nothing paid. Its missed
# payment pops up; Paid leads to the payment's editor, and 50.00 is paid
# there. Killed right after: the answer, the rows behind the notice and the
# payment were written with the answer and the payment.
export ORVANE_CLOCK=2026-07-26T09:00:00
startorganiser "the day after the payment date"
greeting 134 # the missed payment of the 25th waits, overdue
waitpopup
grab "$win" beforepaid "$body"
xdotool mousemove --window "$popup" 303 93 click 1 # Paid
waituntil popupclosed || fail "Paid did not close the missed payment's pop-up"
waitchange "$win" beforepaid paideditor "$body" || fail "Paid opened no editor"
xdotool key ctrl+a
xdotool type --delay 50 "50"
grab "$win" typedpayment "$body"
clickat 275 563 # Accept
waitchange "$win" typedpayment accepted "$body" || fail "the payment's editor did not close"
paymentwritten() { [ "$(saved d26 "R/N:")" -eq 1 ]; }
waituntil paymentwritten || fail "the payment Paid led to was not written"
kill -KILL "$pid"
waitexit "$pid" || fail "the killed program did not end"
waituntil popupgone || fail "the pop-up program outlived the killed organiser"
expect 1 d26 "Missed Payment" "missed-payment rows the day after the payment date"
expect 1 rlg "Missed Payment: Card (\$25.00)" "log entries of the missed payment"

# The same day again: nothing new in the list, in the log or on the screen.
startorganiser "the same day"
nomorepopups "the missed payment answered, then the program killed"
leave
expect 1 d26 "Missed Payment" "missed-payment rows after a restart the same day"
expect 1 rlg "Missed Payment: Card" "log entries after a restart the same day"
expect 1 d26 "R/N:" "the payment"

# Monday 3 August: the period from 1 July to 1 August has its statement:
# the interest from the payment date, the payment, the fee, and the payment
# due from then on. Started twice that day, it is there once.
export ORVANE_CLOCK=2026-08-03T09:00:00
startorganiser "after the period's end"
greeting
leave
startorganiser "after the period's end, again"
leave
expect 1 d26 "#Statement for Period 1st Jul 2026-1st Aug 2026#" "statements of July"
expect 1 d26 "#Interest from 25th Jul to 1st Aug:# \$" "interest lines"
expect 1 d26 "#User Payments:# \$50.00" "payment lines"
expect 1 d26 "#Fees & Charges:# \$5.00" "fee lines"
expect 1 d26 "#Closing Balance:# \$" "closing balances"
expect 1 d26 "Missed Payment" "missed-payment rows after the statement"
expect 1 rlg "Missed Payment: Card" "log entries days after the missed payment"

# Away until Wednesday 30 September: the 25th of August is met by the
# payment made since the last payment date, the 25th of September is not.
# One start catches up both statements and the missed payment, once.
export ORVANE_CLOCK=2026-09-30T09:00:00
startorganiser "weeks later"
greeting 134 # the missed payment of the 25th waits, overdue
answerpopup "the overdue missed payment"
leave
startorganiser "weeks later, again"
leave
expect 2 d26 "#Statement for Period " "statements after weeks away"
expect 2 d26 "Missed Payment" "missed-payment rows after weeks away"
expect 2 rlg "Missed Payment: Card" "log entries after weeks away"

echo "a card missed its payment once, was paid, had its statement made once and was caught up once after weeks away"
