#!/usr/bin/env bash
# The copies a killed save left are cleared at the next start, and only
# they: the user's own files beside the profile and the global preferences
# (named as a user names a backup, or as this program's copies were once
# named, a pipe and a file of two names under a copy's name) come through a
# start and an exit with Yes as they were; the copies our writer left go,
# the one of the longest profile name, cut to fit, too.
source "$(dirname "$0")/lib.sh"
startx

data="$XDG_DATA_HOME/Quillory/Orvane Standard Edition"
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
year=$(date +%y)

startorganiser "first start"
leave

kept=("$profiles/myprofile.pro.backup" "$profiles/myprofile.d$year.backup" "$profiles/myprofile.rlg.Before"
  "$data/Globalprefs.dat.backup" "$profiles/myprofile.pro.AbCdEf" "$profiles/myprofile.pro.orvane-save-AbCdEf")
for file in "${kept[@]}"; do printf 'kept %s\r\n' "${file##*/}" >"$file"; done
mkfifo "$profiles/.myprofile.pro.orvane-save-PipeAb"
ln "$profiles/myprofile.pro.backup" "$profiles/.myprofile.d$year.orvane-save-TwoNam"
longest=$(printf 'p%.0s' $(seq 231))
ours=("$profiles/.myprofile.pro.orvane-save-LeftAb" "$profiles/.myprofile.d$year.orvane-save-LeftAb"
  "$profiles/.myprofile.rlg.orvane-save-LeftAb" "$data/.Globalprefs.dat.orvane-save-LeftAb"
  "$profiles/.$longest.pro.orvane-save-LeftAb")
for file in "${ours[@]}"; do (umask 077 && printf 'an old password hash\r\n' >"$file"); done
# What the user's files are: each one's text, the pipe and the file of two names.
look() {
  for file in "${kept[@]}"; do printf '%s: %s\n' "$file" "$(cat "$file")"; done
  stat -c '%n %F %h' "$profiles/.myprofile.pro.orvane-save-PipeAb" "$profiles/.myprofile.d$year.orvane-save-TwoNam"
}
before=$(look)

startorganiser "second start"
for file in "${ours[@]}"; do
  [ ! -e "$file" ] || fail "a copy a killed save left stayed after the start: ${file:0:120}"
done
[ "$(look)" = "$before" ] || fail "the start changed a file of the user's: $(diff <(echo "$before") <(look))"
leave
[ "$(look)" = "$before" ] || fail "the save changed a file of the user's: $(diff <(echo "$before") <(look))"
[ -z "$(find "$profiles" "$data" -maxdepth 1 -name '.*.orvane-save-*' -type f -links 1)" ] ||
  fail "the save left a copy: $(find "$profiles" "$data" -maxdepth 1 -name '.*.orvane-save-*' -type f -links 1)"
echo "the copies a killed save left went at the start; the user's ${#kept[@]} files, a pipe and a file of two names stayed"
