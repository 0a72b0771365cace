# SPDX-License-Identifier: Apache-2.0
"""The main window as the program starts, its preferences and status panels."""

import unittest

from workbench_session import CAPTION, PINK, WorkbenchTest


class StartTest(WorkbenchTest):
    def test_caption_size_and_first_preview(self):
        b = self.bench
        self.assertEqual(b.find_window(CAPTION), b.window)
        _, _, width, height = b.geometry()
        client_width, client_height = b.client_size()
        self.assertEqual(width, client_width)
        self.assertGreater(height, client_height, "a menu bar above the client area")
        b.wait_preview(("Code39", "CODE 3 OF 9"))

    def test_first_copy_is_the_designed_barcode_box(self):
        # The first preview is drawn before the dialog picks the first installed
        # font: the barcode box holds the data in the default font at 36 points.
        font, half_points, text = self.bench.copy()
        self.assertEqual(font, "QX39MD36")
        self.assertEqual(half_points, 72)
        self.assertEqual(text, self.bench.encode("code39", "CODE 3 OF 9"))


class PanelTest(WorkbenchTest):
    def test_hrc_panel_in_font_image_mode_shows_message_8(self):
        b = self.bench
        b.click(*b.panel_centre(1))
        text = b.warning_text()
        self.assertIn("Option only VALID when", text)
        self.assertIn("Metafile copy mode selected.", text)
        wid = b.warning_window()
        x, y, w, h = b.geometry(wid)
        self.assertEqual(b.pixel(x + 4, y + h - 4), PINK)
        # Keys do not close it; its button's mnemonic does.
        b.keys("Return", "space", "Escape", "x", wid=wid)
        self.assertIsNotNone(b.warning_window())
        b.close_warning()
        font, _, _ = b.copy()
        self.assertEqual(font, "QX39MD36", "the window works again after the message")

    def test_location_panel_in_metafile_mode_shows_message_9_only_when_disabled(self):
        b = self.bench
        b.menu("f", "p", "f", "m")
        b.click(*b.panel_centre(2))  # Location is enabled with the metafile format
        self.assertIsNone(b.warning_window())
        b.click(*b.panel_centre(1))  # H.R.C. on, then off: Location disabled again
        b.click(*b.panel_centre(1))
        self.assertIsNone(b.warning_window())
        b.click(*b.panel_centre(2))
        self.assertIn("H.R.C. mode enabled.", b.warning_text())
        b.close_warning()

    def test_copy_format_panel_opens_the_format_menu(self):
        b = self.bench
        b.click(*b.panel_centre(0))
        # The open Format menu takes its mnemonic: Bit Map, then the panel reads so.
        b.keys("b")
        b.click(*b.panel_centre(0))
        b.keys("f")
        font, _, _ = b.copy()
        self.assertEqual(font, "QX39MD36", "back in the font image format, the copy is rich text")


if __name__ == "__main__":
    unittest.main()
