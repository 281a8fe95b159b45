#!/bin/bash
# Starts the real game on a virtual display, waits until a farm is drawn, and closes it.
# Usage: window.sh GAME PLAYTEST
# The display's number is the first free one from CLOVER_TEST_DISPLAY on, or from 99.
set -euo pipefail

if [[ $# == 2 ]]; then
    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' EXIT
    xvfb-run --auto-servernum --server-num="${CLOVER_TEST_DISPLAY:-99}" --server-args="-screen 0 1280x720x24 -fbdir $folder" "$0" "$@" "$folder"
    exit
fi
game=$1 playtest=$2 folder=$3

# The pixels of one colour in the display's frame buffer.
count() { od -An -v -tx4 -w4 "$folder/Xvfb_screen0" | grep -c "$1\$" || true; }
# The same in the top tenth of the screen, the first rows of the dump, where the top bar's counters are: a picture
# turned over on its way to the window has them at the bottom.
count_top() {
    tail -c $((1280 * 720 * 4)) "$folder/Xvfb_screen0" | head -c $((1280 * 72 * 4)) | od -An -v -tx4 -w4 | grep -c "$1\$" || true
}
# The top bar's cream, above all at the top, and far more plain grass than the title picture has.
shows_farm() { (($(count 8ccb44) > 150000 && $(count fff6df) > 4000 && $(count_top fff6df) > 6000)); }

# D-Bus and the graphics driver keep memory at exit, so leaks are left to the tests that need no display.
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" --variant Farm --size 1280x720 --save "$folder/save" &
pid=$!
until shows_farm; do
    kill -0 $pid || { echo "The game ended before it drew the farm."; exit 1; }
    ((SECONDS < 60)) || { echo "No farm was drawn."; kill -KILL $pid; exit 1; }
    sleep 0.5
done

# To the game this is the same as closing its window. Only a clean quit stores the flag.
kill -TERM $pid
wait $pid
echo 'expect IsFirtOpen == 1' >"$folder/quit.play"
"$playtest" --save "$folder/save" "$folder/quit.play"
