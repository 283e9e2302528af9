#!/usr/bin/env bash
# Fails when a file includes a header of a layer above its own, as each
# library's link check fails a call upwards: a struct's layout or a constant
# read from above would otherwise pass unseen.
#
# Usage: scripts/includecheck.sh [SOURCE_ROOT]   (default: the tree this script is in)
#        scripts/includecheck.sh --selftest       (builds a small tree with upward includes and checks they are caught)
#
# The layers are those of the libraries in CMakeLists.txt: platform <- skin <-
# bills <- organiser <- profiles <- calculator <- shell, each folder taking
# what it links. A rule names a path (a folder, or one file) and the top
# folders its files may include from; the longest matching path holds. Only
# quoted includes are looked at; an include is read first beside the file, then
# from the root, as the compiler does.
set -uo pipefail

rules() {
    cat <<'EOF'
platform                                   platform
skin                                       platform skin
skin/skinmapping.cpp                       platform skin assets/officialskin.h
bills                                      platform skin bills
organiser                                  platform skin bills organiser
profiles                                   platform skin bills organiser profiles
calculator                                 platform skin bills organiser profiles calculator
shell                                      platform skin bills organiser profiles calculator shell assets/programpictures.h
popup                                      platform popup
soundplayer                                platform/soundprogram.h
assets                                     assets
assets/skingenerator                       assets platform/canvas.h platform/bmpfile.h platform/files.h skin/textcode.h skin/skinlines.h shell/fileoptionsmenu.h
assets/tutorialgenerator                   platform skin bills organiser profiles assets
assets/eventpackgenerator                  platform skin bills organiser assets
tests                                      platform skin bills organiser profiles calculator shell assets tests
tests/bills/engines                        platform skin bills tests/bills/engines
tests/reliability/eventpackkill.cpp        platform skin bills organiser tests/testfolder.h tests/reliability/killtest.h
tests/reliability/errorlogkill.cpp         platform skin tests/reliability/killtest.h
tests/reliability                          platform skin bills organiser profiles tests/testfolder.h tests/reliability/killtest.h
bench                                      platform skin bills organiser profiles calculator shell assets bench
bench/fullprofilewriter.cpp                platform skin bills organiser profiles bench/fullprofilewriter.cpp
bench/barewindow.cpp                       bench/benchwindow.h bench/windowtitle.h
bench/mapwatch.cpp                         bench/windowtitle.h bench/windowwatch.h
bench/starttimeline.cpp                    bench/windowtitle.h bench/windowwatch.h
bench/windowwatch.h                        bench/windowtitle.h
fuzz                                       platform skin bills organiser profiles calculator shell assets fuzz
cmake
EOF
}

# check ROOT: prints every upward include as "file:line: includes header (allowed: ...)"; fails when there is one.
check() {
    local root=$1
    (cd "$root" && grep -rnE --include='*.cpp' --include='*.h' --include='*.inc' \
        --exclude-dir='build*' --exclude-dir=.git '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' .) |
        awk -v root="$root" -v rulestext="$(rules)" '
        # a/b/../c -> a/c
        function normal(path,    parts, n, i, out, k, result) {
            n = split(path, parts, "/")
            k = 0
            for (i = 1; i <= n; i++) {
                if (parts[i] == "." || parts[i] == "") continue
                if (parts[i] == ".." && k > 0) { k--; continue }
                out[++k] = parts[i]
            }
            result = ""
            for (i = 1; i <= k; i++) result = result (i > 1 ? "/" : "") out[i]
            return result
        }
        function exists(path,    line, found) {
            found = (getline line < (root "/" path)) >= 0
            close(root "/" path)
            return found
        }
        function under(path, folder) {
            return path == folder || index(path, folder "/") == 1
        }
        BEGIN {
            n = split(rulestext, lines, "\n")
            for (i = 1; i <= n; i++) {
                if (split(lines[i], words, " ") == 0) continue
                rulepath[++rulecount] = words[1]
                allowed[rulecount] = ""
                for (j = 2; j in words; j++) allowed[rulecount] = allowed[rulecount] (j > 2 ? " " : "") words[j]
                delete words
            }
        }
        {
            colon = index($0, ":")
            file = substr($0, 3, colon - 3)
            rest = substr($0, colon + 1)
            line = substr(rest, 1, index(rest, ":") - 1)
            split(rest, quoted, "\"")
            header = quoted[2]
            dir = file
            sub(/\/?[^\/]*$/, "", dir)
            if (dir != "" && exists(dir "/" header)) target = normal(dir "/" header)
            else if (exists(header)) target = normal(header)
            else next # a header of Qt, gtest or the build
            best = 0
            for (i = 1; i <= rulecount; i++)
                if (under(file, rulepath[i]) && (best == 0 || length(rulepath[i]) > length(rulepath[best]))) best = i
            if (best == 0) {
                if (!(file in unnamed)) print file ": no layer rule names this folder (scripts/includecheck.sh)"
                unnamed[file] = 1
                faults++
                next
            }
            ok = under(target, rulepath[best]) # its own folder or file
            m = split(allowed[best], entries, " ")
            for (i = 1; i <= m; i++) if (under(target, entries[i])) ok = 1
            if (!ok) {
                print file ":" line ": includes " target " (allowed: " (allowed[best] == "" ? "nothing of the program" : allowed[best]) ")"
                faults++
            }
        }
        END {
            if (faults > 0) { print faults " include(s) from a layer above"; exit 1 }
        }'
}

# The check must catch an include upwards in each direction a layer can be
# left, and pass what the layers allow.
selftest() {
    local tree
    tree=$(mktemp -d) || return 1
    trap 'rm -rf "$tree"' RETURN
    mkdir -p "$tree"/{platform,skin,bills,organiser,profiles,calculator,shell,popup,tests,fuzz}
    local folder
    for folder in platform skin bills organiser profiles calculator shell; do
        printf '#pragma once\n' >"$tree/$folder/$folder.h"
    done
    printf '#include "platform/platform.h"\n#include "skin.h"\n#include <QWidget>\n' >"$tree/skin/fine.cpp"
    printf '#include "organiser/organiser.h"\n#include "bills/bills.h"\n' >"$tree/profiles/fine.cpp"
    printf '#include "shell/shell.h"\n' >"$tree/tests/fine.cpp"
    printf '#include "skin/skin.h"\n' >"$tree/platform/up.cpp"
    printf '  #  include "organiser/organiser.h"\n' >"$tree/skin/up.h"
    printf '#include "organiser/organiser.h"\n' >"$tree/bills/up.cpp"
    printf '#include "shell/shell.h"\n' >"$tree/calculator/up.cpp"
    printf '#include "../shell/shell.h"\n' >"$tree/organiser/up.cpp"
    printf '#include "skin/skin.h"\n' >"$tree/popup/up.cpp"
    printf '#include "x.h"\n' >"$tree/stray.cpp"
    local expected actual
    expected=$(printf '%s\n' \
        'bills/up.cpp:1: includes organiser/organiser.h' \
        'calculator/up.cpp:1: includes shell/shell.h' \
        'organiser/up.cpp:1: includes shell/shell.h' \
        'platform/up.cpp:1: includes skin/skin.h' \
        'popup/up.cpp:1: includes skin/skin.h' \
        'skin/up.h:1: includes organiser/organiser.h' \
        'stray.cpp: no layer rule names this folder (scripts/includecheck.sh)')
    printf '#pragma once\n' >"$tree/x.h"
    actual=$(check "$tree" | grep -v 'include(s) from a layer above' | sed 's/ (allowed:.*//' | sort)
    if [ "$actual" != "$expected" ]; then
        echo "self-test: expected"
        echo "$expected"
        echo "self-test: found"
        echo "$actual"
        return 1
    fi
    rm "$tree"/*/up.* "$tree/stray.cpp"
    if ! check "$tree" >/dev/null; then
        echo "self-test: a tree within its layers was refused"
        check "$tree"
        return 1
    fi
    echo "self-test passed"
}

if [ "${1:-}" = --selftest ]; then
    selftest
else
    check "${1:-$(cd "$(dirname "$0")/.." && pwd)}"
fi
