#!/bin/bash
# Starts the real game on a save that another copy is playing, on a virtual display, and waits for the window that
# tells the player why it cannot start.
# Usage: alert.sh GAME PLAYTEST
set -euo pipefail

if [[ $# == 2 ]]; then
    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' EXIT
    xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24" "$0" "$@" "$folder"
    exit
fi
game=$1 playtest=$2 folder=$3

# The first copy holds the save for as long as its input stays open.
mkfifo "$folder/input"
"$playtest" --save "$folder/save" <"$folder/input" >/dev/null 2>&1 &
exec 3>"$folder/input"
echo 'wait 1' >&3
until [[ -e $folder/save/save.db ]]; do sleep 0.1; done

# In a group of its own, with the process that SDL may fork to show the message.
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null setsid "$game" --save "$folder/save" 2>"$folder/log" 3>&- &
pid=$!
until xwininfo -root -tree | grep '"Clover Acres cannot start"' >/dev/null; do
    kill -0 $pid 2>/dev/null || { echo "The game ended and showed nothing. It said: $(cat "$folder/log")"; exit 1; }
    ((SECONDS < 60)) || { echo "No message was shown."; kill -KILL -- -$pid; exit 1; }
    sleep 0.5
done
{ kill -KILL -- -$pid; wait $pid; } 2>/dev/null || true
grep -q 'already running' "$folder/log" || { echo "The console was not told: $(cat "$folder/log")"; exit 1; }
exec 3>&-
wait
