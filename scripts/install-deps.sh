#!/usr/bin/env bash
# Installs what building, testing and playing Wordfill needs on Debian 12, only what is missing.
# Takes no arguments.
set -euo pipefail
usage() { sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; }
case "${1:-}" in
    -h|--help) usage; exit 0 ;;
    "") ;;
    *) echo "install-deps.sh: unknown argument $1 (it takes none)" >&2; usage >&2; exit 2 ;;
esac
packages=(
    g++ cmake make pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
    fonts-dejavu-core python3-fonttools libstb-dev
    nlohmann-json3-dev zlib1g-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    hunspell-nl hunspell-en-us libhunspell-dev
    xvfb xauth
    clang libclang-rt-14-dev
)
"$(dirname "$0")/install-packages.sh" "${packages[@]}"
