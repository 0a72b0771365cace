#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Measures the installed workbench on a private X display, beside a minimal
Qt 6 Widgets window built from bench/app/bare_window in the same run:

- start to first paint: from launching the program to the end of the first
  paint of its preview (the bare window: of its label);
- key to repainted preview: from a key reaching the data box to the end of the
  next repaint of the preview, for a 48-character Code 128 (the bare window:
  a line edit whose text a label shows);
- resident memory one second after the first paint.

    bench/app/measure.py [--prefix install] [--build build] [--runs 10] [--keys 40]

The programs write their timings to the file named by LINTOK_TRACE (monotonic
clock, nanoseconds), so that the X server and xdotool add nothing to them.
"""

import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CAPTION = "LINTOK   Ver 1.15         Barcode by Orvane"
DIALOG = "  Barcode Symbology Selection"


def twips(value):
    return int(value * 96 / 1440 + 0.5)


class Display:
    """A private Xvfb on a display number of its own, answering before use."""

    def __init__(self):
        for _ in range(20):
            number = random.randrange(200, 2000)
            read_end, write_end = os.pipe()
            self.process = subprocess.Popen(
                # -noreset: see the Display of tests/app/workbench_session.py.
                ["Xvfb", f":{number}", "-displayfd", str(write_end), "-noreset", "-screen", "0",
                 "1280x1024x24", "-dpi", "96", "-nolisten", "tcp"], pass_fds=(write_end,),
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_end)
            with os.fdopen(read_end) as pipe:
                ready = pipe.readline().strip() == str(number)
            if ready and subprocess.run(["xdpyinfo", "-display", f":{number}"],
                                        capture_output=True).returncode == 0:
                self.name = f":{number}"
                return
            self.process.kill()
            self.process.wait()
        raise RuntimeError("no Xvfb could be started")

    def close(self):
        self.process.terminate()
        self.process.wait()


class Session:
    def __init__(self, prefix):
        self.home = tempfile.mkdtemp(prefix="lintok-bench-")
        self.display = Display()
        fonts = os.path.join(prefix, "share", "fonts", "truetype", "lintok")
        conf = os.path.join(self.home, "fonts.conf")
        with open(conf, "w") as f:
            f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                    '<fontconfig><include ignore_missing="yes">/etc/fonts/fonts.conf</include>'
                    f'<dir>{fonts}</dir><cachedir>{self.home}/fc</cachedir></fontconfig>\n')
        self.env = dict(os.environ, DISPLAY=self.display.name, FONTCONFIG_FILE=conf,
                        XDG_RUNTIME_DIR=self.home)
        for name in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR"):
            self.env.pop(name, None)

    def close(self):
        self.display.close()
        shutil.rmtree(self.home, ignore_errors=True)

    def run(self, *args):
        return subprocess.run(list(args), env=self.env, capture_output=True).stdout.decode()

    def launch(self, program, trace):
        env = dict(self.env, LINTOK_TRACE=trace)
        started = time.monotonic_ns()
        process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        return process, started

    def window(self, pid, name, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for wid in self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid),
                                "--name", "").split():
                if self.run("xdotool", "getwindowname", wid).rstrip("\n") == name:
                    return wid
            time.sleep(0.05)
        raise RuntimeError(f"no window {name!r}")


def trace_lines(path):
    try:
        with open(path) as f:
            return [(w, int(t)) for w, t in (line.split() for line in f if line.strip())]
    except FileNotFoundError:
        return []


def wait_first_paint(path, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for what, when in trace_lines(path):
            if what == "paint":
                return when
        time.sleep(0.005)
    raise RuntimeError("no first paint")


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def start_runs(session, programs, runs):
    """Start to first paint (ms) and resident memory (MB) of each program."""
    results = {name: ([], []) for name in programs}
    for _ in range(runs):
        for name, program in programs.items():  # alternating, so both see the same machine
            trace = os.path.join(session.home, f"{name}.trace")
            if os.path.exists(trace):
                os.remove(trace)
            process, started = session.launch(program, trace)
            painted = wait_first_paint(trace)
            time.sleep(1.0)
            results[name][0].append((painted - started) / 1e6)
            results[name][1].append(resident_mb(process.pid))
            stop(process)
    return results


def key_latencies(trace, keys_before):
    """Key to the end of the next paint (ms), for the keys after the first
    `keys_before`."""
    lines = trace_lines(trace)
    latencies = []
    key_index = 0
    pending = None
    for what, when in lines:
        if what == "key":
            key_index += 1
            pending = when if key_index > keys_before else None
        elif what == "paint" and pending is not None:
            latencies.append((when - pending) / 1e6)
            pending = None
    return latencies


def key_runs(session, program, name, keys, code128):
    trace = os.path.join(session.home, f"{name}-keys.trace")
    if os.path.exists(trace):
        os.remove(trace)
    process, _ = session.launch(program, trace)
    try:
        wait_first_paint(trace)
        caption = CAPTION if code128 else "bare window"
        window = session.window(process.pid, caption)
        session.run("xdotool", "windowfocus", "--sync", window)
        if code128:
            # Barcode (from the File menu: Alt-B is a hot key), the last
            # symbology of the list (Code 128), Select; then empty the data box.
            session.run("xdotool", "key", "--delay", "120", "alt+f", "Right", "Return")
            dialog = session.window(process.pid, DIALOG)
            session.run("xdotool", "windowfocus", "--sync", dialog)
            geometry = session.run("xdotool", "getwindowgeometry", "--shell", dialog)
            values = dict(line.split("=") for line in geometry.split())
            x = int(values["X"]) + twips(120 + 1575 // 2)
            y = int(values["Y"]) + twips(375 + 315 // 2)
            session.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")
            time.sleep(0.3)
            session.run("xdotool", "key", "--delay", "100", "End", "Return", "alt+s")
            time.sleep(0.5)
            session.run("xdotool", "windowfocus", "--sync", window)
        # 47 characters, then a 48th typed and taken back again and again.
        session.run("xdotool", "type", "--delay", "30", "A" * 47)
        time.sleep(0.5)
        prefix_keys = sum(1 for what, _ in trace_lines(trace) if what == "key")
        for _ in range(keys):
            session.run("xdotool", "key", "x")
            time.sleep(0.06)
            session.run("xdotool", "key", "BackSpace")
            time.sleep(0.06)
        time.sleep(0.3)
        if code128:
            # What was measured: the barcode box holds Code 128 of the 47 characters.
            session.run("xdotool", "key", "--delay", "120", "alt+f", "c")
            time.sleep(0.3)
            rtf = session.run("xclip", "-selection", "clipboard", "-t", "text/rtf", "-o")
            if "QX128" not in rtf or "A" * 47 not in rtf:
                raise RuntimeError("the data box did not hold the Code 128 data: " + rtf[:200])
        latencies = key_latencies(trace, prefix_keys)
        return latencies[0::2]  # the keys that make the 48th character
    finally:
        stop(process)


def summary(values):
    values = sorted(values)
    return (statistics.median(values), values[int(0.9 * (len(values) - 1))])


def build_bare_window(build):
    target = os.path.join(build, "bench-app-bare-window")
    subprocess.run(["cmake", "-S", os.path.join(HERE, "bare_window"), "-B", target, "-G",
                    "Ninja"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", target], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(target, "bare_window")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--prefix", default=os.path.join(ROOT, "install"))
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--keys", type=int, default=40)
    args = parser.parse_args()
    lintok = os.path.join(args.prefix, "bin", "lintok")
    if not os.access(lintok, os.X_OK):
        sys.exit(f"measure: no installed program at {lintok}")
    bare = build_bare_window(args.build)
    session = Session(args.prefix)
    try:
        starts = start_runs(session, {"bare": bare, "lintok": lintok}, args.runs)
        keys_lintok = key_runs(session, lintok, "lintok", args.keys, code128=True)
        keys_bare = key_runs(session, bare, "bare", args.keys, code128=False)
    finally:
        session.close()

    bare_start, lintok_start = summary(starts["bare"][0]), summary(starts["lintok"][0])
    bare_rss, lintok_rss = summary(starts["bare"][1]), summary(starts["lintok"][1])
    lintok_key, bare_key = summary(keys_lintok), summary(keys_bare)
    ratio = lintok_start[0] / bare_start[0]
    print(f"runs: {args.runs} starts of each, {len(keys_lintok)} and {len(keys_bare)} keys")
    print(f"{'':34}{'median':>10}{'p90':>10}")
    print(f"{'start to first paint, bare (ms)':34}{bare_start[0]:10.1f}{bare_start[1]:10.1f}")
    print(f"{'start to first paint, lintok (ms)':34}{lintok_start[0]:10.1f}{lintok_start[1]:10.1f}"
          f"   {ratio:.2f}x bare (target 1.5x)")
    print(f"{'resident after start, bare (MB)':34}{bare_rss[0]:10.1f}{bare_rss[1]:10.1f}")
    print(f"{'resident after start, lintok (MB)':34}{lintok_rss[0]:10.1f}{lintok_rss[1]:10.1f}"
          f"   (target 60 MB)")
    print(f"{'key to paint, bare label (ms)':34}{bare_key[0]:10.3f}{bare_key[1]:10.3f}")
    print(f"{'key to preview, Code 128/48 (ms)':34}{lintok_key[0]:10.3f}{lintok_key[1]:10.3f}"
          f"   (target 2 ms)")
    met = ratio <= 1.5 and lintok_rss[0] < 60 and lintok_key[0] < 2
    print("targets met" if met else "targets NOT met")
    return 0 if met else 1


if __name__ == "__main__":
    sys.exit(main())
