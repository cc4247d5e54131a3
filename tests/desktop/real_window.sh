#!/usr/bin/env bash
# Runs the game in a real X window on a virtual display for a few seconds, then closes it as a desktop session
# does (SIGTERM). It must have opened its window through X and must end cleanly, keeping its save folder.
set -euo pipefail
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

status=0
xvfb-run -a -s "-screen 0 1280x720x24" timeout --preserve-status -s TERM -k 10 3 \
    "$game" --window 640x360 --save-dir "$folder/saves" >"$folder/log" 2>&1 || status=$?
cat "$folder/log"
if ((status != 0)); then
    echo "the game ended with $status" >&2
    exit 1
fi
grep -q "on the x11 driver" "$folder/log" || { echo "no X window was opened" >&2; exit 1; }
[[ -f $folder/saves/preferences.db ]] || { echo "no preferences were kept" >&2; exit 1; }
