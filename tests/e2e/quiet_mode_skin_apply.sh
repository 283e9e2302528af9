#!/usr/bin/env bash
# Quiet mode across a skin apply: File > "Enable Quiet Mode" turns the File
# menu's item into "Disable Quiet Mode"; the Skin Chooser's Apply loads the
# skin and the profile again, and the item still reads "Disable Quiet Mode";
# chosen, it turns quiet mode off and reads "Enable Quiet Mode" again.
source "$(dirname "$0")/lib.sh"
startx

body=460x480+0+110
# filemenu NAME: the File menu opened over the day's view, kept as NAME.
filemenu() {
  grab "$win" beforemenu "$body"
  clickat 33 13
  waitchange "$win" beforemenu "$1" "$body" || fail "the File menu did not open"
}
# closemenu: Esc closes the menu over the day's view.
closemenu() {
  xdotool key --window "$win" Escape
  waitsame "$win" beforemenu menuclosed "$body" || fail "Esc did not close the File menu"
}
# choose INDEX: that item of the open File menu (items 18 pixels apart).
choose() { clickat 80 $((61 + 18 * $1)); }
quietitem=13

startorganiser
filemenu enablemenu
closemenu

filemenu menu
choose "$quietitem" # "Enable Quiet Mode"
waitsame "$win" beforemenu quieton "$body" || fail "the quiet-mode item did not close the menu"
filemenu disablemenu
samepicture enablemenu disablemenu && fail "the quiet-mode item reads the same with quiet mode on"
closemenu

# The Skin Chooser, opened over the general reminders, opens on the skin in
# use; Apply loads it again, and the profile with it, which shows the day's
# view: the reload is done.
grab "$win" daily "$body"
clickat 58 91
waitchange "$win" daily general "$body" || fail "the general view button changed nothing"
filemenu menu
choose 10 # Skin Chooser
waitchange "$win" beforemenu chooser "$body" || fail "the Skin Chooser did not open"
clickat 230 355 # Apply
waitsame "$win" daily reloaded "$body" || fail "the day's view did not come back after the apply"

filemenu afterapply
samepicture afterapply disablemenu || fail "after the apply the quiet-mode item no longer reads \"Disable Quiet Mode\""
choose "$quietitem" # "Disable Quiet Mode"
waitsame "$win" beforemenu quietoff "$body" || fail "the quiet-mode item did not close the menu"
filemenu offmenu
samepicture offmenu enablemenu || fail "after \"Disable Quiet Mode\" the item does not read \"Enable Quiet Mode\""
closemenu

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "the quiet-mode item followed quiet mode across a skin apply"
