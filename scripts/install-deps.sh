#!/usr/bin/env bash
# Installs what building, testing and playing Wordfill needs on Debian 12, only what is missing.
set -euo pipefail
packages=(
    g++ cmake make pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
    fonts-dejavu-core
    nlohmann-json3-dev zlib1g-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    hunspell-nl hunspell-en-us libhunspell-dev
    xvfb xauth
    clang libclang-rt-14-dev
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
