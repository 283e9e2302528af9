#!/usr/bin/env bash
# A message the program raises by itself while the profile is locked waits
# for the unlock. The card "Edge" of bills_new_day_overflow (900,000,000,000,000
# at 30 %, whose replay fits up to 31 January 2025 and no further) is locked
# by the padlock (no password) at 23:58 on 31 January. At midnight its "stays
# as it was" waits: nothing stands under the locked band, and File (its menu
# opens and Esc closes it) and Minimise (the window iconified, then brought
# back by the taskbar's click) answer. The padlock opens the profile: the
# day's greeting comes, then the message, which Enter answers. Locked again,
# the next midnight says nothing, and the exit button still answers.
source "$(dirname "$0")/lib.sh"
startx

body=460x480+0+110
# Where the message box stands, above any list.
message=400x60+30+150
height() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$HEIGHT" = "$1" ]
}
taller() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$HEIGHT" -gt 110 ]
}

edgecard

# A desktop's window manager, which iconifies a minimised window.
startwindowmanager --config-file /dev/null
wmstate() { xprop -id "$win" WM_STATE 2>/dev/null | grep -q "window state: $1"; }

# Friday 31 January, two minutes before midnight: the replay fits; the
# notice of the payment due on 2 February pops up. Then the padlock.
export ORVANE_CLOCK=2025-01-31T23:58:00
startorganiser "the last day that fits"
greeting
answerpopup "the notice of the payment due"
waituntil wmstate Normal || fail "the window manager did not take the window"
clickat 437 50 # the padlock
waituntil height 110 || fail "the padlock did not lock the profile"

# Midnight: the replay does not fit, and says so in the error log; nothing
# stands under the locked band.
stepclock 120
toldonce() { [ "$(edgetold)" -eq 1 ]; }
waituntil toldonce || fail "the new day's replay did not run, or told the error log $(edgetold) times"
height 110 || fail "the locked window grew at midnight"

# File: the locked menu hangs below the bars while it is open; Esc closes it.
clickat 32 13
waituntil taller || fail "File did not open its menu under the lock"
xdotool key --window "$win" Escape
waituntil height 110 || fail "Esc did not close the locked File menu"

# Minimise: iconified, and the taskbar's click brings it back, still locked.
clickat 416 14
waituntil wmstate Iconic || fail "Minimise did not iconify the locked window"
xdotool windowactivate "$win"
waituntil wmstate Normal || fail "activating the window did not bring it back"
height 110 || fail "the window came back unlocked"

# The padlock opens the profile: the greeting, then the message under it;
# Enter is its OK.
clickat 437 50
greeting
waituntil height 600 || fail "the padlock did not open the profile"
waitsteady "$win" "$message"
grab "$win" told "$message"
xdotool key --window "$win" Return
waitchange "$win" told answered "$message" || fail "no message came once the profile was opened, or Enter did not answer it"
[ "$(edgetold)" -eq 1 ] || fail "the error log told of the card $(edgetold) times"

# Locked again over the next midnight (the band's date turns): nothing more is
# told. The exit button answers under the lock (no password: it opens the
# profile and asks), the day's greeting comes with it, and Esc keeps Orvane.
clickat 437 50
waituntil height 110 || fail "the padlock did not lock the profile again"
grab "$win" lockedband 460x110+0+0
stepclock 86400
waitchange "$win" lockedband nextday 460x110+0+0 || fail "the locked window did not turn to the next day"
clickat 442 14
waituntil height 600 || fail "the exit button did not answer under the lock"
greeting
waitchange "$win" answered question "$message" || fail "the exit button asked nothing"
xdotool key --window "$win" Escape
waitsame "$win" answered kept "$message" || fail "Esc did not put the question away, or the card was told again"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
[ "$(edgetold)" -eq 1 ] || fail "the error log told of the card again"
leave
echo "a new day's message waited under the lock, the locked window answered, and it came once the profile was opened"
