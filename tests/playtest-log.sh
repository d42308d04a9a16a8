#!/usr/bin/env bash
# Plays a level with its progress going into a file, which should get a few plain lines rather than a line that is
# rewritten for a terminal.
# Usage: tests/playtest-log.sh PLAYTEST-PROGRAM
set -euo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT

# 150 runs come in six batches of 25, so that a line for each would be too many.
"$1" 1 --runs 150 --threads 2 >/dev/null 2>"$log"
if grep -q $'\r' "$log" || (($(wc -l <"$log") > 4)) || [[ $(tail -n 1 "$log") != "150 of 150 runs" ]]; then
    echo "FAILED: the progress in a file is not a few plain lines ending with the total:" >&2
    cat -A "$log" >&2
    exit 1
fi
