# SPDX-License-Identifier: Apache-2.0
"""F1 and the Help commands open the help window at the topic of what has
the focus."""

import unittest

from workbench_session import DIALOG_CAPTION, LIST_PLACES, SYMBOLOGIES, WorkbenchTest, wait_for

HELP = "LINTOK Help"


class HelpTest(WorkbenchTest):
    def help_title(self):
        b = self.bench
        return wait_for(lambda: next((name for _, name, _ in b.visible_windows()
                                      if name.startswith(HELP)), None), what="the help window")

    def close_help(self):
        b = self.bench
        for wid, name, _ in b.visible_windows():
            if name.startswith(HELP):
                b.keys("Escape", wid=wid)
        wait_for(lambda: not any(name.startswith(HELP) for _, name, _ in b.visible_windows()),
                 what="the help window to close")
        b.focus()

    def test_f1_in_the_data_box_follows_the_symbology(self):
        b = self.bench
        b.keys("F1")
        self.assertEqual(self.help_title(), HELP)
        self.close_help()
        self.choose("Code 128")
        b.keys("F1")
        self.assertEqual(self.help_title(), HELP + " - Code 128")
        self.close_help()
        b.menu("h")
        self.assertEqual(self.help_title(), HELP + " - Code 128")

    def test_f1_in_a_menu_gives_the_highlighted_command(self):
        b = self.bench
        b.menu("f")
        b.keys("F1")  # Copy is highlighted
        self.assertEqual(self.help_title(), HELP + " - Copying a barcode")

    def test_help_button_of_the_dialog(self):
        b = self.bench
        b.open_dialog()
        dialog = wait_for(lambda: b.find_window(DIALOG_CAPTION), what="the dialog")
        b.pick(dialog, LIST_PLACES["cmboBarcode"], SYMBOLOGIES.index("EAN 13"))
        b.keys("alt+h", wid=dialog)
        self.assertEqual(self.help_title(), HELP + " - EAN-13")
        self.close_help()
        b.pick(dialog, LIST_PLACES["cmboFont"], 0)
        b.keys("alt+h", wid=dialog)
        self.assertEqual(self.help_title(), HELP + " - Barcode fonts")


if __name__ == "__main__":
    unittest.main()
