#!/bin/bash
# Plays the real game on a virtual display with a sound device that never opens, and quits it each way a player
# can: by a signal, by closing the window, and by Escape and the exit popup. Each time the game must end at once,
# having stored the save and let go of its lock, so that the next start plays on it.
# Usage: stuck_sound.sh GAME PLAYTEST COMPILER
# The display's number is the first free one from CLOVER_TEST_DISPLAY on, or from 99.
set -euo pipefail

if [[ $# == 3 ]]; then
    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' EXIT
    xvfb-run --auto-servernum --server-num="${CLOVER_TEST_DISPLAY:-99}" --server-args="-screen 0 1280x720x24 -fbdir $folder" "$0" "$@" "$folder"
    exit
fi
game=$1 playtest=$2 compiler=$3 folder=$4
here=$(dirname "$0")
"$compiler" -x c -shared -fPIC -o "$folder/hanging_sound_device.so" "$here/hanging_sound_device.c"
"$compiler" -x c -o "$folder/close_window" "$here/close_window.c" -lX11

count() { od -An -v -tx4 -w4 "$folder/Xvfb_screen0" | grep -c "$1\$" || true; }
shows_farm() { (($(count 8ccb44) > 150000 && $(count fff6df) > 4000)); }
now() { date +%s%N; }

# How long the game may take to end after the player's last gesture, in milliseconds. The exit popup thanks the
# player for a second first.
declare -A allowed=([signal]=2000 [window]=2000 [popup]=3000)

for way in signal window popup; do
    # The preloaded library must come before the sanitizers' own, which would otherwise refuse to start.
    ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 LD_PRELOAD="$folder/hanging_sound_device.so" \
        SDL_VIDEODRIVER=x11 "$game" --variant Farm --size 1280x720 --save "$folder/save" 2>"$folder/log" &
    pid=$!
    started=$SECONDS
    until shows_farm; do
        kill -0 $pid 2>/dev/null || { echo "Before $way: the game ended before it drew the farm: $(cat "$folder/log")"; exit 1; }
        ((SECONDS < started + 60)) || { echo "Before $way: no farm was drawn."; kill -KILL $pid; exit 1; }
        sleep 0.5
    done
    # The buildings are placed a second after the farm appears.
    sleep 3

    case $way in
        signal) asked=$(now); kill -TERM $pid ;;
        window) window=$(xdotool search --name '^Clover Acres$' | head -1); asked=$(now); "$folder/close_window" "$window" ;;
        popup)
            xdotool mousemove 640 360 keydown Escape sleep 0.3 keyup Escape sleep 1.5
            # The popup's Yes button, in a window of 1280 x 720.
            xdotool mousemove 520 507 sleep 0.2 click 1
            asked=$(now)
            ;;
    esac
    while kill -0 $pid 2>/dev/null && (($(now) - asked < 10000000000)); do sleep 0.05; done
    took=$((($(now) - asked) / 1000000))
    if kill -0 $pid 2>/dev/null; then
        kill -KILL $pid
        echo "Quit by $way: the game was still running ${took} ms later."
        exit 1
    fi
    wait $pid || { echo "Quit by $way: the game failed: $(cat "$folder/log")"; exit 1; }
    ((took <= allowed[$way])) || { echo "Quit by $way: the game took ${took} ms to end."; exit 1; }
    echo "Quit by $way: ended in ${took} ms."

    # Only a clean quit stores the flag; the tool takes the save's lock as the next start would.
    echo 'expect IsFirtOpen == 1' >"$folder/quit.play"
    "$playtest" --save "$folder/save" "$folder/quit.play"
done
