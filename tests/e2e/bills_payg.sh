#!/usr/bin/env bash
# Pay-as-you-go bills as a user keeps them: "Power", 120.00, due on the 31st,
# is entered in the New Bill editor and listed; a quick payment of 50 from
# its pay icon, deleted again after its question, brings back the row as it
# was; paying 120 moves it to the paid bills, whose list has no pay icons: a
# press there opens nothing. With two new bills, "Gas" and "Water", the sort
# menu orders the list by name, balance and due date; Info shows the
# details; quit and start again: the list is as it was; days before "Water"
# falls due its notice pops up.
source "$(dirname "$0")/lib.sh"
startx

body=460x480+0+110
list=400x250+30+210

# Wednesday 1 July 2026: both bills' due dates are more than the bills'
# warning time away. The first start's welcome is left behind first.
export ORVANE_CLOCK=2026-07-01T09:00:00
startwelcomed

grab "$win" daily "$body"
clickat 162 90 # the bills view
waitchange "$win" daily nobills "$body" || fail "the bills view did not open"
grab "$win" emptylist "$list"
grab "$win" strip "$billstrip"

grab "$win" listbefore "$list"
newpaygbill Power 120.00 285 470 # Friday the 31st
waitchange "$win" listbefore created "$list" || fail "the new bill is not listed"

# A quick payment of 50 from the row's pay icon.
clickat 440 229
grab "$win" nopayment "$list"
grab "$win" beforepay "$body"
waitchange "$win" beforepay payeditor "$body" || fail "the pay icon opened no editor"
xdotool key ctrl+a
xdotool type --delay 50 "50"
clickat 275 563 # Accept
boxclosed "the payment's editor"
waitchange "$win" created paid50 "$list" || fail "the payment did not change the bill's row"

# The bill's transactions; the payment's delete icon asks, and Yes deletes it.
# The payment stands below the due entry of the same day, made before it.
grab "$win" bills "$body"
clickat 100 229
waitchange "$win" bills transactions "$body" || fail "the bill's transactions did not open"
prompt=400x40+30+150
grab "$win" noprompt "$prompt"
clickat 440 304
waitchange "$win" noprompt question "$prompt" || fail "the delete icon asked nothing"
clickat 265 203 # Yes
waitsame "$win" noprompt answered "$prompt" || fail "the question did not close"
waitchange "$win" transactions deleted "$body" || fail "the payment was not deleted"
# Info: the bill's details over the list, closed by their OK.
details=400x200+30+300
grab "$win" beforeinfo "$details"
clickat 400 189 # "Info"
waitchange "$win" beforeinfo info "$details" || fail "Info showed nothing"
clickat 225 563 # OK
boxclosed "the details"
waitsame "$win" beforeinfo afterinfo "$details" || fail "the details did not close"
clickat 50 189 # back to the bills
waitsame "$win" created restored "$list" || fail "deleting the payment did not bring back 120.00"

# Paying all of it moves the bill to the paid bills.
grab "$win" beforepay "$body"
clickat 440 229
waitchange "$win" beforepay payeditor2 "$body" || fail "the pay icon opened no editor"
xdotool key ctrl+a
xdotool type --delay 50 "120"
clickat 275 563
boxclosed "the payment's editor"
waitsame "$win" emptylist nocurrent "$list" || fail "the paid bill stayed among the current bills"
clickat 50 189 # "Paid"
waitchange "$win" nocurrent paidlist "$list" || fail "the paid bill is not among the paid bills"

# A press where the current bills have their pay icons opens nothing here.
grab "$win" beforepress "$body"
clickat 440 229
clickat 115 189 # "Current": drawn once the press before it is done
waitchange "$win" paidlist nocurrentagain "$list" || fail "the current bills did not come back"
clickat 50 189 # "Paid" again: the same as before the press
waitsame "$win" beforepress afterpress "$body" || fail "a press in the paid bills' column opened something"
clickat 115 189 # "Current"
waitsame "$win" nocurrentagain currentagain "$list" || fail "the current bills did not come back"

# Two more bills, "Gas", 50.00, due on Monday the 20th, and "Water", 80.00,
# due on Friday the 31st; then the sorts.
newpaygbill Gas 50.00 45 410 # Monday the 20th
waitchange "$win" nocurrentagain onebill "$list" || fail "the second bill is not listed"
newpaygbill Water 80.00 285 470 # Friday the 31st
waitchange "$win" onebill twobills "$list" || fail "the third bill is not listed"
sortby() {
  grab "$win" beforesort "$body"
  clickat 335 189 # "Sort"
  waitchange "$win" beforesort sortmenu "$body" || fail "the sort menu did not open"
  clickat 300 "$1" # the menu drops from the button, over the list
  boxclosed "the sort menu"
}
sortby 327 # "Balance >": Water (80.00), Gas (50.00)
waitchange "$win" twobills bybalance "$list" || fail "sorting by balance changed nothing"
sortby 345 # "Details <": Gas, Water
waitchange "$win" bybalance byname "$list" || fail "sorting by name changed nothing"
sortby 273 # "Due Date <": Gas (20th), Water (31st)
waitsame "$win" byname bydue "$list" || fail "sorting by due date did not put Gas first"

# Quit and start again: the same bills in the same order.
leave
data=$(find "$HOME/Documents" -name 'myprofile.d26' | head -1)
[ -n "$data" ] || fail "no profile data file was saved"
grep -q "$(code Power)" "$data" || fail "the saved data holds no Power"
grep -q "$(code 'Due 31st Jul')" "$data" || fail "the saved data holds no due entry"
startorganiser again
clickat 162 90
waitsame "$win" bydue restarted "$list" || fail "the bills came back otherwise after a restart"


# Tuesday 28 July, three days before Water falls due: once the day's greeting
# is answered, its notice pops up by itself.
leave
export ORVANE_CLOCK=2026-07-28T09:00:00
startorganiser "the day of the notice"
pressok "New Day" 134 # OK, beside "Show" for the urgent notice
waitpopup

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "pay-as-you-go bills were made, paid, deleted, sorted and kept, and a notice popped up"
