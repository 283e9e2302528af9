#!/usr/bin/env bash
# The Skin Chooser as a user runs it: File > Skin Chooser, Esc closes it;
# opened again, step to the dark skin "Nocturne", Apply; the window comes
# back in the dark skin, and after a restart the profile still has it. On
# the way every view is photographed in both skins (kept in
# $ORVANE_SCREENSHOTS, by default beside the program folder), and no two
# views of the two skins look alike.
source "$(dirname "$0")/lib.sh"
startx

shots=${ORVANE_SCREENSHOTS:-$programdir/../screenshots}
mkdir -p "$shots"
# A failing step leaves every picture taken so far beside the screenshots.
fail() {
  mkdir -p "$shots/failed"
  local picture
  for picture in "$work"/*.ppm; do
    convert "$picture" "$shots/failed/$(basename "$picture" .ppm).png" 2>/dev/null || true
  done
  echo "FAIL: $*" >&2
  exit 1
}
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
body=460x480+0+110

clickat() {
  xdotool mousemove --window "$win" "$1" "$2" click 1
}
# menuitem INDEX: chooses that item of the File menu (items 18 pixels apart).
menuitem() {
  grab "$win" beforemenu "$body"
  clickat 33 13
  waitchange "$win" beforemenu menuopen "$body" || fail "the File menu did not open"
  clickat 80 $((61 + 18 * $1))
}
# shoot NAME: the whole window, kept among the screenshots.
shoot() {
  grab "$win" "shot-$1" && convert "$work/shot-$1.ppm" "$shots/$1.png"
}
# shootviews SKIN: every view of the main window, the search results, the
# countdown's Timer Settings, the reminder log and the File menu, saved as
# SKIN-<view>.png; the day view is shown again at the end.
shootviews() {
  local skin=$1 x view previous=daily
  grab "$win" "$skin-daily" "$body"
  for view in general:58 monthly:93 todo:128 bills:163 contacts:198 daily:23; do
    x=${view#*:}
    view=${view%:*}
    clickat "$x" 91
    waitchange "$win" "$skin-$previous" "$skin-$view" "$body" || fail "$skin: the $view view did not show"
    shoot "$skin-$view"
    previous=$view
  done
  clickat 427 90 # Search, for the default text
  waitchange "$win" "$skin-daily" "$skin-search" "$body" || fail "$skin: the search view did not show"
  shoot "$skin-search"
  clickat 330 59 # the countdown's Timer Settings
  waitchange "$win" "$skin-search" "$skin-countdown" "$body" || fail "$skin: the Timer Settings did not open"
  shoot "$skin-countdown"
  xdotool key --window "$win" Escape
  waitsame "$win" "$skin-search" "$skin-countdownclosed" "$body" || fail "$skin: Esc did not close the Timer Settings"
  menuitem 8 # Reminder Logs
  waitchange "$win" "$skin-daily" "$skin-reminderlog" "$body" || fail "$skin: the reminder log did not show"
  shoot "$skin-reminderlog"
  clickat 33 13
  waitchange "$win" "$skin-reminderlog" "$skin-filemenu" "$body" || fail "$skin: the File menu did not open"
  xdotool mousemove --window "$win" 80 241
  waitchange "$win" "$skin-filemenu" "$skin-filemenuhighlighted" "$body" ||
    fail "$skin: the File menu's item under the pointer was not highlighted"
  shoot "$skin-filemenu"
  xdotool key --window "$win" Escape
  waitsame "$win" "$skin-reminderlog" "$skin-menuclosed" "$body" || fail "$skin: Esc did not close the menu"
  clickat 23 91
  waitsame "$win" "$skin-daily" "$skin-dailyagain" "$body" || fail "$skin: the day view did not come back"
}
# quit SKIN: the exit question, photographed, answered Yes (save and quit).
quit() {
  grab "$win" "$1-beforeexit" "$body"
  clickat 442 14
  waitchange "$win" "$1-beforeexit" "$1-exitquestion" "$body" || fail "$1: the exit button asked nothing"
  shoot "$1-exitquestion"
  clickat 265 203
  waitexit "$pid" || fail "$1: the program did not end"
  [ "$exitstatus" -eq 0 ] || fail "$1: ended with status $exitstatus"
}
# The skin named on the profile's fourth line, decoded from its three-digit code.
profileskin() {
  tr -d '\r' <"$profiles/myprofile.pro" | sed -n 4p | sed 's/.../&\n/g' |
    while read -r code; do [ -n "$code" ] && printf "\\$(printf %o "$((10#$code))")"; done
}

startorganiser rurov
shootviews RUrov
quit RUrov

# The chooser opens on the skin in use; Esc closes it and changes nothing.
startorganiser chooser
grab "$win" before-chooser "$body"
menuitem 10 # Skin Chooser
waitchange "$win" before-chooser chooser-opened "$body" || fail "the Skin Chooser did not open"
xdotool key --window "$win" Escape
waitsame "$win" before-chooser chooser-escaped "$body" || fail "Esc did not close the Skin Chooser"
# Opened again, one step on is the other skin.
menuitem 10
waitchange "$win" before-chooser chooser-rurov "$body" || fail "the Skin Chooser did not open again"
shoot chooser-rurov
grab "$win" chooser-rurov-body "$body"
clickat 312 352 # the next skin
waitchange "$win" chooser-rurov-body chooser-nocturne-body "$body" || fail "the next skin was not shown"
shoot chooser-nocturne
grab "$win" applying "$body"
clickat 230 355 # Apply
waitchange "$win" applying applied "$body" || fail "Apply changed nothing"
waitdrawn "$win" || fail "the window was not drawn again"
# The chooser closes before the skin is loaded again: wait for the dark skin.
dark() {
  grab "$win" Nocturne-daily "$body" &&
    [ "$(convert "$work/Nocturne-daily.ppm" -colorspace gray -format '%[fx:mean<0.4]' info:)" = 1 ]
}
waituntil dark || fail "the window did not turn dark"
# Drawn whole: two looks in a row show the same.
steady() {
  grab "$win" Nocturne-dailynext "$body" && samepicture Nocturne-daily Nocturne-dailynext && return 0
  mv -f "$work/Nocturne-dailynext.ppm" "$work/Nocturne-daily.ppm"
  return 1
}
waituntil steady || fail "the dark window never stood still"
samepicture Nocturne-daily RUrov-daily && fail "the dark skin looks like RUrov"
shootviews Nocturne
for view in daily general monthly todo bills contacts search countdown reminderlog; do
  samepicture "Nocturne-$view" "RUrov-$view" && fail "the $view view did not change with the skin"
done
quit Nocturne
[ "$(profileskin)" = Nocturne ] || fail "the profile names the skin \"$(profileskin)\", not Nocturne"

# After a restart the profile still has the dark skin.
startorganiser again
waitsame "$win" Nocturne-daily restarted "$body" || fail "the restart did not keep the dark skin"
quit restarted
echo "the dark skin was applied through the chooser and kept"
