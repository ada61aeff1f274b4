#!/usr/bin/env bash
# Renders the start screen, level 1, a drag in progress, the level-completed menu, the settings
# menu and a hint being revealed on one example device of each screen class (36 pictures); level 1
# is played by dragging its three tiles.
#   scripts/screenshots.sh [FOLDER]   the 36 pictures into FOLDER (default screenshots/)
#   scripts/screenshots.sh --readme   the README's picture, docs/wordfill.png
# Uses the wordfill of build-test/ or build/ (scripts/tools.sh), or the one in WORDFILL_GAME.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; }
out=
readme=false
while [ $# -gt 0 ]; do
    case "$1" in
        -h|--help) usage; exit 0 ;;
        --readme) readme=true ;;
        -*) echo "screenshots.sh: unknown option $1" >&2; usage >&2; exit 2 ;;
        *)
            if [ -n "$out" ]; then echo "screenshots.sh: one folder only, not also $1" >&2; usage >&2; exit 2; fi
            out=$1 ;;
    esac
    shift
done
if $readme && [ -n "$out" ]; then echo "screenshots.sh: --readme writes into docs/ and takes no folder" >&2; exit 2; fi
game=${WORDFILL_GAME:-}
if [ -z "$game" ]; then
    for candidate in build-test/src/app/wordfill build/src/app/wordfill; do
        if [ -x "$candidate" ]; then game=$candidate; break; fi
    done
fi
if [ -z "$game" ] || [ ! -x "$game" ]; then
    echo "screenshots.sh: no wordfill binary; build one with scripts/tools.sh (or set WORDFILL_GAME)" >&2
    exit 1
fi
$readme && out=$(mktemp -d) || out=${out:-screenshots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"; if $readme; then rm -rf "$out"; fi' EXIT

# device, the camera's orthographic size of its class (for the drag's pixel positions)
devices=("640x960@326 4.0" "1080x1920@420 4.6" "1080x2340@400:android 5.28" "1125x2436@458:ios 5.62"
         "1536x2048@264 4.6" "1200x1920@224 4.7")
# The README's picture: a drag on level 1 of a phone, small enough to keep in the repository.
$readme && devices=("720x1280@280 4.6")

shot() {  # name device seconds [input lines...]
    local name=$1 device=$2 at=$3
    shift 3
    printf '%s\n' "$@" > "$work/input.txt"
    rm -rf "$work/data"
    "$game" --screenshot "$out/$name.png" --at "$at" --device "$device" --data-dir "$work/data" --seed 7 \
        --input "$work/input.txt" > /dev/null 2> "$work/log" || { cat "$work/log" >&2; exit 1; }
}

for entry in "${devices[@]}"; do
    read -r device size <<< "$entry"
    tag=${device//[:@]/-}
    pixels=${device%%@*}
    width=${pixels%x*}
    height=${pixels#*x}
    # Screen pixels of world points: the camera looks at (0, 0) with its class's size.
    at() { awk -v w="$width" -v h="$height" -v s="$size" -v x="$1" -v y="$2" 'BEGIN {
        ppu = h / (2 * s); printf "%d %d", w / 2 + x * ppu, h / 2 - y * ppu }'; }
    # Level 1: loose Я Р А at y -2.2; the empty squares are row 0 column 1 (x 0, y 2.25), row 1
    # column 0 (x -1.0608, y 1.34) and row 2 column 2 (x 0, y 0.43).
    tileR=$(at 0 -2.2); tileA=$(at 0.7072 -2.2); tileYa=$(at -0.7072 -2.2)
    # A dragged tile rides 0.7 above the finger, so the finger drops it 0.7 below the square.
    half=$(at 0.1 -1.6); row0=$(at 0 1.55); row1=$(at -1.0608 0.64); row2=$(at 0 -0.27)
    shot "$tag-1-start" "$device" 3.5 "0 move 0 0"
    shot "$tag-2-level1" "$device" 6.5 "3 tap StartButton"
    shot "$tag-3-drag" "$device" 7.0 "3 tap StartButton" "6.4 down $tileR" "6.6 move $half" "6.8 move $half"
    shot "$tag-4-levelcompleted" "$device" 13.5 "3 tap StartButton" \
        "6.0 down $tileA" "6.1 move $half" "6.2 move $row0" "6.4 up $row0" \
        "7.0 down $tileYa" "7.1 move $half" "7.2 move $row1" "7.4 up $row1" \
        "8.0 down $tileR" "8.1 move $half" "8.2 move $row2" "8.4 up $row2"
    shot "$tag-5-settings" "$device" 7.5 "3 tap StartButton" "6.5 tap SettingsButton"
    shot "$tag-6-hint" "$device" 6.62 "3 tap StartButton" "6.5 tap Button_Hint"
    $readme && break
done
if $readme; then
    mkdir -p docs
    cp "$out/${tag}-3-drag.png" docs/wordfill.png
    echo "picture in docs/wordfill.png"
    exit 0
fi
echo "pictures in $out/"
