#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Checks that every source file of the tree carries its SPDX licence line.

    scripts/spdx.py            lists the files without one (exit 1 if any)
    scripts/spdx.py --add      adds the line where it is missing

The code is under Apache-2.0; the barcode fonts (built by fonts/builder) are
under OFL-1.1 and carry their licence in their name tables. Data files (fuzz
seeds, test fixtures, the Debian changelog and copyright, the licence texts)
carry none.
"""
import os
import re
import subprocess
import sys

TAG = "SPDX-License-Identifier: Apache-2.0"

# Files that carry no line: data read as it stands, or licence texts.
SKIP = re.compile(
    r"(^|/)(LICENSE|LICENSES/.*|fonts/OFL\.txt|packaging/copyright|packaging/changelog\.Debian\.in"
    r"|office/description-en\.txt|windows/zip/README\.txt)$"
    r"|/fuzz/seeds/|\.(rtf|pyc|ttf|png)$")

HASH = re.compile(r"(CMakeLists\.txt|\.(py|sh|cmake|pc\.in|desktop|gitignore|clang-format|clang-tidy"
                  r"|editorconfig)|/triggers|\.ci/run|debian/.*)$")
SLASH = re.compile(r"\.(c|cc|cpp|h|hpp|idl)$")
XML = re.compile(r"\.(xml|xml\.in|xcu|xcs|components|conf|conf\.in|svg|HLP|md)$")
SEMI = re.compile(r"\.def$")
QUOTE = re.compile(r"\.bas$")
ROFF = re.compile(r"\.[1-9](\.in)?$")
BLOCK = re.compile(r"\.map$")


def comment(path):
    if SLASH.search(path):
        return f"// {TAG}\n"
    if HASH.search(path):
        return f"# {TAG}\n"
    if XML.search(path):
        return f"<!-- {TAG} -->\n"
    if SEMI.search(path):
        return f"; {TAG}\n"
    if QUOTE.search(path):
        return f"' {TAG}\n"
    if BLOCK.search(path):
        return f"/* {TAG} */\n"
    if ROFF.search(path):
        return f'.\\" {TAG}\n'
    return None


def insert_at(path, lines):
    """The line index where the SPDX line goes: after a shebang, an XML
    declaration, a doctype or a VBA module's attribute line."""
    i = 0
    if lines and (lines[0].startswith("#!") or lines[0].startswith("<?xml")
                  or lines[0].upper().startswith("<!DOCTYPE")
                  or lines[0].startswith("Attribute VB_Name")):
        i = 1
    return i


def sources(root):
    out = subprocess.run(["git", "ls-files", "-z"], cwd=root, capture_output=True, check=True).stdout
    for p in out.decode().split("\0"):
        if p and not SKIP.search(p) and os.path.isfile(os.path.join(root, p)):
            yield p


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    add = "--add" in sys.argv[1:]
    missing = []
    for p in sources(root):
        full = os.path.join(root, p)
        with open(full, encoding="utf-8", errors="surrogateescape") as f:
            text = f.read()
        if "SPDX-License-Identifier:" in "\n".join(text.splitlines()[:5]):
            continue
        c = comment(p)
        if c is None:
            missing.append(p + " (no comment style known)")
            continue
        if not add:
            missing.append(p)
            continue
        lines = text.splitlines(keepends=True)
        i = insert_at(p, lines)
        lines.insert(i, c)
        with open(full, "w", encoding="utf-8", errors="surrogateescape") as f:
            f.write("".join(lines))
    for m in missing:
        print(f"{m}: no SPDX-License-Identifier line", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
