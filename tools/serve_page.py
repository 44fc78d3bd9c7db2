#!/usr/bin/env python3
"""Serves the built page for trying it in a browser.

  serve_page.py [--lan] SITE_DIR [PORT]

SITE_DIR holds the page's files, as scripts/web puts them in build/site.

On this machine only, or with --lan on every network interface, so that a
phone or tablet on the same network can open it: then each of this machine's
network addresses is printed, the first also as a QR code for a phone's
camera. Only the page's own files are served, each with its proper type, and
nothing can be changed through it. Ctrl+C stops it.
"""
import http.server
import os
import subprocess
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


def lan_addresses():
    """This machine's IPv4 addresses, but the loopback ones, as `ip` lists them."""
    try:
        listing = subprocess.run(["ip", "-4", "-o", "address", "show"], capture_output=True,
                                 text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return []
    addresses = []
    for line in listing.splitlines():
        fields = line.split()
        if "inet" in fields:
            address = fields[fields.index("inet") + 1].split("/")[0]
            if not address.startswith("127."):
                addresses.append(address)
    return addresses


def print_qr_code(text):
    """Draws text as a QR code in the terminal, light on dark whatever its colours."""
    try:
        subprocess.run(["qrencode", "-t", "ANSIUTF8", "-m", "2", text], check=True)
    except (OSError, subprocess.CalledProcessError):
        print("(no QR code: qrencode is not installed)")


def announce_lan(port):
    print("Pastorion is open to every machine on this network, read-only: anyone on it")
    print("can open the page too, not only you. Ctrl+C stops it.")
    addresses = lan_addresses()
    if not addresses:
        print("This machine has no network address but its own, so only it can open the page:")
    else:
        print("On a phone or tablet on the same network, open")
        for address in addresses:
            print(f"  http://{address}:{port}/")
        print("or point its camera at this code:", flush=True)
        print_qr_code(f"http://{addresses[0]}:{port}/")
        print("On this machine:")
    print(f"  http://127.0.0.1:{port}/", flush=True)


def main():
    args = sys.argv[1:]
    lan = "--lan" in args
    if lan:
        args.remove("--lan")
    if len(args) not in (1, 2):
        sys.exit(__doc__)
    directory = args[0]
    port = int(args[1]) if len(args) == 2 else 8000
    host = "0.0.0.0" if lan else "127.0.0.1"
    for candidate in range(port, port + 20):
        try:
            server = http.server.ThreadingHTTPServer((host, candidate), handler_for(directory))
            break
        except OSError:
            continue
    else:
        sys.exit(f"no free port from {port} to {port + 19}")
    if lan:
        announce_lan(server.server_port)
    else:
        print(f"Pastorion is at http://127.0.0.1:{server.server_port}/ (Ctrl+C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()


if __name__ == "__main__":
    main()
