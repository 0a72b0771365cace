#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Batch drawing: lintok-encode beside zint's command line on the same lines.

For Code 128, EAN-13, EAN-8, UPC-A and Code 3 of 9 it writes LINES generated
lines to a file, then has each program draw one PNG (and one SVG) a line into
an empty folder, the two runs alternating (each first in every other run), RUNS
times. It prints the median wall and CPU time of each and the ratio
lintok-encode / zint (below 1: lintok-encode is faster), and the time of
lintok-encode --verify beside the plain run with the number of lines it
reports as not reading back.

zint is used only here; without it only lintok-encode is timed
(LINTOK_BENCH_TOOLS=1 scripts/install-deps.sh installs it).

  bench/encode/batch_drawing.py [--build build] [--lines 2000] [--runs 3]
"""
import argparse
import os
import random
import shutil
import statistics
import string
import subprocess
import sys
import tempfile
import time

# name, lintok-encode symbology, zint barcode type, line maker
SYMBOLOGIES = [
    ("Code 128", "code128", "20",
     lambda r: "".join(r.choice(string.ascii_letters + string.digits) for _ in range(20))),
    ("EAN-13", "ean13", "13", lambda r: "".join(r.choice(string.digits) for _ in range(12))),
    # zint draws seven digits given as EAN-13 as EAN-8.
    ("EAN-8", "ean8", "13", lambda r: "".join(r.choice(string.digits) for _ in range(7))),
    ("UPC-A", "upca", "34", lambda r: "".join(r.choice(string.digits) for _ in range(11))),
    ("Code 39", "code39", "8",
     lambda r: "".join(r.choice(string.ascii_uppercase + string.digits) for _ in range(12))),
]


def timed(command, stdin_path, env, may_report=False):
    """Wall seconds, CPU seconds (user + system) and the lines reported of one
    run; it must succeed, or with `may_report` end with 1 having reported lines."""
    with open(stdin_path, "rb") as stdin, tempfile.TemporaryFile() as errors:
        start = time.perf_counter()
        process = subprocess.Popen(command, stdin=stdin, stdout=subprocess.DEVNULL,
                                   stderr=errors, env=env)
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.perf_counter() - start
        errors.seek(0)
        error = errors.read().decode(errors="replace")
    reported = error.count(": line ")
    code = os.waitstatus_to_exitcode(status)
    if code != 0 and not (may_report and code == 1 and reported):
        sys.exit(f"failed: {' '.join(command)}\n{error[:2000]}")
    return wall, usage.ru_utime + usage.ru_stime, reported


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="build folder holding bin/lintok-encode")
    parser.add_argument("--lines", type=int, default=2000)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()

    encode = os.path.abspath(os.path.join(args.build, "bin", "lintok-encode"))
    if not os.access(encode, os.X_OK):
        sys.exit(f"{encode} is not built (cmake --build {args.build} --target lintok-encode)")
    zint = shutil.which("zint")
    if zint is None:
        print("zint is not installed: timing lintok-encode alone "
              "(LINTOK_BENCH_TOOLS=1 scripts/install-deps.sh installs it)")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp(prefix="lintok-xdg-"))

    rng = random.Random(2026)
    print(f"{args.lines} lines, median of {args.runs} runs, wall (CPU) seconds")
    print(f"{'symbology':10} {'form':4} {'lintok-encode':>15} {'zint':>15} {'ratio':>6} "
          f"{'--verify':>15}")
    with tempfile.TemporaryDirectory(prefix="lintok-batch-") as work:
        for name, ours, theirs, make in SYMBOLOGIES:
            lines = os.path.join(work, f"{ours}.txt")
            with open(lines, "w") as f:
                f.writelines(make(rng) + "\n" for _ in range(args.lines))
            for form in ("png", "svg"):
                times = {"ours": [], "zint": [], "verify": []}
                for run in range(args.runs):
                    def folder(who):
                        path = os.path.join(work, f"{who}-{ours}-{form}-{run}")
                        os.mkdir(path)
                        return path
                    def run_ours():
                        out = folder("ours")
                        times["ours"].append(timed(
                            [encode, f"--{form}", os.path.join(out, f"o%05d.{form}"), ours, "-"],
                            lines, env))

                    def run_zint():
                        out = folder("zint")
                        times["zint"].append(timed(
                            [zint, "--batch", f"--filetype={form}", "-b", theirs,
                             "-o", os.path.join(out, f"o~~~~~.{form}"), f"--input={lines}"],
                            lines, env))
                    # Each goes first in every other run: the file system's
                    # work left over from one run falls on both alike.
                    order = [run_ours, run_zint] if zint else [run_ours]
                    for job in order if run % 2 == 0 else reversed(order):
                        job()
                    if run == 0:
                        out = folder("verify")
                        times["verify"].append(timed(
                            [encode, "--verify", f"--{form}", os.path.join(out, f"o%05d.{form}"),
                             ours, "-"], lines, env, may_report=True))
                    for who in ("ours", "zint", "verify"):
                        shutil.rmtree(os.path.join(work, f"{who}-{ours}-{form}-{run}"),
                                      ignore_errors=True)

                def median(samples):
                    if not samples:
                        return None
                    return (statistics.median(s[0] for s in samples),
                            statistics.median(s[1] for s in samples))

                def shown(m):
                    return f"{m[0]:6.2f} ({m[1]:5.2f})" if m else f"{'-':>15}"

                mine, other, verify = median(times["ours"]), median(times["zint"]), median(
                    times["verify"])
                ratio = f"{mine[0] / other[0]:6.2f}" if other else f"{'-':>6}"
                unread = times["verify"][0][2]
                note = f"  {unread} lines do not read" if unread else ""
                print(f"{name:10} {form:4} {shown(mine):>15} {shown(other):>15} {ratio} "
                      f"{shown(verify):>15}{note}", flush=True)


if __name__ == "__main__":
    main()
