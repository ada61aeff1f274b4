#!/usr/bin/env python3
"""Serves a Wordfill site folder on 127.0.0.1 the way a real host should: compressed (gzip) when
the browser accepts it, content-hashed files cached for a year as immutable, the page, the
manifest, the service worker and the remote settings revalidated on every visit.

    serve-site.py FOLDER PORT [--next-free]

With --next-free a busy PORT gives way to the next free one of the following 20; the address
served is printed either way."""
import errno
import gzip
import http.server
import re
import sys
from pathlib import Path

HASHED = re.compile(r"\.[0-9a-f]{10}\.[a-z0-9]+$")
TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}
COMPRESSED = {".html", ".js", ".wasm", ".data", ".json", ".webmanifest"}
TRIES = 20


def cache_control(name):
    if HASHED.search(name):
        return "public, max-age=31536000, immutable"
    # The page and the worker point at everything else; they are asked for anew each time.
    return "no-cache"


class SiteHandler(http.server.BaseHTTPRequestHandler):
    root = Path(".")
    gzipped = {}  # path -> (modification time, bytes)

    def log_message(self, format, *args):  # one quiet line a request on stderr
        sys.stderr.write("%s %s\n" % (self.command, format % args))

    def file_for(self):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path.endswith("/"):
            path += "index.html"
        try:
            target = (self.root / path.lstrip("/")).resolve()
        except (OSError, ValueError):
            return None
        # Nothing outside the folder, whatever the address says.
        if self.root not in target.parents or not target.is_file():
            return None
        return target

    def do_HEAD(self):
        self.answer(with_body=False)

    def do_GET(self):
        self.answer(with_body=True)

    def answer(self, with_body):
        target = self.file_for()
        if target is None:
            self.send_error(404)
            return
        body = target.read_bytes()
        encoding = None
        accepts = self.headers.get("Accept-Encoding", "")
        if target.suffix in COMPRESSED and "gzip" in accepts:
            stamp = target.stat().st_mtime_ns
            cached = self.gzipped.get(target)
            if not cached or cached[0] != stamp:
                cached = (stamp, gzip.compress(body, compresslevel=9))
                self.gzipped[target] = cached
            body = cached[1]
            encoding = "gzip"
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(target.suffix, "application/octet-stream"))
        self.send_header("Cache-Control", cache_control(target.name))
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if with_body:
            self.wfile.write(body)


def main(argv):
    if len(argv) in (2, 3) and argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0
    if len(argv) not in (3, 4) or (len(argv) == 4 and argv[3] != "--next-free"):
        sys.stderr.write("usage: serve-site.py FOLDER PORT [--next-free]\n")
        return 2
    root = Path(argv[1]).resolve()
    if not (root / "index.html").is_file():
        sys.stderr.write("serve-site.py: no index.html in %s\n" % root)
        return 2
    try:
        port = int(argv[2])
    except ValueError:
        port = -1
    if not 0 < port < 65536:
        sys.stderr.write("serve-site.py: the port must be a number from 1 to 65535, not %s\n" % argv[2])
        return 2
    SiteHandler.root = root
    tries = TRIES if len(argv) == 4 else 1
    for candidate in range(port, min(port + tries, 65536)):
        try:
            server = http.server.ThreadingHTTPServer(("127.0.0.1", candidate), SiteHandler)
        except OSError as error:
            if error.errno != errno.EADDRINUSE:
                raise
            if tries == 1:
                sys.stderr.write("serve-site.py: port %d is already in use; choose another with --port N\n" % candidate)
                return 1
            continue
        if candidate != port:
            print("Port %d is in use; serving on %d instead." % (port, candidate))
        print("Serving the game on http://127.0.0.1:%d/ (Ctrl+C stops)" % candidate, flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
        return 0
    sys.stderr.write("serve-site.py: ports %d to %d are all in use; choose another with --port N\n" % (port, port + tries - 1))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
