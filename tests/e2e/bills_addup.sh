#!/usr/bin/env bash
# Three bills a user keeps, entered in the New Bill editor on 1 July 2026:
# "Visa", a card of 1,000.00 at 18 % compounded, 2 % of the balance due on
# the 25th, a fee of 5.00; "Car Loan", 1,200.00 at 22 % simple over a year,
# interest-free to 13 July, 100.00 a month from the 20th; "Power", 120.00
# pay-as-you-go, due on the 31st. The clock moves through their days: a
# payment dated today moves the card's balance at once, as its row says; the
# loan's interest-free period ends, its payment date is only due on the day
# and missed the day after; the card's statement is made on its period's
# last day, the loan's the day after its own; the pay-as-you-go bill falls
# into arrears. What the program keeps and says adds up: every statement's
# lines make its closing balance, each balance is its newest row's, and each
# notice stands in the log once.
source "$(dirname "$0")/lib.sh"
startx

body=460x480+0+110
list=400x250+30+210
# The rows of the bills list, in the order of their next payment dates.
row() { echo $((229 + 20 * ($1 - 1))); }
# A payment from a bill's pay icon, dated today.
pay() { # pay ROW AMOUNT
  grab "$win" beforepay "$body"
  clickat 440 "$(row "$1")"
  waitchange "$win" beforepay payeditor "$body" || fail "the pay icon of row $1 opened no editor"
  xdotool key ctrl+a
  xdotool type --delay 50 "$2"
  clickat 275 563 # Accept
  boxclosed "the payment's editor"
}

# What the saved profile holds, read as the user's rows: each bill's name,
# balance and arrears, then its rows newest first, each with its type, date,
# text, amount and running balance. Texts and amounts are written three
# digits a byte.
datafile() {
  local file
  file=$(find "$HOME/Documents" -name "myprofile.$1" | head -1)
  [ -n "$file" ] || fail "no myprofile.$1 was saved"
  echo "$file"
}
bills() {
  tr -d '\r' <"$(datafile d26)" | awk '
    function text(s,   out, i) { out = ""; for (i = 1; i <= length(s); i += 3) out = out sprintf("%c", substr(s, i, 3) + 0); return out }
    $0 == "CATEGORY=BILLS" { inbills = 1; state = "index"; next }
    !inbills { next }
    state == "index" { if ($0 == "END") { inbills = 0; next } line = 0; state = "bill"; next }
    state == "bill" {
      line++
      if (line == 12) name = text($0)
      if (line == 15) balance = text($0)
      if (line == 32) { arrears = text($0); printf "BILL\t%s\t%s\t%s\n", name, balance, arrears }
      # 11 flags, the name, 21 amounts, a numbers line and two snapshots of 16 lines.
      if (line == 11 + 1 + 21 + 1 + 32) state = "rows"
      next
    }
    state == "rows" {
      if ($0 == "END TRANSACTIONS") { state = "index"; next }
      getline details; getline amount; getline running; getline generated; getline numbers
      split(numbers, n, " ")
      printf "ROW\t%s\t%s\t%d/%d/%d\t%s\t%s\t%s\n", name, n[7], n[1], n[2] + 1, n[3], text(details), text(amount), text(running)
    }'
}
# A bill's balance as saved, and the running balance of its newest row of
# the user's own (types 0 to 5, 8, 9).
balance() { bills | awk -F'\t' -v name="$1" '$1 == "BILL" && $2 == name { print $3 }'; }
newestrunning() {
  bills | awk -F'\t' -v name="$1" '$1 == "ROW" && $2 == name && $3 != 6 && $3 != 7 { print $7; exit }'
}
arrears() { bills | awk -F'\t' -v name="$1" '$1 == "BILL" && $2 == name { print $4 }'; }
rows() { bills | awk -F'\t' -v name="$1" -v start="$2" '$1 == "ROW" && $2 == name && index($5, start) == 1' | wc -l; }
# Every statement of every bill as the user reads it: its lines, in cents,
# opening plus interest, charges and fees, less payments and credits, make
# its closing balance, and it opens where the one before closed. Prints the
# number of statements read.
statementsaddup() {
  bills | awk -F'\t' '
    function cents(s,   t) { t = substr(s, index(s, "$") + 1); sub(/ .*/, "", t); gsub(/[,.]/, "", t); return t + 0 }
    $1 != "ROW" || $3 != 7 { next }
    { rows[$2] = rows[$2] ? rows[$2] "\n" $5 : $5 }
    END {
      count = 0
      for (name in rows) {
        n = split(rows[name], lines, "\n")
        # Newest first: read from the bottom, statement by statement.
        closedbefore = ""
        for (k = n; k >= 1; k--) {
          if (index(lines[k], "#Statement for Period ") != 1) continue
          sum = 0; closing = ""
          for (j = k + 1; j <= n && index(lines[j], "#Statement for Period ") != 1; j++) {
            line = lines[j]; amount = cents(line)
            if (index(line, "#Opening Balance:#") == 1) { sum += amount; opening = amount }
            else if (index(line, "#Closing Balance:#") == 1) closing = amount
            else if (index(line, "#User Payments:#") == 1 || index(line, "#User Credits:#") == 1) sum -= amount
            else sum += amount
          }
          if (closing == "" || sum != closing) { print "FAIL " name " " lines[k] ": the lines make " sum ", the closing is " closing; exit 1 }
          if (closedbefore != "" && opening != closedbefore) { print "FAIL " name " " lines[k] ": opens at " opening " after closing at " closedbefore; exit 1 }
          closedbefore = closing
          count++
        }
      }
      print count
    }'
}
expectrows() { # expectrows COUNT BILL START WHAT
  local found
  found=$(rows "$2" "$3")
  [ "$found" -eq "$1" ] || fail "$4: $found where $1 was expected"
}
# logged COUNT TEXT WHAT: entries of the reminder log with that text, or
# with a text that starts so when TEXT ends in "..."; a random reminder of a
# bill, which may say the same as its notice, is none of them.
logged() {
  local file found pattern
  file=$(datafile rlg)
  pattern="^$(code "${2%...}")"
  [ "${2%...}" != "$2" ] || pattern="$pattern\$"
  found=$(tr -d '\r' <"$file" | awk -v pattern="$pattern" '
    text && $2 != 3011 { count++ }
    { text = $0 ~ pattern }
    END { print count + 0 }')
  [ "$found" -eq "$1" ] || fail "$3: $found where $1 was expected; the log holds: $(logtexts "$file")"
}
# The texts of the reminder log's entries, for a failure to show.
logtexts() {
  tr -d '\r' <"$1" | awk '
    /^[0-9]+$/ && length($0) % 3 == 0 && length($0) > 3 {
      out = ""; for (i = 1; i <= length($0); i += 3) out = out sprintf("%c", substr($0, i, 3) + 0)
      getline numbers; printf "[%s | %s] ", out, numbers
    }'
}
expectstatements() { # expectstatements COUNT WHAT
  local read
  read=$(statementsaddup) || fail "$2: ${read}"
  [ "$read" -eq "$1" ] || fail "$2: $read statements where $1 were expected"
}
expectbalance() { # expectbalance BILL AMOUNT WHAT
  local saved
  saved=$(balance "$1")
  [ "$saved" = "$2" ] || fail "$3: $1 keeps $saved where $2 was expected"
}

# Wednesday 1 July 2026. The first start's welcome is left behind first.
export ORVANE_CLOCK=2026-07-01T09:00:00
startwelcomed
billsview
grab "$win" emptylist "$list"

# A date of this month: the Select button at X Y, then the day at DX DY.
pickdate() { # pickdate X Y DX DY WHAT
  grab "$win" beforepick "$body"
  clickat "$1" "$2"
  waitchange "$win" beforepick calendar "$body" || fail "the calendar of $5 did not open"
  clickat "$3" "$4"
  waitchange "$win" calendar picked "$body" || fail "$5 was not picked"
}
accept() { # accept WHAT
  grab "$win" listbefore "$list"
  clickat 305 567 # OK
  boxclosed "the New Bill editor"
  waitchange "$win" listbefore listed "$list" || fail "$1 is not listed"
}

newbilleditor Visa 1000.00
grab "$win" typed "$body"
clickat 52 184 # Regular Payments: monthly, compounded, % of balance (2.00)
waitchange "$win" typed regular "$body" || fail "Regular Payments changed nothing"
typeover 90 306 "18.00"   # the rate
typeover 195 406 "5000"   # credit limit
typeover 330 471 "5.00"   # fees and charges
pickdate 257 426 348 410 "the card's payment date, Saturday the 25th"
accept "the card"

newbilleditor "Car Loan" 1200.00
grab "$win" typed "$body"
clickat 52 184
waitchange "$win" typed regular "$body" || fail "Regular Payments changed nothing"
grab "$win" compound "$body"
clickat 72 324 # Simple Rate: a fixed period and a fixed amount
waitchange "$win" compound simple "$body" || fail "Simple Rate changed nothing"
typeover 236 446 "1"      # years
typeover 108 511 "100.00" # the fixed repayment
grab "$win" beforefree "$body"
clickat 72 365 # an interest-free period
waitchange "$win" beforefree free "$body" || fail "the interest-free period was not ticked"
pickdate 293 366 48 350 "the interest-free period's end, Monday the 13th"
pickdate 257 426 48 410 "the loan's payment date, Monday the 20th"
accept "the loan"

newbilleditor Power 120.00
pickdate 160 150 288 470 "the due date, Friday the 31st"
accept "the pay-as-you-go bill"
leave
expectrows 1 Power "Due 31st Jul" "the pay-as-you-go bill's due entry"
expectbalance Visa 1000 "the new card"
expectbalance "Car Loan" 1200 "the new loan"
expectstatements 0 "statements before any period ended"

# Friday 10 July: 100.00 paid on the card today and 50.00 on the power bill.
# The list: Car Loan (the 20th), Visa (the 25th), Power (the 31st).
export ORVANE_CLOCK=2026-07-10T09:00:00
startorganiser "the payments"
greeting
billsview
pay 2 100
pay 3 50
leave
expectbalance Visa 900 "the card paid today"
[ "$(newestrunning Visa)" = "900" ] || fail "the card's payment row says $(newestrunning Visa)"
expectbalance Power 70 "the power bill paid today"
[ "$(newestrunning Power)" = "70" ] || fail "the power bill's payment row says $(newestrunning Power)"

# Tuesday 14 July: the loan's interest-free period ended yesterday: the
# interest of the 352 days left of its year of 365 is added, 254.5973, and
# the repayments are a twelfth of 1,454.5973.
export ORVANE_CLOCK=2026-07-14T09:00:00
startorganiser "the end of the interest-free period"
greeting
waitpopup # the day's notices are in the log
leave
expectrows 1 "Car Loan" "14th Jul End of Interest Free Period" "notices of the interest-free period's end"
expectrows 1 "Car Loan" 'Repayments are now: $121.22' "notices of the new repayments"
expectbalance "Car Loan" 1454.5973 "the loan with its interest"
logged 1 "Car Loan" "log entries of the interest-free period's end"

# Monday 20 July, the loan's payment date: due today, not missed.
export ORVANE_CLOCK=2026-07-20T09:00:00
startorganiser "the loan's payment date"
greeting
waitpopup
leave
expectrows 0 "Car Loan" "Payment Failure" "missed payments on the payment date itself"
logged 0 "Missed Payment: Car Loan..." "log entries of a missed payment on the payment date itself"
logged 1 "Car Loan \$..." "the loan's due notices"

# Tuesday 21 July: the day passed without the payment: missed, once. Paid
# late the same day; the list is now Visa, Power, Car Loan (20 August).
export ORVANE_CLOCK=2026-07-21T09:00:00
startorganiser "the day after the loan's payment date"
greeting 134 # the missed payment of the 20th waits, overdue
waitpopup
billsview
pay 3 121.22
leave
startorganiser "the day after, again"
leave
expectrows 1 "Car Loan" "Payment Failure" "missed payments the day after the payment date"
logged 1 "Missed Payment: Car Loan (\$121.22)" "log entries of the missed payment"
expectbalance "Car Loan" 1333.3773 "the loan paid late"
[ "$(arrears "Car Loan")" = "121.2164" ] || fail "the loan's arrears are $(arrears "Car Loan")"

# Saturday 1 August, the last day of the card's first period: its statement
# is made today, from 1,000.00 with the interest from the 25th, the payment
# and the fee; the balance is its closing balance.
export ORVANE_CLOCK=2026-08-01T09:00:00
startorganiser "the card's statement day"
greeting 134 # the power bill's due date has passed, urgent
leave
expectrows 1 Visa "#Statement for Period 1st Jul 2026-1st Aug 2026#" "the card's statements"
expectrows 1 Visa "#Opening Balance:# \$1,000.00" "the card's opening balance"
expectrows 1 Visa "#User Payments:# \$100.00" "the card's payments"
expectrows 1 Visa "#Fees & Charges:# \$5.00" "the card's fees"
expectstatements 1 "the card's statement"
closing=$(bills | awk -F'\t' '$1 == "ROW" && $2 == "Visa" && index($5, "#Closing Balance:# $") == 1 { print $5 }')
shown=$(printf '%.2f' "$(balance Visa)")
[ "$closing" = "#Closing Balance:# \$$shown Due by 25th Aug" ] || fail "the card keeps $(balance Visa), its statement says $closing"

# Monday 3 August: the loan's statement of 1 July to 1 August opens at
# 1,200.00 and shows the interest added in it; every statement adds up.
# 20.00 paid on the power bill, whose due date has passed: what is left is
# in arrears. The list: Power (31 July), Car Loan (20 August), Visa (25 August).
export ORVANE_CLOCK=2026-08-03T09:00:00
startorganiser "after the loan's statement"
greeting 134 # the power bill's due date has passed, urgent
billsview
pay 1 20
leave
expectbalance Power 50 "the power bill paid late"
[ "$(arrears Power)" = "50" ] || fail "the power bill's arrears are $(arrears Power)"
expectrows 1 "Car Loan" "#Opening Balance:# \$1,200.00" "the loan's opening balance"
expectrows 1 "Car Loan" "#Interest Charges:# \$254.60" "the loan's interest line"
expectrows 1 "Car Loan" "#User Payments:# \$121.22" "the loan's payments"
expectrows 1 "Car Loan" "#Closing Balance:# \$1,333.38 Due by 20th Aug" "the loan's closing balance"
expectstatements 2 "the statements of July"
expectbalance "Car Loan" 1333.3773 "the loan after its statement"
logged 1 "Missed Payment: Car Loan..." "log entries of the loan's missed payment after its statement"

echo "a card, a loan and a pay-as-you-go bill were entered, paid, missed and stated, and every figure added up"
