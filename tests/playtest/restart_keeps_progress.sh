#!/usr/bin/env bash
# Wins stage 1-1 in one run of the game, then starts the game again on the same save: the second run must skip the
# intro and the first stage, open the main page on stage 1-2, and show the win's pay in the top bar.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$playtest" stage 1 --save-dir "$folder/save" >"$folder/first.log" 2>&1 || {
    tail -5 "$folder/first.log"
    echo "the first run did not win stage 1-1" >&2
    exit 1
}
printf 'wait 25\nexpect "(singleton) UIManager/Canvas/MainRoot/MainPage"\ndump\n' >"$folder/second.txt"
"$playtest" script "$folder/second.txt" --save-dir "$folder/save" >"$folder/second.log" 2>&1 || {
    tail -5 "$folder/second.log"
    echo "the second run did not open the main page" >&2
    exit 1
}
grep -q 'MainPage/Progress/Stage .*"Greyharbour 1-2"' "$folder/second.log" || {
    echo "the main page does not lead to stage 1-2 after the restart" >&2
    exit 1
}
coins=$(sed -n 's|.*TopBar/Bar/Coin/Count .*"\([0-9]*\)"$|\1|p' "$folder/second.log")
((${coins:-0} > 0)) || {
    echo "the win's coins are gone after the restart (top bar: \"$coins\")" >&2
    exit 1
}
echo "restarted on stage 1-2 with $coins coins"
