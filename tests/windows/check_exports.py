#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The Windows DLLs as a caller sees them, read with objdump -p and -d:

- each exports exactly its three entry points, under their plain names;
- each imports only DLLs that every Windows has (the C and C++ run-time are
  linked in);
- 32-bit: each entry point returns with "ret $N", N the bytes of its
  arguments, so the callee cleans the stack as __stdcall asks (VBA's Declare
  calls that way).

Usage: check_exports.py WIDTH BIN_FOLDER
"""
import os
import re
import subprocess
import sys

EXPORTS = {
    "QXBCA_32.dll": {"TTFBarA": 8, "TTFTextA": 8, "Exist1": 4},
    "QXBCB_32.dll": {"TTFBarB": 8, "TTFTextB": 8, "Exist1": 4},
}
SYSTEM_DLLS = {"kernel32.dll", "msvcrt.dll", "oleaut32.dll", "user32.dll", "advapi32.dll"}


def main():
    width, folder = sys.argv[1], sys.argv[2]
    objdump = ("i686" if width == "32" else "x86_64") + "-w64-mingw32-objdump"
    failures = []
    for dll, entries in EXPORTS.items():
        path = os.path.join(folder, dll)
        headers = subprocess.run([objdump, "-p", path], check=True, capture_output=True, text=True).stdout
        imports = sorted(set(re.findall(r"DLL Name: (\S+)", headers)))
        names = re.findall(r"^\s*\[\s*(\d+)\] (\S+)$", headers.split("[Ordinal/Name Pointer] Table")[1], re.M)
        rvas = dict(re.findall(r"\[\s*(\d+)\] \+base\[\s*\d+\]\s+([0-9a-f]+) Export RVA", headers))
        base = int(re.search(r"^ImageBase\s+([0-9a-f]+)", headers, re.M).group(1), 16)
        print(f"{width}-bit {dll}: {os.path.getsize(path)} bytes, imports {', '.join(imports)}, "
              f"exports {', '.join(n for _, n in names)}")
        if sorted(n for _, n in names) != sorted(entries):
            failures.append(f"{dll} exports {[n for _, n in names]}, not {sorted(entries)}")
        foreign = [i for i in imports if i.lower() not in SYSTEM_DLLS]
        if foreign:
            failures.append(f"{dll} needs DLLs that Windows does not have: {foreign}")
        if width != "32":
            continue
        for index, name in names:
            start = base + int(rvas[index], 16)
            code = subprocess.run([objdump, "-d", f"--start-address={start:#x}",
                                   f"--stop-address={start + 4096:#x}", path],
                                  check=True, capture_output=True, text=True).stdout
            ret = re.search(r"\tret\s*(\$0x([0-9a-f]+))?", code)
            cleaned = int(ret.group(2), 16) if ret and ret.group(2) else 0
            print(f"  {name}: returns with {ret.group(0).strip() if ret else '?'}")
            if cleaned != entries[name]:
                failures.append(f"{dll} {name} cleans {cleaned} bytes, not {entries[name]} (__stdcall)")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
