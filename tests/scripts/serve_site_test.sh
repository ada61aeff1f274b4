#!/usr/bin/env bash
# The site server of scripts/play-web.sh asked for what a hostile or careless browser may ask: each
# address outside the folder, and one too long for the file system, gets a 404 (not a dropped
# connection), and the server keeps answering.
set -uo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/site"
echo '<!doctype html><title>site</title>' >"$work/site/index.html"
echo 'secret' >"$work/outside.txt"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 scripts/site/serve-site.py "$work/site" "$port" >"$work/out" 2>"$work/err" &
server=$!
python3 - "$port" <<'PY'
import http.client, sys, time

port = int(sys.argv[1])

def ask(path):
    for _ in range(100):  # the server may still be starting
        try:
            connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
            connection.request("GET", path)
            response = connection.getresponse()
            return response.status, response.read()
        except ConnectionRefusedError:
            time.sleep(0.05)
        except (http.client.HTTPException, OSError) as error:
            return repr(error), b""
    return "no server", b""

failures = 0
cases = [
    ("/", 200),
    ("/index.html", 200),
    ("/nothere.js", 404),
    ("/../outside.txt", 404),
    ("/%2e%2e/outside.txt", 404),
    ("/" + "a" * 5000, 404),
    ("/" + "/".join(["b" * 200] * 30), 404),
    ("/index.html", 200),
]
for path, expected in cases:
    status, body = ask(path)
    if status != expected or b"secret" in body:
        print("FAIL: %s... answered %s, expected %s" % (path[:40], status, expected))
        failures += 1
sys.exit(1 if failures else 0)
PY
status=$?
[ "$status" -eq 0 ] || { echo "server's standard error:"; head -c 2000 "$work/err"; exit 1; }
echo "the site server answers every address, also hostile ones"
