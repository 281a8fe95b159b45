#!/bin/bash
# Starts the real game on a virtual display of 1024 x 768: its first window must fit the display whole, in the shape
# of 1280 x 720, and must not let itself be made smaller than the interface can be read at.
# Usage: small_display.sh GAME
# The display's number is the first free one from CLOVER_TEST_DISPLAY on, or from 99.
set -euo pipefail

if [[ $# == 1 ]]; then
    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' EXIT
    xvfb-run --auto-servernum --server-num="${CLOVER_TEST_DISPLAY:-99}" --server-args="-screen 0 1024x768x24 -fbdir $folder" "$0" "$@" "$folder"
    exit
fi
game=$1 folder=$2

# The pixels of one colour in the display's frame buffer.
count() { od -An -v -tx4 -w4 "$folder/Xvfb_screen0" | grep -c "$1\$" || true; }
# The top bar's cream, and far more plain grass than the title picture has, in a window of 1024 x 576.
drawn() { (($(count 8ccb44) > 90000 && $(count fff6df) > 2500)); }

ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" --variant Farm --save "$folder/save" &
pid=$!
trap 'kill -KILL $pid 2>/dev/null || true; rm -rf "$folder"' EXIT
until drawn; do
    kill -0 $pid || { echo "The game ended before it drew the farm."; exit 1; }
    ((SECONDS < 60)) || { echo "No farm was drawn."; exit 1; }
    sleep 0.5
done

geometry=$(xwininfo -name "Clover Acres")
read -r x y width height < <(awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                                  /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}' <<<"$geometry")
echo "The window is ${width}x$height at $x,$y."
((width == 1024 && height == 576)) || { echo "It should be 1024x576, as large as fits in the shape of 1280x720."; exit 1; }
((x == 0 && y == 96)) || { echo "It should lie in the middle of the display, at 0,96."; exit 1; }

least=$(xprop -name "Clover Acres" WM_NORMAL_HINTS | sed -n 's/.*program specified minimum size: //p')
echo "It may not be made smaller than $least."
[[ $least == "1024 by 576" ]] || { echo "It should keep to at least 1024 by 576."; exit 1; }
kill -TERM $pid
wait $pid
