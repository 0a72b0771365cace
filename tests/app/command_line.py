# SPDX-License-Identifier: Apache-2.0
"""The command-line programs from the build tree, under hostile arguments,
environments and inputs: what they answer without a display, what they refuse
before writing anything, and how they report what they could not write or read.

    python3 command_line.py --encode BIN/lintok-encode --lintok BIN/lintok
"""
import argparse
import os
import subprocess
import sys
import tempfile
import unittest

ENCODE = LINTOK = None


def environment(**changes):
    """This process's environment without a display, changed as given
    (None removes a variable)."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    for name, value in changes.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


def run(program, args, stdin=b"", env=None, cwd=None, stdout=subprocess.PIPE):
    return subprocess.run([program] + args, input=stdin, stdout=stdout, stderr=subprocess.PIPE,
                          env=env or environment(), cwd=cwd, timeout=120)


class AnswersWithoutDisplay(unittest.TestCase):
    def test_help_and_version(self):
        hostile = environment(QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=None)
        for program, args, says in [
            (ENCODE, ["--version"], b"lintok-encode (LINTOK) "),
            (LINTOK, ["--version"], b"lintok (LINTOK) "),
            (LINTOK, ["--help"], b"usage: lintok"),
            (LINTOK, ["-platform", "xcb", "--help"], b"usage: lintok"),
        ]:
            with self.subTest(program=os.path.basename(program), args=args):
                done = run(program, args, env=hostile)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertTrue(done.stdout.startswith(says), done.stdout)
                self.assertEqual(done.stderr, b"")


class DrawsOffScreen(unittest.TestCase):
    """Qt sees neither the arguments nor the platform the environment names,
    and says nothing on a normal run."""

    def test_environments_and_arguments(self):
        for args, env, exit_code in [
            (["--png", "a.png", "code128", "ABC"], {}, 0),
            (["--png", "a.png", "code128", "ABC"], {"QT_QPA_PLATFORM": "xcb"}, 0),
            (["--png", "a.png", "code128", "ABC"], {"XDG_RUNTIME_DIR": None}, 0),
            (["--svg", "a.svg", "code128", "ABC"],
             {"QT_QPA_PLATFORM": "xcb", "QT_QPA_PLATFORMTHEME": "gtk3", "XDG_RUNTIME_DIR": None}, 0),
            (["--verify", "code128", "ABC"], {"QT_QPA_PLATFORM": "wayland"}, 0),
            (["--png", "-platform", "code128", "ABC"], {}, 2),
            (["--png", "a.png", "--font", "-platform", "code128", "ABC"], {}, 2),
        ]:
            with self.subTest(args=args, env=env), tempfile.TemporaryDirectory() as folder:
                done = run(ENCODE, args, env=environment(**env), cwd=folder)
                self.assertEqual(done.returncode, exit_code, done.stderr)
                if exit_code == 0:
                    self.assertEqual(done.stderr, b"")
                else:
                    self.assertTrue(done.stderr.startswith(b"lintok-encode: --"), done.stderr)
                    self.assertEqual(os.listdir(folder), [])


class RefusesBeforeWriting(unittest.TestCase):
    def test_refusals(self):
        for args, stdin, says in [
            (["--png", "a.png", "--font", "NoSuchFont", "code128", "ABC"], b"", b'"NoSuchFont"'),
            (["--verify", "--font", "NoSuchFont", "code128", "ABC"], b"", b'"NoSuchFont"'),
            (["--png", "a.png", "code128", "-"], b"ONE\nTWO\n", b"more than one line"),
            (["--png", "a%d.png", "--svg", "b.svg", "code128", "-"], b"ONE\n\n", b"more than one"),
            (["--png", "a", "--svg", "a", "code128", "ABC"], b"", b"a and a"),
            (["--wmf", "x%d", "--emf", "./x%d", "code128", "-"], b"ONE\n", b"x%d and ./x%d"),
        ]:
            with self.subTest(args=args), tempfile.TemporaryDirectory() as folder:
                done = run(ENCODE, args, stdin, cwd=folder)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertIn(says, done.stderr)
                self.assertEqual(os.listdir(folder), [])
                self.assertEqual(done.stdout, b"")

    def test_a_fixed_name_takes_one_line(self):
        with tempfile.TemporaryDirectory() as folder:
            done = run(ENCODE, ["--png", "a.png", "code128", "-"], b"ONE\n", cwd=folder)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(os.listdir(folder), ["a.png"])


class ReportsWhatItCannotWrite(unittest.TestCase):
    def test_write_errors_name_the_file_and_the_reason(self):
        for args, says in [
            (["code128", "ABC"], b"standard output: No space left on device"),
            (["--hex", "code128", "-"], b"standard output: No space left on device"),
            (["--list"], b"standard output: No space left on device"),
            (["--png", "no/such/folder/a.png", "code128", "ABC"],
             b"no/such/folder/a.png: No such file or directory"),
        ]:
            with self.subTest(args=args), open("/dev/full", "wb") as full:
                done = run(ENCODE, args, b"A\n" * 10000, stdout=full)
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertIn(b"lintok-encode: cannot write ", done.stderr)
                self.assertIn(says, done.stderr)


class ReadsAnyInput(unittest.TestCase):
    @staticmethod
    def encode_measured(chunks):
        """lintok-encode code128 - fed `chunks`: exit code, output, error and
        its largest resident size in kilobytes."""
        process = subprocess.Popen([ENCODE, "code128", "-"], stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   env=environment())
        try:
            for chunk in chunks:
                process.stdin.write(chunk)
            process.stdin.close()
        except BrokenPipeError:
            pass
        out, err = process.stdout.read(), process.stderr.read()
        process.stdout.close()
        process.stderr.close()
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
        return process.returncode, out, err, usage.ru_maxrss

    def test_a_huge_line_is_refused_in_little_memory(self):
        _, abc, _, baseline = self.encode_measured([b"ABC\n"])
        # 64 MB with no line end, then an ordinary line.
        megabyte = b"x" * (1 << 20)
        code, out, err, largest = self.encode_measured([megabyte] * 64 + [b"\nABC\n"])
        self.assertEqual(code, 1, err)
        self.assertLess(largest, baseline + 16 * 1024)  # kilobytes
        self.assertIn(b"line 1: no barcode: longer than", err)
        self.assertEqual(out, b"\n" + abc)

    def test_the_bound_counts_no_line_end(self):
        for line, cut in [(b"x" * 4096 + b"\r\n", False), (b"x" * 4096, False),
                          (b"x" * 4096 + b"\r", False), (b"x" * 4097 + b"\n", True),
                          (b"x" * 4096 + b"\rx\n", True)]:
            with self.subTest(length=len(line), end=line[-2:]):
                done = run(ENCODE, ["code128", "-"], line + b"ABC\n" if line.endswith(b"\n")
                           else line)
                self.assertEqual(done.returncode, 1)
                self.assertEqual(b"longer than 4096" in done.stderr, cut, done.stderr)

    def test_a_nul_is_not_cut_off(self):
        # The whole line reaches the check: nothing of "ORDER-1" alone is made.
        for args in (["code128", "-"], ["--verify", "--png", "o%d.png", "code128", "-"]):
            with self.subTest(args=args), tempfile.TemporaryDirectory() as folder:
                done = run(ENCODE, args, b"ORDER-1\x0042\nOK\n", cwd=folder)
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertIn(b"line 1: ", done.stderr)
                self.assertNotIn(b"line 2", done.stderr)
                if args[0] == "code128":
                    ok = run(ENCODE, ["code128", "OK"]).stdout
                    self.assertEqual(done.stdout, b"\n" + ok)
                else:
                    self.assertEqual(os.listdir(folder), ["o2.png"])

    def test_verify_reads_del_and_control_characters(self):
        with tempfile.TemporaryDirectory() as folder:
            done = run(ENCODE, ["--verify", "--png", "v%d.png", "code128", "-"],
                       b"a\x7fb\n\x01\x02\n\x7f\nx\x1fy\n", cwd=folder)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(done.stderr, b"")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--encode", required=True)
    parser.add_argument("--lintok", required=True)
    options, rest = parser.parse_known_args()
    ENCODE, LINTOK = os.path.abspath(options.encode), os.path.abspath(options.lintok)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
