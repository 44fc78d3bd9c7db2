#!/usr/bin/env python3
"""Assembles the page from its template, style sheet, script and icon.

  make_page.py OUT.html TEMPLATE CSS PAGE_JS ICON_SVG [PROGRAM_JS PROGRAM_WASM]

Without the program the page loads pastorion.js and pastorion.wasm from
beside it; with them, the script goes into the page and the WebAssembly too,
as base64 in a data block that the script instantiates (inlined_wasm.js), and
the page then needs nothing else. The Content-Security-Policy names each
inline script and style by its hash and forbids every connection, but the one
that fetches the program's WebAssembly when it is a file of its own.
"""
import base64
import hashlib
import re
import sys
import urllib.parse


def source_hash(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def main(out, template, css, page_js, icon, program_js=None, program_wasm=None):
    read = lambda path: open(path, encoding="utf-8").read()
    css_text, page_text = read(css), read(page_js)
    scripts = [source_hash(page_text), "'wasm-unsafe-eval'"]
    if program_js is None:
        program_tag = ""
        scripts.insert(0, "'self'")
        connect = "'self'"
    else:
        program_text = read(program_js)
        with open(program_wasm, "rb") as f:
            wasm_base64 = base64.b64encode(f.read()).decode("ascii")
        # A data block is never run, so the policy need not name it.
        program_tag = ('<script type="application/octet-stream" id="program-wasm">' + wasm_base64 +
                       "</script><script>" + program_text + "</script>")
        scripts.insert(0, source_hash(program_text))
        connect = "'none'"
    policy = "; ".join([
        "default-src 'none'",
        "script-src " + " ".join(scripts),
        "style-src " + source_hash(css_text),
        "img-src data:",
        "connect-src " + connect,
        "base-uri 'none'",
        "form-action 'none'",
    ])
    # The icon without its XML declaration and comments, on one line.
    icon_svg = re.sub(r"<\?xml.*?\?>|<!--.*?-->", "", read(icon), flags=re.S)
    icon_url = "data:image/svg+xml," + urllib.parse.quote(" ".join(icon_svg.split()))
    page = read(template)
    for name, value in [("CONTENT_SECURITY_POLICY", policy), ("ICON_DATA_URL", icon_url),
                        ("PAGE_CSS", css_text), ("PROGRAM_SCRIPT", program_tag),
                        ("PAGE_SCRIPT", page_text)]:
        page = page.replace("@" + name + "@", value)
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    if len(sys.argv) not in (6, 8):
        sys.exit(__doc__)
    main(*sys.argv[1:])
