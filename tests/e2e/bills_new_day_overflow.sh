#!/usr/bin/env bash
# A card whose new day would take it past what money holds
# (922,337,203,685,477.5807): "Edge", 500.00 at 30 % a year, received on
# Wednesday 1 January 2025 and first paid on the 2nd, brought to
# 900,000,000,000,000.00 that day by a charge in its file. Its replay fits
# up to 31 January; at midnight on 1 February it would not: the bill stays
# as it was, and a message and one line of the error log say so; the next
# day says nothing more. That day a payment and a delete of the frozen card
# are refused as well, and take no undo point: Undo still takes back the
# new bill made before them.
source "$(dirname "$0")/lib.sh"
startx

body=460x480+0+110
list=400x250+30+210
# The card's name and balance in its row (its due date shows today's in
# another colour).
cardrow=290x30+30+210
# Where the message box stands, above any list.
message=400x60+30+150

edgecard

# Friday 31 January, two minutes before midnight: the replay fits; the
# notice of the payment due on 2 February pops up.
export ORVANE_CLOCK=2025-01-31T23:58:00
startorganiser "the last day that fits"
greeting
answerpopup "the notice of the payment due"
billsview
grab "$win" fits "$list"
grab "$win" fitsrow "$cardrow"
[ "$(edgetold)" -eq 0 ] || fail "the error log told of the card before its replay failed"

# Midnight: the day's greeting, then the message, over the general view the
# new day opens; Enter is its OK.
stepclock 120
greeting
waitsteady "$win" "$message"
grab "$win" told "$message"
[ "$(edgetold)" -eq 1 ] || fail "the error log holds $(edgetold) lines of the card where 1 was expected"
xdotool key --window "$win" Return
waitchange "$win" told cleared "$message" || fail "the new day told nothing"
billsview
waitsame "$win" fitsrow kept "$cardrow" || fail "the card did not stay as it was"

# The next midnight: nothing more is told.
stepclock 86400
greeting
waitsteady "$win" "$message"
grab "$win" quiet "$message"
samepicture cleared quiet || fail "the next day told of the card again"
[ "$(edgetold)" -eq 1 ] || fail "the error log told of the card again"
billsview
waitsame "$win" fitsrow stillkept "$cardrow" || fail "the card did not stay as it was the next day"
grab "$win" frozen "$list"

# A new bill, then a payment and a delete the frozen card refuses: Undo
# takes back the new bill.
newbilleditor Power 120.00
clickat 300 568 # OK
boxclosed "the New Bill editor"
waitchange "$win" frozen withpower "$list" || fail "the new bill is not listed"

# 100.00 paid from Edge's pay icon: refused over the editor, whose Esc
# leaves it.
grab "$win" beforepay "$body"
clickat 440 229
waitchange "$win" beforepay payeditor "$body" || fail "the pay icon opened no editor"
xdotool key ctrl+a
xdotool type --delay 50 "100"
# The editor's kinds, below its amount field (which shows its typing).
kinds=300x300+80+140
grab "$win" typed "$kinds"
clickat 275 563 # Accept
waitchange "$win" typed refusedpay "$kinds" || fail "the payment was not refused"
xdotool key --window "$win" Return # the message's OK: the editor as it was
waitsame "$win" typed editoragain "$kinds" || fail "the message's OK did not bring the editor back"
xdotool key --window "$win" Escape
boxclosed "the payment's editor"
waitsame "$win" withpower notpaid "$list" || fail "the refused payment changed the list"

# Edge's entries: the payment of 2 January, deleted after its question, is
# refused too.
grab "$win" bills "$body"
clickat 100 229
waitchange "$win" bills transactions "$body" || fail "Edge's entries did not open"
entries=400x60+30+270
grab "$win" entriesbefore "$entries"
prompt=400x40+30+150
grab "$win" noprompt "$prompt"
clickat 440 284 # the payment's delete icon
waitchange "$win" noprompt question "$prompt" || fail "the delete icon asked nothing"
clickat 265 203 # Yes
waitchange "$win" question refuseddelete "$prompt" || fail "the question did not close"
xdotool key --window "$win" Return # the message's OK
waitsame "$win" noprompt answered "$prompt" || fail "the message did not close"
waitsame "$win" entriesbefore entriesafter "$entries" || fail "the refused delete changed Edge's entries"
clickat 50 189 # Back
waitsame "$win" withpower backtobills "$list" || fail "the bills did not come back as they were"

# Undo from the Edit menu takes back the new bill: the refusals left it the
# last change.
grab "$win" beforeedit
clickat 88 13
waitchange "$win" beforeedit editmenu || fail "the Edit menu did not open"
clickat 150 61 # "Undo add new bill"
waitsame "$win" frozen undone "$list" || fail "Undo did not take back the new bill"
leave
echo "a card past what money holds on a new day was told once, stayed as it was, and its refused entries took no undo point"
