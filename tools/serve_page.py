#!/usr/bin/env python3
"""Serves the built page on this machine only, for trying it in a browser.

  serve_page.py SITE_DIR [PORT]

SITE_DIR holds the page's files, as scripts/web puts them in build/site.

Only the page's own files are served, each with its proper type; the address
to open is printed. Ctrl+C stops it.
"""
import http.server
import os
import sys

PAGE_FILES = {
    "/": ("index.html", "text/html; charset=utf-8"),
    "/index.html": ("index.html", "text/html; charset=utf-8"),
    "/pastorion.js": ("pastorion.js", "text/javascript; charset=utf-8"),
    "/pastorion.wasm": ("pastorion.wasm", "application/wasm"),
    "/pastorion.html": ("pastorion.html", "text/html; charset=utf-8"),
}


def handler_for(directory):
    class PageHandler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.answer(with_body=True)

        def do_HEAD(self):
            self.answer(with_body=False)

        def answer(self, with_body):
            entry = PAGE_FILES.get(self.path.split("?")[0])
            if entry is None:
                self.send_error(404)
                return
            with open(os.path.join(directory, entry[0]), "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", entry[1])
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if with_body:
                self.wfile.write(body)

        def log_message(self, *args):
            pass

    return PageHandler


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    directory = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8000
    for candidate in range(port, port + 20):
        try:
            server = http.server.ThreadingHTTPServer(("127.0.0.1", candidate), handler_for(directory))
            break
        except OSError:
            continue
    else:
        sys.exit(f"no free port from {port} to {port + 19}")
    print(f"Pastorion is at http://127.0.0.1:{server.server_port}/ (Ctrl+C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
