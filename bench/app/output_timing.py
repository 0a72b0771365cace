#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Times the installed workbench's output side on a private X display:

- File › Copy of a 48-character Code 128 in the Bit Map and in the Metafile
  format: from the copy's start to the clipboard taken (goal: under 20 ms);
- the hot key, pressed with xdotool in another X client (xev): from the key
  grab's report to the clipboard taken (goal: under 50 ms), and from the
  press sent to xclip seeing the new clipboard (an upper bound that includes
  xdotool's and xclip's start-up).

    bench/app/output_timing.py [--prefix build-wire/install] [--runs 20]

The program writes the marks "copy"/"copied" and "hotkey"/"hotkey-copied" to
the file named by LINTOK_TRACE (monotonic clock, nanoseconds).
"""

import argparse
import os
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "app"))

from test_output import Clipboard, KeyWitness  # noqa: E402
from workbench_session import (DIALOG_CAPTION, LIST_PLACES, OPTIONS, SYMBOLOGIES,  # noqa: E402
                               Workbench, wait_for)

DATA = "Lintok 48 characters of Code 128 for the copies!"
assert len(DATA) == 48


def spans(trace, start, end):
    with open(trace) as f:
        marks = [line.split() for line in f]
    out, begun = [], None
    for what, ns in marks:
        if what == start:
            begun = int(ns)
        elif what == end and begun is not None:
            out.append((int(ns) - begun) / 1e6)
            begun = None
    return out


def summary(name, values, goal):
    values = sorted(values)
    p95 = values[min(len(values) - 1, int(len(values) * 0.95))]
    print(f"{name:40s} n={len(values):3d} median {statistics.median(values):7.2f} ms  "
          f"p95 {p95:7.2f} ms  max {values[-1]:7.2f} ms  goal < {goal} ms")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--prefix", default=os.path.join(ROOT, "build-wire", "install"))
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()

    trace = tempfile.NamedTemporaryFile(prefix="lintok-trace-", delete=False).name
    bench = Workbench(prefix=os.path.abspath(args.prefix), extra_env={"LINTOK_TRACE": trace})
    try:
        bench.start()
        clip = Clipboard(bench)
        bench.open_dialog()
        dialog = wait_for(lambda: bench.find_window(DIALOG_CAPTION), what="the dialog")
        bench.focus(dialog)
        bench.pick(dialog, LIST_PLACES["cmboBarcode"], SYMBOLOGIES.index("Code 128"))
        bench.pick(dialog, LIST_PLACES["cmboOptions"], OPTIONS["Code 128"].index("Subset B"))
        bench.keys("alt+s", wid=dialog)
        wait_for(lambda: bench.find_window(DIALOG_CAPTION) is None, what="the dialog to close")
        bench.focus()
        bench.type(DATA)

        results = {}
        for name, key, target in (("Bit Map", "b", "image/png"),
                                  ("Metafile", "m", "image/svg+xml")):
            bench.menu("f", "p", "f", key)
            open(trace, "w").close()
            for _ in range(args.runs):
                clip.empty()
                bench.menu("f", "c")
                wait_for(lambda: target in clip.targets(), what=target)
            results[name] = spans(trace, "copy", "copied")

        witness = KeyWitness(bench)
        bench.menu("f", "p", "f", "b")
        open(trace, "w").close()
        outside = []
        for i in range(args.runs):
            text = f"HOT {i}"
            clip.put_text(text)
            witness.bench.x("xdotool", "windowfocus", "--sync", witness.window)
            sent = time.monotonic()
            witness.bench.x("xdotool", "key", "alt+a")
            wait_for(lambda: "image/png" in clip.targets(), interval=0.002, what="the bitmap")
            outside.append((time.monotonic() - sent) * 1e3)
        inside = spans(trace, "hotkey", "hotkey-copied")
        witness.close()

        print(f"48-character Code 128, {args.runs} runs each")
        summary("File > Copy, Bit Map", results["Bit Map"], 20)
        summary("File > Copy, Metafile", results["Metafile"], 20)
        summary("hot key: report to clipboard taken", inside, 50)
        summary("hot key: xdotool sent to xclip sees it", outside, 50)
    finally:
        bench.stop()
        os.unlink(trace)


if __name__ == "__main__":
    main()
