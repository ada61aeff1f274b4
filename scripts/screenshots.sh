#!/usr/bin/env bash
# Renders the start screen, level 1, a drag in progress, the level-completed menu and the settings
# menu on one example device of each screen class (30 pictures) into the folder given (default
# screenshots/). Needs a built build-test/src/app/wordfill.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots}
game=build-test/src/app/wordfill
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# device, the camera's orthographic size of its class (for the drag's pixel positions)
devices=("640x960@326 4.0" "1080x1920@420 4.6" "1080x2340@400:android 5.28" "1125x2436@458:ios 5.62"
         "1536x2048@264 4.6" "1200x1920@224 4.7")

shot() {  # name device seconds [input lines...]
    local name=$1 device=$2 at=$3
    shift 3
    printf '%s\n' "$@" > "$work/input.txt"
    rm -rf "$work/data"
    "$game" --screenshot "$out/$name.png" --at "$at" --device "$device" --data-dir "$work/data" --seed 7 \
        --input "$work/input.txt" > /dev/null
}

for entry in "${devices[@]}"; do
    read -r device size <<< "$entry"
    tag=${device//[:@]/-}
    pixels=${device%%@*}
    width=${pixels%x*}
    height=${pixels#*x}
    # The middle loose tile of level 1 lies at world (0, -2.72); the camera looks at (0, 0).
    read -r x y y2 <<< "$(awk -v w="$width" -v h="$height" -v s="$size" 'BEGIN {
        ppu = h / (2 * s); printf "%d %d %d", w / 2, h / 2 + 2.72 * ppu, h / 2 + 0.9 * ppu }')"
    shot "$tag-1-start" "$device" 3.5 "0 move 0 0"
    shot "$tag-2-level1" "$device" 6.5 "3 tap StartButton"
    shot "$tag-3-drag" "$device" 7.0 "3 tap StartButton" "6.2 down $x $y" "6.5 move $x $(((y + y2) / 2))" \
        "6.8 move $((x + 20)) $y2"
    shot "$tag-5-settings" "$device" 7.5 "3 tap StartButton" "6.5 tap SettingsButton"
    # The bot plays level 1 to its end; the level-completed menu shows a few seconds later.
    rm -rf "$work/data"
    "$game" --screenshot "$out/$tag-4-levelcompleted.png" --at 22 --device "$device" --data-dir "$work/data" \
        --seed 7 --autoplay > /dev/null
done
echo "pictures in $out/"
