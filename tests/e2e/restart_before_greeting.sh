#!/usr/bin/env bash
# A new day's bills reach the disk with the day: a card of regular payments
# (500.00, first paid on Saturday 25 July), "Water" (40.00 due Thursday the
# 30th) and "Power" (80.00 due Friday the 31st), listed by due date, are
# saved on 1 July. On Sunday 26 July the day's replay finds the card's
# payment missed and moves its next payment date on a month, which puts the
# card last in the list. The greeting's OK, then a kill -9 a few seconds
# later, then a start the same day: the card's missed payment is on disk
# once with the rows behind it, the day is not handled again (no greeting,
# no second replay), and each notice pops up once and is logged once,
# naming its own bill.
source "$(dirname "$0")/lib.sh"
startx

export ORVANE_CLOCK=2026-07-01T09:00:00
startwelcomed
billsview
# The calendar opens on July 2026: Monday to Sunday at x 45 to 411, the
# week of the 20th at y 410 and of the 27th at 466.
newcard Card 500.00 22 350 410 # Saturday the 25th
newpaygbill Water 40.00 228 466 # Thursday the 30th
newpaygbill Power 80.00 289 466 # Friday the 31st
leave
expect 1 d26 Card "the saved bills"
expect 0 d26 "Missed Payment" "missed payments before the payment date"

# Sunday 26 July: the greeting, its OK, and the program killed a few seconds on.
export ORVANE_CLOCK=2026-07-26T09:00:00
startorganiser "the day after the card's payment date"
greeting 134 # the missed payment waits, overdue
waitpopup
sleep 4
kill -KILL "$pid"
waitexit "$pid" || fail "the killed program did not end"
waituntil popupgone || fail "the pop-up program outlived the killed organiser"
expect 1 d26 "Missed Payment" "missed-payment rows on disk after the greeting's OK"
expect 1 rlg "Missed Payment: Card" "log entries of the missed payment"

# The same day again: no greeting, and the three notices each once (a
# random reminder of the day may come with them).
startorganiser "the same day"
popupcomes() {
  local tick
  for tick in $(seq 20); do
    popupshown && return 0
    sleep 0.5
  done
  return 1
}
# OK on each: it closes, or the next waiting one takes its place at once.
answered=0
while popupcomes; do
  answered=$((answered + 1))
  [ "$answered" -le 4 ] || fail "more pop-ups than the day's three notices and a random reminder"
  answerpopupornext "pop-up $answered"
done
[ "$answered" -ge 3 ] || fail "$answered pop-ups where the day's three notices were due"
nomorepopups "the day's notices answered once each"
leave
# notices TEXT: the log's entries of bills' notices (kind 11) with the text
# (a random reminder of a bill may say the same).
notices() {
  awk -v text="$(code "$1")" '{ sub(/\r$/, "") } previous == text && $2 == 11 { count++ } { previous = $0 }
    END { print count + 0 }' "$(find "$HOME/Documents" -name myprofile.rlg | head -1)"
}
expect 1 d26 "Missed Payment" "missed-payment rows after the restart"
[ "$(notices "Missed Payment: Card (\$10.00)")" -eq 1 ] || fail "log entries of the missed payment after the restart"
[ "$(notices "Power \$80.00")" -eq 1 ] || fail "Power's notices: $(notices "Power \$80.00")"
[ "$(notices "Water \$40.00")" -eq 1 ] || fail "Water's notices: $(notices "Water \$40.00")"
[ "$(notices "Card \$10.00")" -eq 0 ] || fail "notices of the card's missed payment date"

echo "the card's missed payment, the day and the notices were on disk together; each notice popped up once"
