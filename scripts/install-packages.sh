#!/usr/bin/env bash
# Installs the named Debian packages that are not installed yet (with apt-get, through sudo when
# not root); does nothing when all are there.
#   scripts/install-packages.sh PACKAGE...
# When another apt or dpkg holds its lock (an unattended upgrade, a second install) it waits for it,
# saying so, for up to WORDFILL_APT_LOCK_WAIT seconds (default 600), then gives up.
set -euo pipefail
usage() { sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; }
for package in "$@"; do
    case "$package" in
        -h|--help) usage; exit 0 ;;
        -*) echo "install-packages.sh: unknown option $package" >&2; usage >&2; exit 2 ;;
    esac
    # Debian package names: lower-case letters, digits and + - . (never a word apt takes as an option).
    [[ "$package" =~ ^[a-z0-9][a-z0-9+.-]+$ ]] || { echo "install-packages.sh: '$package' is not a package name" >&2; exit 2; }
done
missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
wait_limit=${WORDFILL_APT_LOCK_WAIT:-600}
[[ "$wait_limit" =~ ^[0-9]+$ ]] || { echo "install-packages.sh: WORDFILL_APT_LOCK_WAIT must be whole seconds" >&2; exit 2; }
# Runs apt-get; while it fails only because another process holds the lock, waits and tries again.
apt_get() {
    local waited=0 log status
    log=$(mktemp)
    while true; do
        status=0
        # Its errors go to a file first and are shown after: a tee beside it may not have written
        # them yet when the file is read.
        "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=0 "$@" 2>"$log" || status=$?
        cat "$log" >&2
        if [ "$status" -eq 0 ] || ! grep -qE "Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock" "$log"; then
            rm -f "$log"
            return "$status"
        fi
        if [ "$waited" -ge "$wait_limit" ]; then
            echo "install-packages.sh: another apt or dpkg still holds its lock after ${waited} s; try again later" >&2
            rm -f "$log"
            return "$status"
        fi
        echo "install-packages.sh: another apt or dpkg holds its lock; waiting (${waited} of ${wait_limit} s)" >&2
        sleep 5
        waited=$((waited + 5))
    done
}
apt_get update -q
apt_get install -y -q --no-install-recommends "${missing[@]}"
