#!/usr/bin/env bash
# Fails when a program links a library that its start does not use: those are
# loaded the first time they are needed (libsodium for the profile password)
# or live in a program of their own (the audio, in the sound player), and the
# single-instance and pop-up links use plain local sockets, not Qt Network.
# Usage: scripts/startuplibraries.sh PROGRAM...
set -euo pipefail
loadedlater='libsodium|libQt6Multimedia|libQt6Network|libpulse|libasound|libgssapi|libkrb5|libproxy'
status=0
for program in "$@"; do
  needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  [ -n "$needed" ] || { echo "$program: no libraries listed (not a program?)"; status=1; continue; }
  if found=$(grep -E "^($loadedlater)" <<<"$needed"); then
    echo "$program links what its start does not use:" $found
    status=1
  fi
done
exit $status
