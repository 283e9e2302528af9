#!/usr/bin/env bash
# A pop-up's Show and Paid pressed while the File menu is open over the main
# window: the menu closes and the press goes on. Show leads to the day's
# reminder from the general view; Paid opens the bill's payment holding its
# balance, which Accept pays whole, so the bill leaves the current bills.
source "$(dirname "$0")/lib.sh"
startx

body=460x480+0+110
top=460x150+0+110
list=400x250+30+210
# openfilemenu: the File menu over the view, which was kept as NAME first.
openfilemenu() {
  grab "$win" "$1" "$body"
  clickat 33 13
  waitchange "$win" "$1" menu "$body" || fail "the File menu did not open"
}

# Tuesday 28 July 2026, 9:00. The first start's welcome is left behind first.
export ORVANE_CLOCK=2026-07-28T09:00:00
startwelcomed

# Show: a reminder at 9:10 pops up at the next minute, while the general
# view shows under the File menu.
addreminder 9 10 "Dentist"
grab "$win" dailytop "$top"
clickat 58 91
waitchange "$win" dailytop generaltop "$top" || fail "the general view button changed nothing"
stepclock 60
waitpopup
openfilemenu general
xdotool mousemove --window "$popup" 358 93 click 1 # Show
waitsame "$win" dailytop shown "$top" || fail "Show with the File menu open did not lead to the day's reminder"
xdotool mousemove --window "$popup" 413 93 click 1 # OK
waituntil popupclosed || fail "OK did not close the reminder's pop-up"

# Paid: "Power", 120.00, due on Friday the 31st, whose notice pops up three
# days ahead, at the next minute.
billsview
grab "$win" emptylist "$list"
newpaygbill Power 120.00 285 470 # Friday the 31st
waitchange "$win" emptylist created "$list" || fail "the new bill is not listed"
clickat 23 91 # back to the day's view
waitchange "$win" bills dailyagain "$body" || fail "the day's view did not come back"
stepclock 60
waitpopup
openfilemenu beforepaid
xdotool mousemove --window "$popup" 303 93 click 1 # Paid
waitchange "$win" menu payment "$body" || fail "Paid with the File menu open changed nothing"
waituntil popupclosed || fail "Paid did not close the pop-up"
clickat 275 563 # Accept: the amount it holds is the whole balance
boxclosed "the payment's editor"
clickat 162 90 # the current bills
waitsame "$win" emptylist paid "$list" || fail "the payment Paid opened did not pay the whole balance"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "Show and Paid went on through the open File menu"
