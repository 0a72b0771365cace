# SPDX-License-Identifier: Apache-2.0
"""Insert > Barcode... in Writer: the barcode at the cursor, as text in its font.

The command asks for the symbology, the data, the font size and whether the
readable line goes below, remembers them in the extension's settings and
inserts the font string in the variant's barcode font at that size, then the
readable line as a paragraph of its own. "service:...?again" inserts with the
remembered values without asking.
"""

import sys

import uno
import unohelper
from com.sun.star.task import XJobExecutor
from com.sun.star.text.ControlCharacter import PARAGRAPH_BREAK

import lintok_encoders

IMPLEMENTATION_NAME = "org.lintok.office.InsertBarcode"
DIALOG_SETTINGS = "/org.lintok.office.Settings/WriterCommand"
LIBRARY_SETTINGS = "/org.lintok.office.Settings/Libraries"


def _settings(ctx, path, update=False):
    provider = ctx.ServiceManager.createInstanceWithContext(
        "com.sun.star.configuration.ConfigurationProvider", ctx)
    node = uno.createUnoStruct("com.sun.star.beans.PropertyValue")
    node.Name, node.Value = "nodepath", path
    kind = "ConfigurationUpdateAccess" if update else "ConfigurationAccess"
    return provider.createInstanceWithArguments("com.sun.star.configuration." + kind, (node,))


DEFAULTS = ("code128", "", 0, True)
MAX_SIZE = 400  # points, as the dialog offers
MAX_DATA = 96


def checked_values(values):
    """`values` with each one the dialog could not have given replaced by its default."""
    symbology, data, size, readable = values
    return (
        symbology if isinstance(symbology, str) and lintok_encoders.find_variant(symbology)
        else DEFAULTS[0],
        data if isinstance(data, str) and len(data) <= MAX_DATA else DEFAULTS[1],
        size if isinstance(size, int) and not isinstance(size, bool) and 0 <= size <= MAX_SIZE
        else DEFAULTS[2],
        readable if isinstance(readable, bool) else DEFAULTS[3],
    )


def default_size(variant):
    """The family's own size: the number its name ends in, 100 (%) for EAN/UPC."""
    digits = variant.font[-2:]
    return int(digits) if digits.isdigit() else 100


class InsertBarcode(unohelper.Base, XJobExecutor):
    def __init__(self, ctx):
        self.ctx = ctx

    def trigger(self, argument):
        desktop = self.ctx.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.Desktop", self.ctx)
        document = desktop.getCurrentComponent()
        if document is None or not document.supportsService("com.sun.star.text.TextDocument"):
            return
        values = self._remembered()
        if argument != "again":
            values = self._ask(document, values)
            if values is None:
                return
            self._remember(values)
        self._insert(document, *values)

    # The remembered values: symbology name, data, size, readable line; each
    # one that is not a value the dialog can give (they can be edited in the
    # Expert Configuration) is its default.
    def _remembered(self):
        try:
            access = _settings(self.ctx, DIALOG_SETTINGS)
            values = (access.Symbology, access.Data, access.Size, access.ReadableLine)
        except Exception:
            values = DEFAULTS
        return checked_values(values)

    def _remember(self, values):
        access = _settings(self.ctx, DIALOG_SETTINGS, update=True)
        access.Symbology, access.Data, access.Size, access.ReadableLine = values
        access.commitChanges()

    def _message(self, document, text):
        window = document.getCurrentController().getFrame().getContainerWindow()
        toolkit = self.ctx.ServiceManager.createInstanceWithContext(
            "com.sun.star.awt.Toolkit", self.ctx)
        from com.sun.star.awt.MessageBoxType import ERRORBOX
        box = toolkit.createMessageBox(window, ERRORBOX, 1, "Barcode", text)
        box.execute()
        sys.stderr.write("lintok.oxt: %s\n" % text)

    def _ask(self, document, values):
        symbology, data, size, readable = values
        smgr = self.ctx.ServiceManager
        model = smgr.createInstanceWithContext("com.sun.star.awt.UnoControlDialogModel", self.ctx)
        model.Title, model.Width, model.Height = "Insert Barcode", 220, 110

        def add(kind, name, x, y, width, height, **properties):
            control = model.createInstance("com.sun.star.awt.UnoControl%sModel" % kind)
            control.Name = name
            control.PositionX, control.PositionY, control.Width, control.Height = x, y, width, height
            for key, value in properties.items():
                setattr(control, key, value)
            model.insertByName(name, control)

        titles = tuple("%s (%s)" % (v.title, v.name) for v in lintok_encoders.VARIANTS)
        names = [v.name for v in lintok_encoders.VARIANTS]
        chosen = names.index(symbology) if symbology in names else names.index("code128")
        add("FixedText", "symbologyLabel", 6, 8, 50, 10, Label="~Symbology")
        add("ListBox", "symbology", 60, 6, 154, 12, Dropdown=True, StringItemList=titles,
            SelectedItems=(chosen,))
        add("FixedText", "dataLabel", 6, 26, 50, 10, Label="~Data")
        add("Edit", "data", 60, 24, 154, 12, Text=data, MaxTextLen=MAX_DATA)
        add("FixedText", "sizeLabel", 6, 44, 50, 10, Label="Font si~ze (pt)")
        add("NumericField", "size", 60, 42, 40, 12, Value=float(size), ValueMin=0.0,
            ValueMax=float(MAX_SIZE), DecimalAccuracy=0, Spin=True)
        add("FixedText", "sizeHint", 104, 44, 110, 10, Label="0: the font's own size")
        add("CheckBox", "readable", 60, 60, 154, 10, Label="~Readable line below",
            State=1 if readable else 0)
        add("Button", "ok", 110, 88, 50, 14, Label="OK", PushButtonType=1, DefaultButton=True)
        add("Button", "cancel", 164, 88, 50, 14, Label="Cancel", PushButtonType=2)
        dialog = smgr.createInstanceWithContext("com.sun.star.awt.UnoControlDialog", self.ctx)
        dialog.setModel(model)
        toolkit = smgr.createInstanceWithContext("com.sun.star.awt.Toolkit", self.ctx)
        dialog.createPeer(toolkit, document.getCurrentController().getFrame().getContainerWindow())
        try:
            if dialog.execute() != 1:
                return None
            selected = model.getByName("symbology").SelectedItems
            return (names[selected[0]] if selected else names[chosen],
                    model.getByName("data").Text, int(model.getByName("size").Value),
                    model.getByName("readable").State == 1)
        finally:
            dialog.dispose()

    def _installed(self, document, family):
        window = document.getCurrentController().getFrame().getContainerWindow()
        return any(font.Name == family for font in window.getFontDescriptors())

    def _insert(self, document, symbology, data, size, readable):
        variant = lintok_encoders.find_variant(symbology)
        if variant is None:
            self._message(document, "Unknown symbology %r." % symbology)
            return
        try:
            encoders = lintok_encoders.Encoders(
                _settings(self.ctx, LIBRARY_SETTINGS).LibraryFolder)
        except lintok_encoders.LibrariesMissing as missing:
            self._message(document, str(missing))
            return
        if not self._installed(document, variant.font):
            self._message(document, "The barcode font %s is not installed: install the lintok "
                          "package's fonts, or the fonts of the build (scripts/install-fonts.sh)."
                          % variant.font)
            return
        # Everything is worked out before the document changes, so that it
        # gets the whole barcode or nothing.
        try:
            bars = encoders.encode(variant, data)
            line = lintok_encoders.readable_characters(encoders.encode(variant, data, True))
        except lintok_encoders.Refused as refused:
            self._message(document, "No barcode: %s cannot take the data \"%s\" as it is: %s."
                          % (variant.title, data, refused))
            return
        characters = lintok_encoders.font_characters(bars)
        height = float(size or default_size(variant))
        text = document.getText()
        view = document.getCurrentController().getViewCursor()
        cursor = text.createTextCursorByRange(view.getStart())
        text.insertString(cursor, characters, False)
        cursor.goLeft(len(characters), True)
        cursor.CharFontName = variant.font
        cursor.CharHeight = height
        cursor.collapseToEnd()
        if readable:
            text.insertControlCharacter(cursor, PARAGRAPH_BREAK, False)
            text.insertString(cursor, line, False)
            cursor.goLeft(len(line), True)
            cursor.setPropertiesToDefault(("CharFontName", "CharHeight"))
            cursor.collapseToEnd()
        view.gotoRange(cursor, False)


g_ImplementationHelper = unohelper.ImplementationHelper()
g_ImplementationHelper.addImplementation(
    InsertBarcode, IMPLEMENTATION_NAME, ("com.sun.star.task.Job",))
