#!/usr/bin/env python3
"""Lists the functions that can be on the stack when the program suspends.

  suspending_functions.py WASM_DIS MODULE.wasm OUT.txt ROOT...

MODULE.wasm is the program linked without ASYNCIFY and with its function
names kept; each ROOT names the functions (an import, most often; a pattern
with * may name several) that suspend.
OUT.txt gets every function that can reach a root, one to a line as
ASYNCIFY_ONLY takes them: only those are instrumented, so that the drawing,
the text and the sound, which never wait, run at full speed.

A call reaches what it calls. An indirect call, and a call through one of
the exception runtime's invoke_* imports whose target is not a constant,
may reach every function of the table with its signature. The C++ and C
runtime's own indirect calls (the new and terminate handlers, type_info's
virtual functions, printf's output) never call the program, nor does the
machine's reading of the screen's text, and are left out. Fails when a root
is missing, so that a renamed import cannot leave the list empty.
"""
import fnmatch
import re
import subprocess
import sys
from collections import defaultdict

# Functions whose indirect calls never lead back into the program.
NEVER_SUSPENDING = [
    "operator new*", "std::terminate*", "abort*", "__cxa_*", "__cxxabiv1::*",
    "printf_core", "out", "pad", "fmt_fp", "pop_arg",
    # The screen's text is read through the program's text source, which only
    # reads the rows it keeps.
    "pc::Machine::ReadChangedText*",
]


def unescape(name):
    """A name as the text format escapes it, as the program spells it."""
    return re.sub(r"\\([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), name)


def signature(params, results):
    return (tuple(params), tuple(results))


class Module:
    def __init__(self, text):
        self.signature = {}
        self.imports = set()
        self.calls = defaultdict(set)           # direct calls
        self.indirect = defaultdict(set)        # signatures of call_indirect
        self.invoked = defaultdict(set)         # table indexes given to invoke_*
        self.invoked_dynamic = defaultdict(set) # invoke_* with a computed index
        self.table = {}
        self.types = {}
        current = None
        lines = text.split("\n")
        for i, line in enumerate(lines):
            m = re.match(r' \(type \$(\S+) \(func(.*)\)\)$', line)
            if m:
                self.types[m.group(1)] = self.parse_signature(m.group(2))
                continue
            m = re.match(r' \(import "[^"]*" "[^"]*" \(func \$(\S+)(.*)\)\)$', line)
            if m:
                self.imports.add(m.group(1))
                self.signature[m.group(1)] = self.parse_signature(m.group(2))
                continue
            m = re.match(r' \(func \$(\S+)(.*)$', line)
            if m:
                current = m.group(1)
                self.signature[current] = self.parse_signature(m.group(2))
                continue
            m = re.match(r' \(elem \(i32\.const (\d+)\)(.*)\)$', line)
            if m:
                first = int(m.group(1))
                for n, name in enumerate(re.findall(r'\$(\S+?)(?=[ )]|$)', m.group(2))):
                    self.table[first + n] = name
                continue
            if current is None:
                continue
            for callee in re.findall(r'\(call \$(\S+)', line):
                if callee.startswith("invoke_"):
                    index = re.match(r'\s*\(i32\.const (\d+)\)$', lines[i + 1])
                    if index:
                        self.invoked[current].add(int(index.group(1)))
                    else:
                        self.invoked_dynamic[current].add(callee)
                else:
                    self.calls[current].add(callee)
            for type_name in re.findall(r'\(call_indirect (?:\$\S+ )?\(type \$(\S+)\)', line):
                self.indirect[current].add(self.types[type_name])

    @staticmethod
    def parse_signature(text):
        params = []
        for group in re.findall(r'\(param ([^)]*)\)', text):
            # Named parameters read "$0 i32"; unnamed ones "i32 i32".
            params += [word for word in group.split() if not word.startswith("$")]
        results = " ".join(re.findall(r'\(result ([^)]*)\)', text)).split()
        return signature(params, results)

    def invoke_target(self, invoke):
        params, results = self.signature[invoke]
        return signature(params[1:], results)


def suspending(module, roots):
    never = lambda name: any(fnmatch.fnmatchcase(unescape(name), p) for p in NEVER_SUSPENDING)
    reached = set(roots)
    by_signature = defaultdict(set)
    for name in module.table.values():
        by_signature[module.signature[name]].add(name)
    changed = True
    while changed:
        changed = False
        live = {sig for sig, names in by_signature.items() if names & reached}
        for name in module.signature:
            if name in reached or name in module.imports or never(name):
                continue
            if (module.calls[name] & reached
                    or any(module.table[i] in reached for i in module.invoked[name])
                    or module.indirect[name] & live
                    or any(module.invoke_target(c) in live for c in module.invoked_dynamic[name])):
                reached.add(name)
                changed = True
    return sorted(unescape(name) for name in reached if name not in module.imports)


def main(wasm_dis, wasm, out, *roots):
    if not roots:
        sys.exit(__doc__)
    text = subprocess.run([wasm_dis, wasm], check=True, capture_output=True, text=True).stdout
    module = Module(text)
    named = {root: {name for name in module.signature if fnmatch.fnmatchcase(unescape(name), root)}
             for root in roots}
    missing = [root for root, names in named.items() if not names]
    if missing:
        sys.exit(f"{wasm} has no function {', '.join(missing)} to suspend in")
    names = suspending(module, set().union(*named.values()))
    # The trampolines that the exception runtime's invoke_* imports call back
    # through exist only in the ASYNCIFY build; each may be on the stack.
    names.append("dynCall_*")
    # emcc reads a dot in these names as a blank (an old way to write blanks
    # on a command line): a wildcard stands in for it.
    with open(out, "w", encoding="utf-8") as f:
        f.write("".join(name.replace(".", "*") + "\n" for name in names))


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
