#!/usr/bin/env bash
# A desktop with a window manager and no notification area: Minimise iconifies
# the window as any desktop program does, and activating it again, as a
# taskbar does, brings it back, drawn and answering.
source "$(dirname "$0")/lib.sh"
startx

# A window manager of the desktop kind, which has no tray.
startwindowmanager --config-file /dev/null
notray() { ! xprop -root 2>/dev/null | grep -q "_NET_SYSTEM_TRAY"; }
notray || fail "the desktop has a tray"

startorganiser
wmstate() { xprop -id "$win" WM_STATE 2>/dev/null | grep -q "window state: $1"; }
waituntil wmstate Normal || fail "the window manager did not take the window"
body=460x480+0+110 # below the clock, which changes by itself every minute
grab "$win" daily "$body" || fail "no picture of the main window"

xdotool mousemove --window "$win" 416 14 click 1 # Minimise
waituntil wmstate Iconic || fail "Minimise did not iconify the window"
unmapped() { xwininfo -id "$win" | grep -q 'Map State: IsUnMapped'; }
waituntil unmapped || fail "the iconified window is still on screen"
kill -0 "$pid" 2>/dev/null || fail "the program ended"

# The taskbar's click: the window is asked to be the active one.
xdotool windowactivate "$win"
waituntil wmstate Normal || fail "activating the window did not bring it back"
viewable() { xwininfo -id "$win" | grep -q 'Map State: IsViewable'; }
waituntil viewable || fail "the window came back unmapped"
waitsame "$win" daily back "$body" || fail "the window came back without its picture"
xdotool mousemove --window "$win" 58 91 click 1 # the General view
waitchange "$win" back general "$body" || fail "the window did not answer after coming back"
echo "minimised to the taskbar without a tray, and brought back"
