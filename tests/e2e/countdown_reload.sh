#!/usr/bin/env bash
# A running countdown survives the reloads: "5 mins" chosen and started, then
# the dark skin applied through the Skin Chooser, then the tutorial profile
# loaded through File > Load Profile; after each the readout goes on counting
# down (it neither expires nor starts again from 5 minutes).
source "$(dirname "$0")/lib.sh"
startx

startorganiser
body=460x480+0+110
readout=64x18+240+49
name=100x20+300+2 # the open profile's name in the title bar

grab "$win" zero "$readout"
grab "$win" beforemenu "$body"
clickat 330 59 # the countdown's Timer Settings
waitchange "$win" beforemenu timermenu "$body" || fail "the Timer Settings did not open"
clickat 337 124 # "5 mins"
waitchange "$win" zero full "$readout" || fail "5 mins did not set the readout"
clickat 270 90 # the stopwatch button starts the countdown
waitchange "$win" full started "$readout" || fail "the countdown did not start"

# counting WHAT: the readout changes twice more, a second apart: it runs.
counting() {
  grab "$win" count0 "$readout" || fail "$1: no picture of the readout"
  waitchange "$win" count0 count1 "$readout" || fail "$1: the countdown stopped"
  waitchange "$win" count1 count2 "$readout" || fail "$1: the countdown stopped after one step"
}
counting "started"

# The dark skin: File > Skin Chooser, the next skin, Apply.
grab "$win" beforechooser "$body"
clickat 33 13
waitchange "$win" beforechooser filemenu "$body" || fail "the File menu did not open"
clickat 80 $((61 + 18 * 10)) # "Skin Chooser"
waitchange "$win" filemenu chooser "$body" || fail "the Skin Chooser did not open"
clickat 312 352 # the next skin
waitchange "$win" chooser nextskin "$body" || fail "the next skin was not shown"
clickat 230 355 # Apply
dark() {
  grab "$win" darkbody "$body" &&
    [ "$(convert "$work/darkbody.ppm" -colorspace gray -format '%[fx:mean<0.4]' info:)" = 1 ]
}
waituntil dark || fail "the dark skin was not applied"
counting "after the skin was applied"

# The tutorial profile: File > Load Profile, its row in the profiles' folder.
grab "$win" firstname "$name"
grab "$win" beforeload "$body"
clickat 33 13
waitchange "$win" beforeload loadmenu "$body" || fail "the File menu did not open again"
clickat 50 78 # "Load Profile"
selector=$(waitwindow "Select File") || fail "Load Profile opened no window"
waitdrawn "$selector" || fail "the file selector was never drawn"
xdotool mousemove --window "$selector" 235 82 click --repeat 2 --delay 80 1 # tutorial.pro
selectorgone() { ! xdotool search --onlyvisible --name "^Select File\$" >/dev/null 2>&1; }
waituntil selectorgone || fail "the double click did not load the tutorial"
waitchange "$win" firstname tutorialname "$name" || fail "the tutorial profile was not loaded"
counting "after the profile was loaded"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "the countdown ran on through a skin applied and a profile loaded"
