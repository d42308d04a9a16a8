#!/usr/bin/env bash
# Fails on an include that points to a folder which the including one may not use. The linker catches most of
# these, but not a header that holds all its code.
set -euo pipefail
cd "$(dirname "$0")/../src"

screens="base ecs player engine online ui"
declare -A may_use=(
    [base]=""
    [ecs]="base"
    [player]="base ecs"
    [board]="base ecs player"
    [chain]="base ecs player board"
    [online]="base ecs player"
    [engine]="base"
    [server]="base"
    [platform]="base ecs player engine online"
    [ui]="$screens"
    [presentation]="$screens board chain"
    [popups]="$screens board chain presentation"
    [versus]="$screens board chain presentation popups"
    [app]="$screens board chain presentation popups versus platform server"
)

status=0
for folder in */; do
    folder=${folder%/}
    allowed=$(tr ' ' '|' <<<"$folder ${may_use[$folder]}")
    if grep -rn '^#include "' "$folder" | grep -vE "#include \"(${allowed%|})/"; then
        status=1
    fi
done
if grep -rnE '^#include <(SDL|curl)' --exclude-dir=platform .; then
    status=1
fi
exit $status
