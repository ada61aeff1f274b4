#!/usr/bin/env bash
# Every script of scripts/ as a user meets it: --help prints its usage (words, not code) and exits
# 0 without building or installing anything; a wrong argument exits 2 with the reason. And
# install-packages.sh waits while another apt holds the lock, then installs.
set -uo pipefail
cd "$(dirname "$0")/../.."
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect STATUS TEXT COMMAND...: the command exits STATUS and its output holds TEXT.
expect() {
    local status=$1 text=$2 actual
    shift 2
    "$@" >"$work/out" 2>&1
    actual=$?
    [ "$actual" -eq "$status" ] || fail "$* exited $actual, expected $status: $(head -c 600 "$work/out")"
    grep -qF -- "$text" "$work/out" || fail "$* did not say '$text': $(head -c 600 "$work/out")"
}

for script in scripts/*.sh; do
    for flag in --help -h; do
        # A usage that installs or builds would take minutes; it must be at once.
        timeout 10 "$script" "$flag" >"$work/out" 2>"$work/err"
        status=$?
        [ "$status" -eq 0 ] || fail "$script $flag exited $status: $(head -c 600 "$work/err")"
        [ -s "$work/out" ] || fail "$script $flag printed no usage"
        [ ! -s "$work/err" ] || fail "$script $flag wrote to standard error: $(head -c 600 "$work/err")"
        # Words for a reader: no line of the script's own code.
        if grep -qE '^(set -|cd |usage\(\)|[a-z_]+=|\s*(if|for|case|exec) )' "$work/out"; then
            fail "$script $flag prints code: $(head -c 600 "$work/out")"
        fi
    done
    # Each script says what it takes or passes on, so an option it does not know is refused (play.sh
    # passes everything on to the game, which refuses it after the build).
    [ "$script" = scripts/play.sh ] && continue
    expect 2 "--no-such-option" timeout 10 "$script" --no-such-option
done

expect 2 "--seconds needs a value" scripts/fuzz.sh --seconds
expect 2 "--runs needs a whole number" scripts/fuzz.sh --runs lots
expect 2 "no fuzz target named 'nosuch'" scripts/fuzz.sh --runs 5 nosuch
expect 2 "-R needs a value" scripts/test.sh -R
expect 2 "unknown argument extra" scripts/test.sh -R scenario extra
expect 2 "one folder only" scripts/screenshots.sh a b
expect 2 "is not a package name" scripts/install-packages.sh 'bad name'
expect 2 "--port needs a number from 1 to 65535" scripts/play-web.sh --port
expect 2 "--port needs a number from 1 to 65535" scripts/play-web.sh --port 70000
expect 2 "--out needs a folder" scripts/build-web.sh --out
expect 2 "unknown argument --fast" scripts/install-web-deps.sh --fast

# The site server on a port another program holds: an asked-for port is refused in one line; the
# default gives way to the next free port and says which.
mkdir -p "$work/site"
echo "<!doctype html>" >"$work/site/index.html"
holder_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -c 'import socket, sys, time; s=socket.socket(); s.bind(("127.0.0.1", int(sys.argv[1]))); s.listen(); time.sleep(60)' \
    "$holder_port" &
holder=$!
sleep 0.5
expect 1 "port $holder_port is already in use" timeout 10 python3 scripts/site/serve-site.py "$work/site" "$holder_port"
timeout 5 python3 scripts/site/serve-site.py "$work/site" "$holder_port" --next-free >"$work/served" 2>&1
grep -qE "Port $holder_port is in use; serving on [0-9]+ instead" "$work/served" ||
    fail "serve-site.py --next-free did not move on from a busy port: $(head -c 300 "$work/served")"
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null

# install-packages.sh with stand-ins for apt-get, dpkg-query, id and sleep: the first two apt-get
# runs find the lock taken, the third works.
fake="$work/bin"
mkdir -p "$fake"
cat >"$fake/apt-get" <<'FAKE'
#!/usr/bin/env bash
count=$(cat "$APT_COUNT" 2>/dev/null || echo 0)
echo $((count + 1)) >"$APT_COUNT"
echo "apt-get $*" >>"$APT_LOG"
if [ "$count" -lt "$APT_LOCKED_RUNS" ]; then
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
    exit 100
fi
exit 0
FAKE
printf '#!/bin/sh\nexit 1\n' >"$fake/dpkg-query"
printf '#!/bin/sh\necho 0\n' >"$fake/id"
printf '#!/bin/sh\nexit 0\n' >"$fake/sleep"
chmod +x "$fake"/*
export APT_COUNT="$work/count" APT_LOG="$work/apt.log" APT_LOCKED_RUNS=2
PATH="$fake:$PATH" expect 0 "another apt or dpkg holds its lock; waiting" scripts/install-packages.sh hello
grep -q "apt-get .*install -y -q --no-install-recommends hello" "$APT_LOG" || fail "the package was not installed after the wait: $(cat "$APT_LOG")"
[ "$(cat "$APT_COUNT")" -eq 4 ] || fail "expected two refused and two good apt-get runs, got $(cat "$APT_COUNT")"
# With no time to wait it gives up with apt's own status and says so.
rm -f "$APT_COUNT"
APT_LOCKED_RUNS=99 WORDFILL_APT_LOCK_WAIT=0 PATH="$fake:$PATH" expect 100 "still holds its lock" scripts/install-packages.sh hello

if [ "$failures" -gt 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "every script answers --help and refuses what it does not take"
