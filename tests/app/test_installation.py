# SPDX-License-Identifier: Apache-2.0
"""The start-up check: the help file and each library the program loads,
in that order; the first one missing ends the program with a message naming
it and the folder where it was looked for."""

import os
import shutil
import subprocess
import tempfile
import unittest

from workbench_session import PREFIX, Workbench, wait_for

CAPTION = " Installation Error"


class InstallationTest(unittest.TestCase):
    def setUp(self):
        if not PREFIX:
            self.skipTest("LINTOK_PREFIX is not set")
        self.copy = tempfile.mkdtemp(prefix="lintok-install-")
        self.addCleanup(shutil.rmtree, self.copy, True)
        for part in ("bin", "lib", "share"):
            shutil.copytree(os.path.join(PREFIX, part), os.path.join(self.copy, part),
                            symlinks=True)

    def start_without(self, *missing):
        for path in missing:
            os.remove(os.path.join(self.copy, path))
        bench = Workbench(prefix=self.copy)
        self.addCleanup(bench.stop)
        bench.stderr = tempfile.TemporaryFile()
        bench.process = subprocess.Popen([os.path.join(self.copy, "bin", "lintok")],
                                         env=bench.env, cwd="/", stdout=subprocess.DEVNULL,
                                         stderr=bench.stderr)
        return bench

    def expect_message(self, bench, file, folder):
        box = wait_for(lambda: bench.find_window(CAPTION), what="the installation message")
        self.assertIsNone(bench.find_window("LINTOK   Ver 1.15         Barcode by Orvane"))
        bench.keys("Return", wid=box)
        self.assertEqual(bench.process.wait(timeout=10), 1)
        text = bench.error_output()
        self.assertIn("A major software component is\nmissing from this application.\n\n"
                      f"File :- {file}\n\nDirectory:- {folder}\n\n"
                      "Application will be Terminated", text)

    def test_missing_encoder_library(self):
        bench = self.start_without("lib/libQXBCB_32.so.1")
        self.expect_message(bench, "libQXBCB_32.so.1", os.path.join(self.copy, "lib"))

    def test_the_first_missing_file_is_named(self):
        bench = self.start_without("lib/libQXBCB_32.so.1", "share/lintok/LINTOK.HLP")
        self.expect_message(bench, "LINTOK.HLP", os.path.join(self.copy, "share", "lintok"))

    def test_starts_from_any_folder(self):
        bench = self.start_without()
        # A copied installation starts with no font cache of its own: on a
        # busy machine (the test command runs two tests at a time, some of
        # them LibreOffice) its first start has been seen to pass 30 s.
        wait_for(lambda: bench.find_window("LINTOK   Ver 1.15         Barcode by Orvane"),
                 timeout=60, what="the main window")
        self.assertIsNone(bench.find_window(CAPTION))


if __name__ == "__main__":
    unittest.main()
