#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""lintok-encode with data whose barcode would be of other data: no barcode,
the line number and the reason on standard error, exit status 1, the other
lines still encoded; complete GS1 numbers and the leading-digit option.

    lintok_encode_test.py LINTOK_ENCODE
"""

import os
import subprocess
import sys
import tempfile
import unittest

ENCODE = None
DRAWS = os.environ.get("LINTOK_ENCODE_DRAWS") == "1"  # built with drawing, fonts set up


def run(*args, data=None):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    return subprocess.run([ENCODE, *args], input=data, capture_output=True, env=env, timeout=120)


class Refusals(unittest.TestCase):
    def test_data_the_barcode_would_change_is_refused_with_the_reason(self):
        cases = [
            ("ean13", "4OO638133393", '"O" at position 2'),
            ("ean13", "40063813339", "the data has 11"),
            ("ean13", "12AB", '"A" at position 3'),
            ("ean13", "ABC", '"A" at position 1'),
            ("ean13", "4006381333932", "check digit at position 13 is 2"),
            ("msi", "12", "MSI Plessey takes 3 to 15 digits"),
            ("upce", "01234567", "check digit at position 8 is 7"),
            ("sscc", "300614141123456781", "check digit at position 18 is 1"),
            ("itf", "123", "even number of digits"),
        ]
        for symbology, data, reason in cases:
            for options in ([], ["--verify"]) if DRAWS else ([],):
                with self.subTest(symbology=symbology, data=data, options=options):
                    result = run(*options, symbology, data)
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(reason, result.stderr.decode())
                    self.assertEqual(result.stdout, b"\n")

    def test_a_refused_line_is_reported_and_the_others_are_drawn(self):
        lines = b"400638133393\n4OO638133393\nORDER-1\x0042\n4006381333931\n"
        result = run("ean13", "-", data=lines)
        self.assertEqual(result.returncode, 1)
        out = result.stdout.split(b"\n")
        self.assertEqual(out[1:3], [b"", b""])
        self.assertTrue(out[0])
        self.assertEqual(out[3], out[0])  # with its right check digit: the same barcode
        errors = result.stderr.decode()
        self.assertIn('line 2: no barcode: "O" at position 2', errors)
        self.assertIn("line 3: no barcode: byte 0 (NUL) at position 8", errors)
        if not DRAWS:
            return
        with tempfile.TemporaryDirectory() as folder:
            pattern = os.path.join(folder, "l%d.png")
            result = run("--verify", "--png", pattern, "ean13", "-", data=lines)
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertEqual(sorted(os.listdir(folder)), ["l1.png", "l4.png"])
            self.assertNotIn("reads", result.stderr.decode())

    def test_a_zero_byte_in_a_line_is_refused(self):
        result = run("code128", "-", data=b"ORDER-1\x0042\n")
        self.assertEqual(result.returncode, 1)
        self.assertIn("line 1: no barcode: byte 0 (NUL) at position 8", result.stderr.decode())


class Gs1Numbers(unittest.TestCase):
    def test_complete_numbers_and_the_leading_digit(self):
        cases = [
            (["sscc", "300614141123456782"], b"(00)  300614141123456782"),
            (["sscc", "0061414112345678"], b"(00)  300614141123456782"),
            (["--leading-digit", "3", "sscc", "0061414112345678"], b"(00)  300614141123456782"),
            (["ean14", "01234567890128"], b"(01)  01234567890128"),
            (["--leading-digit", "5", "ean14", "123456789012"], b"(01)  51234567890123"),
            (["upce", "01234565"], b"012345600005"),
        ]
        for args, text in cases:
            with self.subTest(args=args):
                result = run("--text", *args)
                self.assertEqual((result.returncode, result.stdout), (0, text + b"\n"), result.stderr)

    def test_a_leading_digit_the_symbology_has_not_is_a_usage_error(self):
        for args in (["--leading-digit", "9", "ean14", "123456789012"],
                     ["--leading-digit", "0", "sscc", "0061414112345678"],
                     ["--leading-digit", "3", "code128", "ABC"],
                     ["--leading-digit", "12", "ean14", "123456789012"]):
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual(result.returncode, 2)
                self.assertIn("--leading-digit", result.stderr.decode())
                self.assertEqual(result.stdout, b"")


if __name__ == "__main__":
    ENCODE = sys.argv.pop(1)
    unittest.main()
