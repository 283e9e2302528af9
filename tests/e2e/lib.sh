# Shared steps of the end-to-end scenarios: a private X server, a fresh home
# folder, and waiting for what a step expects to see. Source it; $1 of the
# scenario is the program folder.
set -euo pipefail

programdir=${1:?program folder}

# How long a step may wait for what it expects before the scenario calls it a
# hang. Only a hang: a loaded machine or a sanitizer build is slow, never wrong.
hangseconds=60

work=$(mktemp -d /tmp/orvane-e2e.XXXXXX)
export HOME=$work/home
# A session's runtime folder is a memory file system: the single-instance
# lock, synced when it is taken, then costs no wait on a busy disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  XDG_RUNTIME_DIR=$(mktemp -d /dev/shm/orvane-e2e-run.XXXXXX)
else
  XDG_RUNTIME_DIR=$work/run
fi
export XDG_RUNTIME_DIR
export XDG_DATA_HOME=$HOME/.local/share
export XDG_CONFIG_HOME=$HOME/.config
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
# A desktop session has a session bus. Without one, the D-Bus library forks
# at the first window to try to launch one, and a child forked beside the
# program's threads can hang (seen under the sanitizers), holding the start
# up and the single-instance lock: each scenario has a private bus.
busprocess=
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-daemon >/dev/null; then
  { read -r DBUS_SESSION_BUS_ADDRESS && read -r busprocess; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
# ImageMagick, where a step still uses it, on one thread: its threads only
# wait for each other when the scenarios run side by side.
export MAGICK_THREAD_LIMIT=1

# Every organiser a scenario starts runs on the test clock, from noon of the
# day the scenario began unless the scenario names its own moment: on the
# real clock, a scenario that ran past midnight met the new day (its greeting
# over the main window, today's view moved on) in the middle of its steps.
export ORVANE_CLOCK=${ORVANE_CLOCK:-$(date +%Y-%m-%dT12:00:00)}

# stepclock SECONDS: steps the test clock of an organiser started with
# ORVANE_CLOCK forward by SECONDS at once (back when negative), so that a step
# reaches a due minute without waiting for it. The steps add up over the
# scenario, across restarts; the real clock is never stepped.
export ORVANE_CLOCK_STEP_FILE=$work/clockstep
clocksteps=0
stepclock() {
  clocksteps=$((clocksteps + $1))
  echo "$clocksteps" >"$ORVANE_CLOCK_STEP_FILE.new"
  # Put in place whole: the program never reads half a number.
  mv -f "$ORVANE_CLOCK_STEP_FILE.new" "$ORVANE_CLOCK_STEP_FILE"
}

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # A program ending on SIGTERM still saves into the home folder: let it finish first.
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  # Wait for the server to finish: it removes its socket on the way out, and a
  # server started by the next scenario may already have taken the same number.
  if [ -n "${xvfb:-}" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  if [ -n "$busprocess" ]; then kill "$busprocess" 2>/dev/null || true; fi
  rm -rf "$work" "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

startx() {
  local fifo=$work/display
  answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }
  for _ in 1 2 3; do
    rm -f "$fifo"
    mkfifo "$fifo"
    # -noreset: by default the server resets when its last client leaves, and a
    # program that connects during the reset (right after the check below) fails.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" &
    xvfb=$!
    displaynumber=
    read -r displaynumber <"$fifo" || true
    # No number: the server did not start (another one took the number first).
    if [ -n "$displaynumber" ]; then
      export DISPLAY=":$displaynumber"
      waituntil answers && return 0
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  done
  fail "no X server"
}

# startwindowmanager [ARGS]: a desktop's window manager (openbox, given ARGS)
# on the display, answering; unlike the bare server, it gives the keyboard
# to a window that maps unless the window says it takes none.
startwindowmanager() {
  openbox --sm-disable "$@" >/dev/null 2>&1 &
  pids+=($!)
  wmrunning() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  waituntil wmrunning || fail "the window manager did not start"
}
# focused: the window that has the keyboard's focus, where xdotool types
# when no window is named, as a user's keys go.
focused() { xdotool getwindowfocus 2>/dev/null; }

# opencalculator: the main window's "calculator" button (the skin's
# (222, 76); this pixel lies inside its picture) opens the calculator; its
# window id is left in $calc once it is drawn.
opencalculator() {
  xdotool mousemove --window "$win" 234 88 click 1
  calc=$(waitwindow Calculator) || fail "the calculator never opened"
  waitdrawn "$calc" || fail "the calculator shows nothing"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# waituntil COMMAND...: runs the command until it succeeds; fails after $hangseconds.
# It looks often at first and less often the longer it waits, to leave the
# processor to the program it waits for.
waituntil() {
  local deadline=$((SECONDS + hangseconds)) pause=0.05 tries=0
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep "$pause"
    tries=$((tries + 1))
    [ "$tries" -ne 20 ] || pause=0.2
  done
}

# startorganiser [WHAT]: starts the program folder's organiser in the
# background and waits until its main window is mapped and drawn; sets $pid
# (also kept for the clean-up) and $win. WHAT names the start in a failure.
# Environment for the start goes before the call: ORVANE_CLOCK=... startorganiser.
# A first start's welcome window stands over the main window: it is left
# (leavewelcome) unless keepwelcome=1 is given before the call, as a scenario
# about the welcome itself does. The program is $programdir's "Orvane", or
# the file $programfile names there (another name is the portable edition);
# with $programerrors set, what it writes to its standard error is added to
# that file.
startorganiser() {
  if [ -n "${programerrors:-}" ]; then
    "$programdir/${programfile:-Orvane}" 2>>"$programerrors" &
  else
    "$programdir/${programfile:-Orvane}" &
  fi
  pid=$!
  pids+=("$pid")
  win=$(waitwindow Orvane) || fail "${1:+$1: }main window never mapped"
  # Looked for again at each look: a window kept on top is made anew once it shows.
  maindrawn() {
    win=$(xdotool search --onlyvisible --name '^Orvane$' 2>/dev/null | head -1 || true)
    [ -n "$win" ] && windowdrawn "$win"
  }
  waituntil maindrawn || fail "${1:+$1: }main window never drawn"
  if [ -z "${keepwelcome:-}" ] && welcomeshown; then
    leavewelcome "${1:-}"
  fi
}

welcomeshown() { xdotool search --onlyvisible --name '^About Orvane$' >/dev/null 2>&1; }
welcomegone() { ! welcomeshown; }

# pressinwelcome X Y: a click at that point of the welcome window, wherever it stands.
pressinwelcome() {
  local welcome
  welcome=$(waitwindow "About Orvane") || return 1
  xdotool mousemove --window "$welcome" "$1" "$2" click 1
}

# leavewelcome [WHAT]: the first start's welcome window, drawn over the main
# window, is closed by its OK (centred, 22 pixels above its foot); the tip it
# leaves in the main window ("Tip!") is closed by its Ok, and the main window
# stands still again.
leavewelcome() {
  local welcome WINDOW X Y WIDTH HEIGHT SCREEN body=460x480+0+110
  welcome=$(waitwindow "About Orvane") || fail "${1:+$1: }no welcome window"
  waitdrawn "$welcome" || fail "${1:+$1: }the welcome window was never drawn"
  eval "$(xdotool getwindowgeometry --shell "$welcome")"
  xdotool mousemove --window "$welcome" $((WIDTH / 2 - 12)) $((HEIGHT - 22)) click 1
  waituntil welcomegone || fail "${1:+$1: }the welcome window's OK did not close it"
  # The tip is shown by the same OK that closed the window: once the main
  # window stands still, it shows the tip.
  waitsteady "$win" welcometip "$body" || fail "${1:+$1: }the main window never stood still under the tip"
  xdotool mousemove --window "$win" 230 203 click 1
  waitchange "$win" welcometip welcomeleft "$body" || fail "${1:+$1: }the tip did not close"
  waitsteady "$win" welcomeleft "$body" || fail "${1:+$1: }the main window never stood still after the welcome"
}

# waitsteady WINDOW NAME [WxH+X+Y]: waits until two looks in a row at the
# window (or that part) show the same; what it shows is kept as NAME.
waitsteady() {
  steadylook() {
    grab "$1" "$2" "${3:-}" && grab "$1" "$2-next" "${3:-}" && samepicture "$2" "$2-next"
  }
  waituntil steadylook "$@"
}

# waitwindow NAME: prints the id of a mapped window with that title.
waitwindow() {
  local id
  findwindow() {
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ]
  }
  waituntil findwindow "$1" || return 1
  echo "$id"
}

# waitexit PID: waits for the process to end; its status in $exitstatus.
waitexit() {
  gone() { ! kill -0 "$1" 2>/dev/null; }
  waituntil gone "$1" || return 1
  wait "$1" && exitstatus=0 || exitstatus=$?
}

# grab WINDOW NAME [WxH+X+Y]: saves what the window shows (or that part of it)
# as $work/NAME.ppm. Under ctest through windowpicture; by hand, where
# ORVANE_E2E_GRAB is not set, through ImageMagick.
grab() {
  if [ -n "${ORVANE_E2E_GRAB:-}" ]; then
    "$ORVANE_E2E_GRAB" "$1" ${3:+"$3"} >"$work/$2.ppm" 2>/dev/null
  else
    import -window "$1" ${3:+-crop "$3" +repage} -depth 8 "ppm:$work/$2.ppm" 2>/dev/null
  fi
}

# samepicture NAME OTHER: the two saved pictures are the same, pixel for pixel.
samepicture() {
  cmp -s "$work/$1.ppm" "$work/$2.ppm"
}

# windowdrawn WINDOW: the window shows a picture, not an empty fill.
windowdrawn() {
  local colours
  if [ -n "${ORVANE_E2E_GRAB:-}" ]; then
    colours=$("$ORVANE_E2E_GRAB" --colours "$1" 2>/dev/null || true)
  else
    colours=$(import -window "$1" png:- 2>/dev/null | identify -format %k - 2>/dev/null || true)
  fi
  [ "${colours:-0}" -gt 8 ]
}
# waitdrawn WINDOW: waits until it does.
waitdrawn() {
  waituntil windowdrawn "$1"
}

# waitchange WINDOW BEFORE AFTER [WxH+X+Y]: waits until the window (or that part)
# no longer shows $work/BEFORE.ppm; what it shows then is kept as AFTER.
waitchange() {
  changed() { grab "$1" "$3" "${4:-}" && ! samepicture "$2" "$3"; }
  waituntil changed "$@"
}

# waitsame WINDOW EXPECTED NOW [WxH+X+Y]: waits until the window (or that part)
# shows $work/EXPECTED.ppm again; what it last showed is kept as NOW.
waitsame() {
  same() { grab "$1" "$3" "${4:-}" && samepicture "$2" "$3"; }
  waituntil same "$@"
}

# addreminder HOUR MINUTES TEXT: types a reminder into the add line of the
# daily view of the main window $win and presses Enter; waits until today's
# list shows it (kept as $work/empty.png before and $work/added.png after).
# The hour and minutes keep the last reminder's: each is emptied first.
addreminder() {
  local list=400x300+30+265
  grab "$win" empty "$list" || fail "no picture of the main window"
  xdotool mousemove --window "$win" 195 218 click 1 # the hour
  xdotool key --delay 30 End BackSpace BackSpace BackSpace
  xdotool type --delay 50 "$1"
  xdotool mousemove --window "$win" 244 218 click 1 # the minutes
  xdotool key --delay 30 End BackSpace BackSpace BackSpace
  xdotool type --delay 50 "$2"
  xdotool mousemove --window "$win" 190 238 click 1 # the text
  xdotool type --delay 50 "$3"
  xdotool key Return
  waitchange "$win" empty added "$list" || fail "Enter added nothing to today's list"
}

# addgeneralreminder DAY TEXT: from the daily view of $win, the general view
# opened and a general reminder typed into its add line for that day of the
# month; waits until the list shows it.
addgeneralreminder() {
  local body=460x480+0+110 list=400x300+30+265
  grab "$win" daily "$body"
  clickat 58 91
  waitchange "$win" daily general "$body" || fail "the general view did not open"
  grab "$win" nogeneral "$list"
  typeover 57 218 "$1"
  typeover 190 238 "$2"
  xdotool key Return
  waitchange "$win" nogeneral addedgeneral "$list" || fail "Enter added no general reminder"
}

# startpastcriticalbox WHAT: starts the organiser, whose start tells WHAT in
# the "Orvane Critical Error" box before its main window shows: the box's OK
# (at its foot on the right), then the main window mapped and drawn; sets
# $pid (also kept for the clean-up) and $win.
startpastcriticalbox() {
  local box WINDOW X Y WIDTH HEIGHT SCREEN
  "$programdir/Orvane" &
  pid=$!
  pids+=("$pid")
  box=$(waitwindow "Orvane Critical Error") || fail "$1 was not told"
  waitdrawn "$box" || fail "the box telling $1 was never drawn"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdotool mousemove --window "$box" $((WIDTH - 50)) $((HEIGHT - 25)) click 1
  criticalboxgone() { ! xdotool search --onlyvisible --name "^Orvane Critical Error\$" >/dev/null 2>&1; }
  waituntil criticalboxgone || fail "OK did not close the box telling $1"
  win=$(waitwindow Orvane) || fail "the main window never mapped after $1"
  waitdrawn "$win" || fail "the main window was never drawn after $1"
}

# pipewithwriter PATH: a named pipe made in place of PATH, and a writer
# waiting on it that anyone opening it to read would let through;
# pipeleftalone PATH: it is still a pipe, and no one did.
pipewithwriter() {
  rm -f "$1"
  mkfifo "$1"
  { echo through >"$1" && echo through >"$work/pipe.through"; } &
  pids+=($!)
}
pipeleftalone() { [ -p "$1" ] && ! grep -qs through "$work/pipe.through"; }

# waitpopup: waits for the pop-up to map by itself and draw (up to two
# minutes: a reminder is queued by the first minute after it was added);
# sets $popup.
waitpopup() {
  local hangseconds=150
  popup=$(waitwindow popup) || fail "the pop-up never mapped"
  waitdrawn "$popup" || fail "the pop-up never drew its picture"
}

# answerpopup WHAT [next]: the pop-up shows, drawn, and its OK closes it; with
# "next" another entry waits behind it, and OK brings that one up instead (the
# same window with another picture). WHAT names the entry in a failure.
answerpopup() {
  waitpopup
  grab "$popup" popupasked || fail "no picture of $1"
  xdotool mousemove --window "$popup" 413 93 click 1 # OK
  if [ "${2:-}" = next ]; then
    nextshown() { popupshown && grab "$popup" popupnext && ! samepicture popupasked popupnext; }
    waituntil nextshown || fail "OK on $1 brought up no next pop-up"
  else
    waituntil popupclosed || fail "OK on $1 did not close it"
  fi
}
# answerpopupornext WHAT: the pop-up shows, drawn, and its OK answers it: it
# closes, or another entry waiting behind it comes up in the same window at
# once. WHAT names the entry in a failure.
answerpopupornext() {
  waitpopup
  grab "$popup" popupasked || fail "no picture of $1"
  xdotool mousemove --window "$popup" 413 93 click 1 # OK
  answeredornext() { popupclosed || { grab "$popup" popupnext && ! samepicture popupasked popupnext; }; }
  waituntil answeredornext || fail "OK on $1 answered nothing"
}
popupshown() { xdotool search --onlyvisible --name '^popup$' >/dev/null 2>&1; }
popupclosed() { ! popupshown; }

# nomorepopups WHAT: two more minutes of the test clock, each seen on the
# main window $win's clock, bring no pop-up: what was answered stays answered.
nomorepopups() {
  local top=460x100+0+0 minute
  for minute in 1 2; do
    grab "$win" clockbefore "$top"
    stepclock 60
    waitchange "$win" clockbefore clockafter "$top" || fail "$1: the clock did not move on"
  done
  ! popupshown || fail "$1: a reminder popped up a second time"
}

# popupthere: the pop-up program of this build runs for this scenario. Others
# running beside it start the same program, each with a home of its own. A
# wrapper in its place runs it as "Popup.real".
popupthere() {
  local program
  for program in $(pgrep -f "^$(realpath "$programdir")/Popup/Popup(\.real)? runbyorvane"); do
    grep -qzxF "HOME=$HOME" "/proc/$program/environ" 2>/dev/null && return 0
  done
  return 1
}
popupgone() { ! popupthere; }

# The bills' steps. The week strip shows under every editor and menu of the
# bills views: when it shows again, the box over it has closed and the list
# below has been filled.
billstrip=400x30+30+115
# billsview: the bills view, opened from the view of the day, and its week strip.
billsview() {
  grab "$win" daily 460x480+0+110
  clickat 162 90
  waitchange "$win" daily bills 460x480+0+110 || fail "the bills view did not open"
  grab "$win" strip "$billstrip"
}
# newbilleditor NAME AMOUNT: the bills view's New Bill editor, the bill's
# name and amount typed.
newbilleditor() {
  grab "$win" beforenew 460x480+0+110
  clickat 400 189 # "New"
  waitchange "$win" beforenew editor 460x480+0+110 || fail "the New Bill editor did not open"
  typeover 100 68 "$1"
  typeover 230 108 "$2"
}
# newpaygbill NAME AMOUNT X Y: from the bills view, a pay-as-you-go bill due
# on the day at X Y of the calendar as it opens on today's month.
newpaygbill() {
  local body=460x480+0+110
  newbilleditor "$1" "$2"
  grab "$win" typed "$body"
  clickat 160 150 # the due date's "Select"
  waitchange "$win" typed calendar "$body" || fail "the due date's calendar did not open"
  clickat "$3" "$4"
  waitchange "$win" calendar picked "$body" || fail "the due day was not picked"
  clickat 300 568 # OK
  boxclosed "the New Bill editor"
}
# newcard NAME AMOUNT [RATE [X Y]]: from the bills view, a card of regular
# payments (at RATE % a year, else the editor's 22 %), its credit limit
# 2,000.00, first paid on the day at X Y of the calendar as it opens on
# today's month; without X Y, from March 2026, on Thursday 9 April.
newcard() {
  local body=460x480+0+110
  newbilleditor "$1" "$2"
  clickat 52 184 # Regular Payments
  [ -z "${3:-}" ] || typeover 70 303 "$3" # the interest rate
  typeover 195 406 2000
  grab "$win" beforepick "$body"
  clickat 257 426 # the first payment's Select
  waitchange "$win" beforepick calendar "$body" || fail "the calendar did not open"
  if [ -n "${4:-}" ]; then
    clickat "$4" "$5"
  else
    clickat 257 124 # the next month
    waitchange "$win" calendar month "$body" || fail "April did not show"
    clickat 228 298 # the 9th
  fi
  waitchange "$win" calendar picked "$body" || fail "the day was not picked"
  clickat 305 567 # OK
  boxclosed "the New Bill editor"
}
# billentry SLOT DETAILS AMOUNT TYPE DAY MONTH YEAR: a bill's entry as the
# profile's data file holds it (MONTH 0-11; TYPE 0 payment, 1 charge, 2 flat
# charge, 3 credit). Of one day, the entry of the highest slot is replayed
# first.
billentry() {
  printf '%d\r\n%s\r\n%s\r\n%s\r\nFALSE\r\n%d %d %d -1 -1 -1 %d\r\n' "$1" "$(code "$2")" "$(code "$3")" \
    "$(code -1)" "$5" "$6" "$7" "$4"
}
# addbillentries NAME FILE [YY]: the entries of FILE put at the end of the
# named bill's list in the saved profile's data file of the year YY (26 when
# none is given), the program not running.
addbillentries() {
  local data="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles/myprofile.d${3:-26}"
  [ -f "$data" ] || fail "no profile data file was saved"
  awk -v entries="$2" -v name="$(code "$1")"$'\r' '
    $0 == name { bill = 1 }
    bill && /^END TRANSACTIONS/ {
      while ((getline extra < entries) > 0) print extra
      bill = 0
      placed = 1
    }
    { print }
    END { if (!placed) exit 1 }' "$data" >"$data.new" || fail "$1's part of the file was not found"
  mv "$data.new" "$data"
}
# edgecard: the card "Edge" at the edge of what money holds
# (922,337,203,685,477.5807), made on the first start, Wednesday 1 January
# 2025 (its welcome left behind first): 500.00 at 30 % a year, first paid on
# Thursday the 2nd; in its file the charge that brings it to
# 900,000,000,000,000.00 on the 1st and the first payment (2 % of 500.00) on
# the 2nd. Its replay fits up to 31 January and no further. The organiser
# is left; the caller exports the clock of its next start.
edgecard() {
  export ORVANE_CLOCK=2025-01-01T09:00:00
  startwelcomed
  billsview
  newcard Edge 500.00 30 228 238
  leave
  {
    billentry 0 Paid 10 0 2 0 2025
    billentry 1 Up 899999999999500 1 1 0 2025
  } >"$work/edge"
  addbillentries Edge "$work/edge" 25
}
# edgetold: how many lines of the error log tell that Edge was not brought
# up to today.
edgetold() {
  { grep -o 'Bill "Edge" not brought up to today' \
    "$HOME/.local/share/Quillory/Orvane Standard Edition/ErrorLog.txt" 2>/dev/null || true; } | wc -l
}
# boxclosed WHAT: the box over the bills views (WHAT in a failure) has closed.
boxclosed() { waitsame "$win" strip stripnow "$billstrip" || fail "$1 did not close"; }
# startwelcomed: the organiser's first start, its welcome left behind, then
# the organiser started again with its pop-up program.
startwelcomed() {
  startorganiser "first start"
  leave
  startorganiser
  waituntil popupthere || fail "the pop-up program was not started"
}
# startwithclock MOMENT [WHAT]: the organiser started with its test clock at
# that moment (the steps taken so far undone), and its pop-up program with it.
startwithclock() {
  stepclock $((-clocksteps))
  ORVANE_CLOCK=$1 startorganiser "${2:-the start at $1}"
  waituntil popupthere || fail "the pop-up program was not started"
}
# greeting [X]: the day's greeting, its OK alone in the middle, or at 134
# beside "Show" when a reminder waits, urgent.
greeting() { pressok "New Day" ${1:+"$1"}; }
# code TEXT: the text as the profile's files write it, three digits a byte.
code() { printf '%s' "$1" | od -An -tu1 -v | tr -s ' ' '\n' | sed '/^$/d' | xargs printf '%03d'; }

# saved FILE TEXT: how often the text stands, as the profile writes it, in
# the profile's file of that ending (d26, rlg ...).
saved() {
  local file
  file=$(find "$HOME/Documents" -name "myprofile.$1" | head -1)
  [ -n "$file" ] || fail "no myprofile.$1 was saved"
  { grep -o "$(code "$2")" "$file" || true; } | wc -l
}
# expect COUNT FILE TEXT WHAT: the text stands COUNT times in that file.
expect() {
  local found
  found=$(saved "$2" "$3")
  [ "$found" -eq "$1" ] || fail "$4: $found where $1 was expected"
}

# clickat X Y [BUTTON]: a click at that point of the main window $win.
clickat() { xdotool mousemove --window "$win" "$1" "$2" click "${3:-1}"; }
# typeover X Y TEXT: the field at that point of $win takes TEXT for its own
# (a TEXT starting with "-" too).
typeover() {
  clickat "$1" "$2"
  xdotool key ctrl+a
  xdotool type --delay 50 -- "$3"
}
# leave: the exit button of $win and Yes to saving; waits until the
# organiser and its pop-up program have ended.
leave() {
  local body=460x480+0+110
  grab "$win" beforeexit "$body"
  clickat 442 14
  waitchange "$win" beforeexit exitprompt "$body" || fail "the exit button asked nothing"
  clickat 265 203 # Yes: save
  waitexit "$pid" || fail "the program did not end"
  waituntil popupgone || fail "the pop-up program outlived the organiser"
}
# leavesnoozing: the same with a reminder snoozing: the exit button asks
# first whether to show it, No keeps it snoozing, then Yes to saving.
leavesnoozing() {
  local body=460x480+0+110
  grab "$win" beforeexit "$body"
  clickat 442 14
  waitchange "$win" beforeexit snoozingquestion "$body" || fail "the exit button asked nothing"
  clickat 195 203 # No
  waitchange "$win" snoozingquestion savequestion "$body" || fail "No to showing the snoozing reminder asked nothing"
  clickat 265 203 # Yes: save
  waitexit "$pid" || fail "the program did not end"
  waituntil popupgone || fail "the pop-up program outlived the organiser"
}

# notingplayer: $programdir becomes a folder of its own on this build's
# program, whose sound player notes its arguments in $notes.started and its
# exit status in $notes.ended around the real player. The organiser finds its
# folder through its own file, so that is a real file; the rest of the folder
# is the build's.
notingplayer() {
  local real
  real=$(realpath "$programdir")
  programdir=$work/program
  mkdir -p "$programdir/Popup"
  ln "$real/Orvane" "$programdir/Orvane" 2>/dev/null || cp "$real/Orvane" "$programdir/Orvane"
  for entry in Skins Sounds Events Profiles Manual; do ln -s "$real/$entry" "$programdir/$entry"; done
  ln "$real/Popup/Popup" "$programdir/Popup/Popup" 2>/dev/null || cp "$real/Popup/Popup" "$programdir/Popup/Popup"
  notes=$work/player
  cat >"$programdir/Popup/Soundplayer" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >"$notes.started"
"$real/Popup/Soundplayer" "\$@"
echo \$? >"$notes.ended"
SCRIPT
  chmod 700 "$programdir/Popup/Soundplayer"
}

# remindersounds HOUR MINUTES TEXT: with a player that notes its start and
# end in $notes.started and $notes.ended (notingplayer), a reminder added to
# $win for that time, a minute after the clock's, and the clock stepped to
# it: its pop-up maps ($popup) and its sound's player starts. A sound of the
# start (a new day's greeting) has ended before the reminder's.
remindersounds() {
  addreminder "$1" "$2" "$3"
  started() { [ -s "$notes.started" ]; }
  ended() { [ -s "$notes.ended" ]; }
  ! started || waituntil ended || fail "the start's sound player did not end by itself"
  rm -f "$notes.started" "$notes.ended"
  stepclock 60
  waitpopup
  waituntil started || fail "no sound player started with the pop-up"
}

# opener STATUS: a stand-in for the desktop's opener ("xdg-open"), first on
# the PATH of the programs started after it, notes its arguments (their
# count, then each, a line each) in $given and ends with STATUS, saying
# "no method available" as the real one does where it finds no program.
# Called again, it answers with the new status from then on.
given=$work/given
opener() {
  mkdir -p "$work/programs"
  cat >"$work/programs/xdg-open" <<SCRIPT
#!/bin/sh
{ echo "\$#"; printf '%s\n' "\$@"; } >>"$given"
[ $1 -eq 0 ] || echo "xdg-open: no method available for opening '\$1'" >&2
exit $1
SCRIPT
  chmod 700 "$work/programs/xdg-open"
  case ":$PATH:" in *":$work/programs:"*) ;; *) export PATH=$work/programs:$PATH ;; esac
}
# openings N: the stand-in opener has been run N times, each with one argument.
openings() { [ -e "$given" ] && [ "$(grep -cx 1 "$given")" -ge "$1" ]; }

# filemenu Y: the File menu of $win opened, and its item at that height chosen.
filemenu() {
  local body=460x480+0+110
  grab "$win" plain "$body"
  clickat 32 13
  waitchange "$win" plain menu "$body" || fail "the File menu did not open"
  clickat 50 "$1"
}

# typeselectorname SELECTOR NAME: the file selector's name field pressed until
# it takes the keys, the name typed over what it holds, and Enter.
typeselectorname() {
  local namefield=344x18+38+230
  grab "$1" unfocused "$namefield"
  xdotool mousemove --window "$1" 60 238 click 1
  waitchange "$1" unfocused focused "$namefield" || fail "the name field did not take the keys"
  xdotool key --window "$1" ctrl+a
  xdotool type --window "$1" "$2"
  xdotool key --window "$1" Return
}

# pressok TITLE [X]: the small window with that title shows, drawn; its OK
# (centred, or X pixels from the left where a second button stands beside it,
# 22 pixels above the bottom) closes it.
pressok() {
  local small
  small=$(waitwindow "$1") || fail "$1 never shown"
  waitdrawn "$small" || fail "$1 never drawn"
  eval "$(xdotool getwindowgeometry --shell "$small")"
  xdotool mousemove --window "$small" "${2:-$((WIDTH / 2))}" $((HEIGHT - 22)) click 1
  titlegone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
  waituntil titlegone "$1" || fail "$1: OK did not close it"
}
