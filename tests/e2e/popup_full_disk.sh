#!/usr/bin/env bash
# The data folder on a full file system: a reminder falls due and its pop-up
# shows all the same (its picture goes to the pop-up program over their
# connection, not through a file), and its OK closes it. The organiser runs
# in a mount namespace of its own, where a small memory file system, holding
# what the data folder held and filled to the last byte, stands over the data
# folder.
source "$(dirname "$0")/lib.sh"
startx

namespaces=(-m)
[ "$(id -u)" -eq 0 ] || namespaces=(-Urm)
if ! unshare "${namespaces[@]}" true 2>/dev/null; then
  echo "no mount namespace of the scenario's own here: the full disk was not tried"
  exit 0
fi

# The first start writes the global preferences into the data folder.
ORVANE_CLOCK=2026-06-15T07:30:00 startorganiser "first start"
leave
data=$XDG_DATA_HOME/Quillory/Orvane\ Standard\ Edition
[ -f "$data/Globalprefs.dat" ] || fail "the first start wrote no global preferences"

# The program started through a wrapper beside it, by its own name.
wrapped=$work/program
cp -al "$programdir" "$wrapped" 2>/dev/null || cp -a "$programdir" "$wrapped"
cat >"$wrapped/onfulldisk" <<'EOF'
#!/bin/sh
# unshare's options as the arguments; the organiser, every exec on the way
# keeping its process, finds the data folder full.
exec unshare "$@" sh -c '
  copy=$(mktemp -d) && cp -a "$1/." "$copy/" &&
    mount -t tmpfs -o size=128k,mode=0700 tmpfs "$1" && cp -a "$copy/." "$1/" && rm -rf "$copy" || exit 97
  dd if=/dev/zero of="$1/filler" bs=4096 2>/dev/null
  head -c 4096 /dev/zero 2>/dev/null >"$1/probe" || echo full >"$2"
  rm -f "$1/probe"
  shift 2
  exec "$0"' "$FULLDISK_PROGRAM/Orvane" "$FULLDISK_DATA" "$FULLDISK_SAID"
EOF
chmod 755 "$wrapped/onfulldisk"
programdir=$wrapped
programerrors=$work/errors
export FULLDISK_PROGRAM=$wrapped FULLDISK_DATA=$data FULLDISK_SAID=$work/full
export ORVANE_CLOCK=2026-06-15T08:00:00
"$programdir/onfulldisk" "${namespaces[@]}" 2>>"$programerrors" &
pid=$!
pids+=("$pid")
win=$(waitwindow Orvane) || fail "main window never mapped on the full disk: $(cat "$programerrors")"
waitdrawn "$win" || fail "main window never drawn on the full disk"
[ -f "$work/full" ] || fail "the data folder's file system was not full"

# A reminder at 8:10 is queued by the first minute after it was added.
addreminder 8 10 "Water the plants"
stepclock 60
hangseconds=150
popup=$(waitwindow popup) || fail "the pop-up never mapped: $(cat "$programerrors")"
hangseconds=60
waitdrawn "$popup" || fail "the pop-up never drew its picture"
xdotool mousemove --window "$popup" 413 93 click 1 # OK
waituntil popupclosed || fail "OK did not close the pop-up"
! grep -q "Popup picture" "$programerrors" || fail "the picture was not sent: $(cat "$programerrors")"
echo "the reminder popped up with its data folder on a full disk, and OK closed it"
