#!/bin/bash
# Plays a copy of the installed game in which one file is damaged or missing. The player must be told to reinstall:
# in a message on the farm, for a file that the game does without, or, for one that it cannot start without, in what
# the game says as it ends.
# Usage: damaged_install.sh PLAYTEST
set -euo pipefail
playtest=$1 build=$(dirname "$(readlink -f "$1")")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

sentence="Some of the game's files are damaged. Reinstall the game."
# How each file is damaged, and whether the farm still comes up.
cases=(
    "garbage atlas/farm.pictures plays"
    "missing atlas/ui.pictures plays"
    "half atlas/title.pictures plays"
    "garbage Sounds/sfx_click.flac plays"
    "garbage locales/en-UK.json plays"
    "half rigs/bakery.json plays"
    "garbage tables/shop.json ends"
    "half atlas/icons.json ends"
    "missing maps/farm.json ends"
    "garbage tracks/farm.flac ends"
)
# Each picture is read when it is first drawn, and the game's message comes a frame later; the first picture is of
# the loading screen.
cat >"$folder/play" <<PLAY
allow "reinstall the game"
wait 0.5
shot $folder/shot.png
wait 12
shot $folder/shot.png
wait 2
see
PLAY

for case in "${cases[@]}"; do
    read -r damage file outcome <<<"$case"
    copy=$folder/game
    rm -rf "$copy" && mkdir "$copy"
    # Links, not copies: the damaged file alone is written anew.
    cp --link "$playtest" "$copy/playtest"
    cp -R --dereference --link "$build/assets" "$copy/assets"
    original=$build/assets/$file
    [[ -f $original ]] || { echo "There is no $file to damage."; exit 1; }
    rm "$copy/assets/$file"
    case $damage in
        garbage) head -c "$(stat -c %s "$original")" /dev/urandom >"$copy/assets/$file" ;;
        half) head -c $(($(stat -c %s "$original") / 2)) "$original" >"$copy/assets/$file" ;;
    esac

    status=0
    "$copy/playtest" --variant Farm "$folder/play" >"$folder/out" 2>"$folder/log" || status=$?
    if [[ $outcome == plays ]]; then
        ((status == 0)) || { echo "With $file $damage, the game failed: $(tail -3 "$folder/log" | cut -c1-300)"; exit 1; }
        grep -qF "$sentence\\n\\n$file\"" "$folder/out" ||
            { echo "With $file $damage, the player was not told."; exit 1; }
    else
        ((status != 0)) && LC_ALL=C grep -aq "$file.*: reinstall the game" "$folder/log" ||
            { echo "With $file $damage, the game did not end saying so: $(tail -3 "$folder/log" | cut -c1-300)"; exit 1; }
    fi
    echo "$file $damage: told"
done
