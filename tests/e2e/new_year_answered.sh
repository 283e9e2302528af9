#!/usr/bin/env bash
# A general reminder answered at its early pop-up is not kept over the New
# Year. "Card for Ann" on 30 December, added on the 23rd, pops up at once
# (seven days ahead) and OK answers it; on the 31st its day has passed and
# the log shows it urgent; the New Year's setup purges it with the old year:
# the new year's log, written beside the profile as the new year's notices
# are answered, does not hold it. A bill's notice still waiting is kept with
# its bill: "Power", 80.00 pay-as-you-go due on the 30th, left unpaid, pops
# up overdue on the 31st and is left on screen; it comes again after the
# setup, once.
source "$(dirname "$0")/lib.sh"
startx

# Wednesday 23 December 2026: the general reminder, from the general view's
# add line, and the bill, from the bills view's New Bill editor.
startwithclock 2026-12-23T09:00:40 "the first start"
addgeneralreminder 30 "Card for Ann"
stepclock 60
answerpopup "the general reminder's early pop-up"
billsview
newpaygbill Power 80.00 169 470 # Wednesday the 30th
leave

# New Year's Eve: greeted (the bill waits urgent), its notice left on
# screen, then left running into the new year.
startwithclock 2026-12-31T09:00:40
greeting 134
waitpopup
stepclock $((15 * 3600))
pressok "New Year"
# The new year's two notices (this year's event packs, the support message
# of the 1st) pop up one after the other, then the bill's; the answered
# reminder does not.
for notice in 1 2 3; do
  answerpopupornext "the new year's notice $notice"
done
cardgone() { [ "$(saved rlg "Card for Ann")" -eq 0 ]; }
waituntil cardgone || fail "the new year's log still holds the answered general reminder"
expect 1 rlg "Power \$80.00" "the bill's notice kept over the New Year"
nomorepopups "the new year's notices answered"
echo "the general reminder answered before its day was not kept over the New Year, the bill's waiting notice was"
