#!/usr/bin/python3
# SPDX-License-Identifier: Apache-2.0
"""Drives Insert > Barcode... in a running headless LibreOffice.

  writer_command.py PIPE ENCODE OFFICE_LOG

For each case the command's remembered values are set, the command is
dispatched in a new Writer document, and the document's first paragraph must
hold the font string of lintok-encode in the variant's font and size, and the
second (when asked for) the readable text in the document's own font. Data
the symbology cannot take as it is inserts nothing and says why (the message
box's text goes to the office's standard error, OFFICE_LOG, as well).
Last, the dialog is opened once, as the menu entry opens it.
"""

import subprocess
import sys
import time

import uno
from com.sun.star.beans import PropertyValue

# symbology, data, size (0: the font's own), readable line, font, points
CASES = [
    ("code128", "ab12345cd", 0, True, "QX128H36", 36.0),
    ("ean13", "400638133393", 90, False, "EANUPCMB", 90.0),
    ("SSCC", "0123456789012345", 0, True, "QX128H36", 36.0),
    ("A:11", "1234567", 24, True, "QXMSIM36", 24.0),
    ("upce", "01234565", 0, True, "EANUPCMB", 100.0),  # with its check digit
    # a remembered size the dialog cannot give: the font's own
    ("code128", "ab12345cd", -3, True, "QX128H36", 36.0),
]

# symbology, data, what the message says
REFUSED = [
    ("ean13", "ABC", '"A" at position 1'),
    ("ean13", "4OO638133393", '"O" at position 2'),
    ("msi", "12", "MSI Plessey takes 3 to 15 digits"),
    ("upce", "01234567", "check digit at position 8 is 7"),
]


def connect(pipe):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    for _ in range(120):
        try:
            return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        except Exception:
            time.sleep(0.5)
    raise SystemExit("FAILED: no LibreOffice on pipe " + pipe)


def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p


def remember(ctx, symbology, data, size, readable):
    provider = ctx.ServiceManager.createInstanceWithContext(
        "com.sun.star.configuration.ConfigurationProvider", ctx)
    access = provider.createInstanceWithArguments(
        "com.sun.star.configuration.ConfigurationUpdateAccess",
        (prop("nodepath", "/org.lintok.office.Settings/WriterCommand"),))
    access.Symbology, access.Data, access.Size, access.ReadableLine = symbology, data, size, readable
    access.commitChanges()


def encode(program, symbology, data, *options):
    return subprocess.run([program, *options, symbology, data], stdout=subprocess.PIPE).stdout[:-1]


def main():
    ctx = connect(sys.argv[1])
    program = sys.argv[2]
    smgr = ctx.ServiceManager
    desktop = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
    dispatcher = smgr.createInstanceWithContext("com.sun.star.frame.DispatchHelper", ctx)
    failures = 0
    for symbology, data, size, readable, font, points in CASES:
        remember(ctx, symbology, data, size, readable)
        document = desktop.loadComponentFromURL("private:factory/swriter", "_default", 0, ())
        frame = document.getCurrentController().getFrame()
        dispatcher.executeDispatch(frame, "service:org.lintok.office.InsertBarcode?again", "", 0, ())
        paragraphs = list(iter_enumeration(document.getText().createEnumeration()))
        got = []
        for paragraph in paragraphs:
            portions = list(iter_enumeration(paragraph.createEnumeration()))
            got.append((paragraph.getString(),
                        {(p.CharFontName, p.CharHeight) for p in portions if p.getString()}))
        bars = encode(program, symbology.lower(), data)
        expected_bars = "".join(chr(b) if 0x20 <= b < 0x7F or (b >= 0xA0 and b != 0xAD)
                                else chr(0xF000 + b) for b in bars)
        ok = len(got) >= 1 and got[0] == (expected_bars, {(font, points)})
        if readable:
            line = encode(program, symbology.lower(), data, "--text").decode("cp1252")
            ok = ok and len(got) >= 2 and got[1][0] == line and \
                all(name != font for name, _ in got[1][1])
        print("%s: %s %r inserted in %s %g pt%s" % ("ok" if ok else "FAILED", symbology, data,
                                                    font, points, " with its line" if readable else ""))
        if not ok:
            print("  document:", got)
            failures += 1
        document.close(True)

    for symbology, data, reason in REFUSED:
        remember(ctx, symbology, data, 0, True)
        document = desktop.loadComponentFromURL("private:factory/swriter", "_default", 0, ())
        frame = document.getCurrentController().getFrame()
        dispatcher.executeDispatch(frame, "service:org.lintok.office.InsertBarcode?again", "", 0, ())
        with open(sys.argv[3], encoding="utf-8", errors="replace") as log:
            said = [line for line in log if 'cannot take the data "%s"' % data in line]
        ok = document.getText().getString() == "" and any(reason in line for line in said)
        print("%s: %s %r inserts nothing and says why" % ("ok" if ok else "FAILED", symbology, data))
        if not ok:
            print("  document: %r, said: %r" % (document.getText().getString(), said))
            failures += 1
        document.close(True)

    # The menu entry, as the menu runs it: its command names the job and the
    # argument that opens the dialog, which a headless office cancels at once,
    # so nothing is inserted (an error in building it comes back here).
    provider = smgr.createInstanceWithContext(
        "com.sun.star.configuration.ConfigurationProvider", ctx)
    item = provider.createInstanceWithArguments(
        "com.sun.star.configuration.ConfigurationAccess",
        (prop("nodepath", "/org.openoffice.Office.Addons/AddonUI/OfficeMenuBarMerging/"
              "org.lintok.office/InsertBarcode/MenuItems/Barcode"),))
    service, _, argument = item.URL.partition(":")[2].partition("?")
    document = desktop.loadComponentFromURL("private:factory/swriter", "_default", 0, ())
    try:
        smgr.createInstanceWithContext(service, ctx).trigger(argument)
        ok = item.Title == "Barcode..." and document.getText().getString() == ""
    except Exception as error:
        ok = False
        print("  %s" % error)
    print("%s: Insert > %s opens the dialog, which cancelled inserts nothing" % (
        "ok" if ok else "FAILED", item.Title))
    failures += 0 if ok else 1
    document.close(True)
    return 1 if failures else 0


def iter_enumeration(enumeration):
    while enumeration.hasMoreElements():
        yield enumeration.nextElement()


if __name__ == "__main__":
    sys.exit(main())
