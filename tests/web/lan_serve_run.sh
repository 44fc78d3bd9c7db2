#!/usr/bin/env bash
# `scripts/run --web --lan`, as a minister starts it to open the page on a
# phone: it warns that others on the network can open it, prints each of the
# machine's network addresses, draws the first as a QR code that decodes to
# it, serves the page's files and nothing else, changes nothing, and stops on
# Ctrl+C. Everything is fetched through 127.0.0.1 only.
#   tests/web/lan_serve_run.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
server=""
stop_server() { [ -z "$server" ] || kill -INT -- "-$server" 2>/dev/null || true; }
trap 'stop_server; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# In a process group of its own, with Ctrl+C's signal not ignored, as a
# terminal starts it.
set -m
scripts/run --web --lan >"$work/out" 2>"$work/err" &
server=$!
set +m
for _ in $(seq 600); do
  grep -q "http://127\.0\.0\.1:" "$work/out" && break
  kill -0 "$server" 2>/dev/null || { cat "$work/out" "$work/err"; echo "FAIL: it ended"; exit 1; }
  sleep 0.2
done
local_url=$(grep -o "http://127\.0\.0\.1:[0-9]*/" "$work/out") ||
  { cat "$work/out" "$work/err"; echo "FAIL: no address printed"; exit 1; }
port=${local_url##*:}
port=${port%/}

# Listening on every interface, where the test cannot reach but through
# loopback.
listening=$(ss -Hltn "sport = :$port" | awk '{print $4}')
[ "$listening" == "0.0.0.0:$port" ] || fail "listening on '$listening', expected 0.0.0.0:$port"

if ! grep -q "anyone on it" "$work/out" || ! grep -q "can open the page too" "$work/out"; then
  fail "no warning that others on the network can open the page"
fi
grep -q "Ctrl+C stops it" "$work/out" || fail "it does not say how to stop it"

# The addresses: one a line, each of the machine's IPv4 addresses but
# loopback, in the order `ip` lists them.
expected=$(ip -4 -o address show | awk '{print $4}' | cut -d/ -f1 | grep -v '^127\.' |
  sed "s|.*|  http://&:$port/|" || true)
printed=$(grep -E "^  http://" "$work/out" | grep -v "127\.0\.0\.1" || true)
[ "$printed" == "$expected" ] || fail "printed addresses '$printed', expected '$expected'"

if [ -n "$expected" ]; then
  # The QR code as the terminal shows it: each character two modules high,
  # a block light, a space dark. Drawn into a PNG, it must read back as the
  # first address.
  first=$(head -1 <<<"$expected" | sed 's/^  //')
  python3 - "$work/out" "$work/qr.png" <<'EOF'
import re, struct, sys, zlib
rows = []
for line in open(sys.argv[1], encoding="utf-8"):
    if "\x1b[" not in line:
        continue
    text = re.sub(r"\x1b\[[0-9;]*m", "", line.rstrip("\n"))
    halves = {"\u2588": (1, 1), "\u2580": (1, 0), "\u2584": (0, 1), " ": (0, 0)}
    rows.append([halves[c][0] for c in text])
    rows.append([halves[c][1] for c in text])
scale, margin = 8, 4
width = (len(rows[0]) + 2 * margin) * scale
lines = [[1] * (len(rows[0]) + 2 * margin)] * margin
lines += [[1] * margin + row + [1] * margin for row in rows]
lines += [[1] * (len(rows[0]) + 2 * margin)] * margin
raw = b"".join(b"\0" + bytes(255 * m for m in row for _ in range(scale))
               for row in lines for _ in range(scale))
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, len(lines) * scale, 8, 0, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
open(sys.argv[2], "wb").write(png)
EOF
  decoded=$(zbarimg --raw -q "$work/qr.png" 2>/dev/null || true)
  [ "$decoded" == "$first" ] || fail "the QR code reads '$decoded', expected '$first'"
else
  grep -q "no network address but its own" "$work/out" || fail "no word that only this machine can open it"
fi

# The page's files, byte for byte, with their types.
site_dir=build/site
# path | file | type
served=(
  "/|index.html|text/html; charset=utf-8"
  "/index.html|index.html|text/html; charset=utf-8"
  "/pastorion.js|pastorion.js|text/javascript; charset=utf-8"
  "/pastorion.wasm|pastorion.wasm|application/wasm"
  "/pastorion.html|pastorion.html|text/html; charset=utf-8"
)
for entry in "${served[@]}"; do
  IFS='|' read -r path file type <<<"$entry"
  got_type=$(curl -sf -o "$work/body" -w '%{content_type}' "http://127.0.0.1:$port$path") ||
    { fail "$path: not served"; continue; }
  [ "$got_type" == "$type" ] || fail "$path: type '$got_type', expected '$type'"
  cmp -s "$work/body" "$site_dir/$file" || fail "$path: not the page's $file"
done

# Nothing else: no way out of the folder, no source, no listing.
refused=(/../CMakeLists.txt /../../etc/passwd /%2e%2e/CMakeLists.txt /CMakeLists.txt /src/main.cpp
  /tools/serve_page.py /build/ /build/web/index.html /CMakeCache.txt /pastorion.wasm/
  /.git/HEAD)
for path in "${refused[@]}"; do
  status=$(curl -s --path-as-is -o /dev/null -w '%{http_code}' "http://127.0.0.1:$port$path")
  [ "$status" == 404 ] || fail "$path: answered $status, expected 404"
done
# Read-only: only GET and HEAD are answered.
for method in POST PUT DELETE; do
  status=$(curl -s -X "$method" -o /dev/null -w '%{http_code}' "http://127.0.0.1:$port/index.html")
  [ "$status" == 501 ] || fail "$method: answered $status, expected 501"
done

# Ctrl+C stops it, and the port is free again.
kill -INT -- "-$server"
for _ in $(seq 50); do
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$server" 2>/dev/null; then
  fail "Ctrl+C did not stop it"
else
  server=""
  curl -s -o /dev/null "http://127.0.0.1:$port/" && fail "port $port still answers after Ctrl+C"
fi

[ "$failures" -eq 0 ] || { cat "$work/out" "$work/err"; exit 1; }
echo "the page is served to the network as it should be"
