#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The spreadsheet of the Calc functions test, and its checks.

  calc_sheet.py make SHEET.fods TYPED.txt   write the spreadsheet and the typed formulas
  calc_sheet.py values ENCODE CSV TYPED.csv their values against lintok-encode, byte for byte
  calc_sheet.py scan PGM                    the sheet's printed barcodes, read back
  calc_sheet.py missing SHEET.fods          a sheet for an office without the libraries
  calc_sheet.py missing-values CSV          its values: the errors that say so

The sheet holds one row per variant (symbology, data, LINTOKBAR in the
variant's font, LINTOKTEXT, LINTOKFONT), then rows of refusals; its formulas
name the functions as files store them. Only the barcode column of the
variant rows is printed, one barcode a row. The typed formulas are the same
three functions of each variant as a user types them (any case), in a text
file that the spreadsheet opens evaluating formulas.
"""

import csv
import os
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape, quoteattr

PROGRAMMATIC = "ORG.LINTOK.OFFICE.BARCODEFUNCTIONS."
BAR, TEXT, FONT = (PROGRAMMATIC + f for f in ("BARCODE", "BARCODETEXT", "BARCODEFONT"))

# variant, data, family, what ZXing-cpp reads: its symbology identifier and
# text ("-" for MSI Plessey, read here by its run lengths as the text).
VARIANTS = [
    ("code39", "CODE 39", "QX39LD36", "]A0", "CODE 39"),
    ("code39-mod43", "CODE 39", "QX39LD36", "]A0", "CODE 39R"),
    ("code39-ascii", "Code-39", "QX39LD36", "]A0", "C+O+D+E-39"),
    ("code39-ascii-mod43", "Code-39", "QX39LD36", "]A0", "C+O+D+E-39J"),
    ("itf", "01234567", "QX25LD36", "]I0", "01234567"),
    ("itf-uss", "1234567", "QX25LD36", "]I0", "12345670"),
    ("itf-opcc", "1234567", "QX25LD36", "]I0", "12345674"),
    ("code93", "Code 93!", "QX93MD36", "]G0", "Code 93!"),
    ("codabar", "A40156B", "QXCBMD36", "]F0", "40156"),
    ("clsi-codabar", "1234567890123", "QXCBMD36", "]F0", "12345678901230"),
    ("msi", "1234567", "QXMSIM36", "-", "12345674"),
    ("ean13", "400638133393", "EANUPCMB", "]E0", "4006381333931"),
    ("ean8", "1234567", "EANUPCMB", "]E4", "12345670"),
    ("upca", "12345678901", "EANUPCMB", "]E0", "123456789012"),
    ("upce", "0123456", "EANUPCMB", "]E0", "01234565"),
    ("ean14", "1234567890123", "QX128H36", "]C1", "0112345678901231"),
    ("sscc", "0123456789012345", "QX128H36", "]C1", "00301234567890123453"),
    ("code128", "ab12345cd", "QX128H36", "]C0", "ab12345cd"),
    ("code128a", "ABC123", "QX128H36", "]C0", "ABC123"),
    ("code128b", "Lintok 128", "QX128H36", "]C0", "Lintok 128"),
    ("code128c", "1234567890", "QX128H36", "]C0", "1234567890"),
    # GS1-128, as the README enters it: FNC1 (byte 135) as the character U+2021
    ("code128", "\u202101095011015300031714070410AB-123", "QX128H36", "]C1",
     "01095011015300031714070410AB-123"),
]

# Cells that must refuse: formula, and what Calc shows ("" for an empty cell):
# #VALUE! for a symbology that does not exist, Err:502 (invalid argument) for
# data whose barcode would be of other data.
REFUSED = "Err:502"
REFUSALS = [
    (f'{BAR}("code49";"123")', "#VALUE!"),
    (f'{TEXT}("C:1";"123")', "#VALUE!"),
    (f'{FONT}("A:12")', "#VALUE!"),
    (f'{BAR}("code128";"")', ""),
    (f'{TEXT}("code128";"")', ""),
    (f'{BAR}("code39";REPT("A";49))', REFUSED),
    (f'{BAR}("code128";REPT("1";97))', REFUSED),
    (f'{BAR}("code128";"A" & UNICHAR(937))', REFUSED),  # a character with no byte
    (f'{BAR}("ean13";"4OO638133393")', REFUSED),  # the letter O for a zero
    (f'{TEXT}("ean13";"4OO638133393")', REFUSED),
    (f'{BAR}("ean13";"40063813339")', REFUSED),  # a digit missing
    (f'{BAR}("ean13";"4006381333932")', REFUSED),  # a wrong check digit
    (f'{BAR}("ean13";"ABCDEFGHIJKL")', REFUSED),  # no digit
    (f'{BAR}("msi";"12")', REFUSED),
    (f'{BAR}("upce";"01234567")', REFUSED),
    (f'{BAR}("sscc";"12345678901234567")', REFUSED),  # not 3 in front
    (f'{BAR}("code128";UNICHAR(202) & "01")', REFUSED),  # a byte Code 128 skips
    (f'{FONT}(" MSI ")', "QXMSIM36"),
    (f'{FONT}("b:5")', "QX128H36"),
]

# Rows whose symbology is written otherwise, or whose data holds bytes above
# 127, checked against lintok-encode like the variant rows: (symbology the
# test passes to lintok-encode, formula's symbology, data formula, data bytes).
SPELLINGS = [
    ("code128", "CODE128", '"ab12345cd"', b"ab12345cd"),
    ("B:7", "b:7", '"ab12345cd"', b"ab12345cd"),
    ("code39", "A:1", 'REPT("A";48)', b"A" * 48),
    # item numbers as numbers, as a column of them is typed
    ("ean13", "ean13", '400638133393', b"400638133393"),
    ("itf", "itf", '12345678', b"12345678"),
    # a complete number with its right check digit
    ("ean13", "ean13", '"4006381333931"', b"4006381333931"),
    # FNC1 (byte 135) as the character U+2021 (Windows-1252) and as U+F087
    ("code128", "code128", 'UNICHAR(8225) & "0112345678901231"', b"\x870112345678901231"),
    ("code128", "code128", 'UNICHAR(61575) & "0112345678901231"', b"\x870112345678901231"),
]


DOCUMENT_START = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
"""


def cell(text=None, formula=None, style=None):
    attributes = ""
    if style:
        attributes += " table:style-name=" + quoteattr(style)
    if formula:
        return "<table:table-cell%s table:formula=%s/>" % (attributes, quoteattr("of:=" + formula))
    return '<table:table-cell%s office:value-type="string"><text:p>%s</text:p></table:table-cell>' % (
        attributes, escape(text))


def make_typed(path):
    with open(path, "w", encoding="utf-8") as typed:
        for name, data, _, _, _ in VARIANTS:
            typed.write('%s\t%s\t=LintokBar("%s";"%s")\t=LINTOKTEXT("%s";"%s")\t=lintokfont("%s")\n'
                        % (name, data, name.upper(), data, name, data, name))


def make(path):
    families = sorted({family for _, _, family, _, _ in VARIANTS})
    styles = "".join(
        '<style:style style:name="%s" style:family="table-cell"><style:text-properties '
        'style:font-name="%s" fo:font-family="%s" fo:font-size="%s"/></style:style>'
        % (f, f, f, "100pt" if f == "EANUPCMB" else "36pt") for f in families)
    fonts = "".join('<style:font-face style:name="%s" svg:font-family="%s"/>' % (f, f)
                    for f in families)
    rows = []
    for number, (name, data, family, _, _) in enumerate(VARIANTS, start=1):
        height = "row-tall" if family == "EANUPCMB" else "row-bar"
        rows.append('<table:table-row table:style-name="%s">%s%s%s%s%s</table:table-row>' % (
            height, cell(name), cell(data), cell(formula="%s([.A%d];[.B%d])" % (BAR, number, number),
                                               style=family),
            cell(formula="%s([.A%d];[.B%d])" % (TEXT, number, number)),
            cell(formula="%s([.A%d])" % (FONT, number))))
    for symbology, spelled, data, _ in SPELLINGS:
        rows.append("<table:table-row>%s%s%s</table:table-row>" % (
            cell(spelled), cell(formula=data), cell(formula="%s([.A%d];[.B%d])" % (
                BAR, len(rows) + 1, len(rows) + 1))))
    for formula, _ in REFUSALS:
        rows.append("<table:table-row>%s%s%s</table:table-row>" % (
            cell(""), cell(""), cell(formula=formula)))
    with open(path, "w", encoding="utf-8") as sheet:
        sheet.write(DOCUMENT_START + f"""<office:font-face-decls>{fonts}</office:font-face-decls>
<office:styles>{styles}</office:styles>
<office:automatic-styles>
 <style:style style:name="col-bar" style:family="table-column"><style:table-column-properties style:column-width="30cm"/></style:style>
 <style:style style:name="row-bar" style:family="table-row"><style:table-row-properties style:row-height="2.2cm" style:use-optimal-row-height="false"/></style:style>
 <style:style style:name="row-tall" style:family="table-row"><style:table-row-properties style:row-height="5cm" style:use-optimal-row-height="false"/></style:style>
 <style:page-layout style:name="page"><style:page-layout-properties fo:page-width="40cm" fo:page-height="75cm" style:print-orientation="portrait" fo:margin="1cm"/></style:page-layout>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Default" style:page-layout-name="page">
 <style:header style:display="false"/><style:footer style:display="false"/></style:master-page></office:master-styles>
<office:body><office:spreadsheet>
<table:table table:name="Barcodes" table:print-ranges="Barcodes.C1:Barcodes.C{len(VARIANTS)}">
<table:table-column/><table:table-column/><table:table-column table:style-name="col-bar"/><table:table-column/><table:table-column/>
{"".join(rows)}
</table:table></office:spreadsheet></office:body></office:document>
""")


# Without the encoder libraries: formula, and what Calc shows.
WITHOUT_LIBRARIES = [
    (f'{BAR}("code128";"A")', "Err:523"),
    (f'{TEXT}("ean13";"400638133393")', "Err:523"),
    (f'{BAR}("code49";"A")', "#VALUE!"),
    (f'{FONT}("code128")', "QX128H36"),
]


def make_missing(path):
    cells = "".join(cell(formula=formula) for formula, _ in WITHOUT_LIBRARIES)
    with open(path, "w", encoding="utf-8") as sheet:
        sheet.write(DOCUMENT_START + f"""<office:body><office:spreadsheet><table:table table:name="Missing">
<table:table-row>{cells}</table:table-row>
</table:table></office:spreadsheet></office:body></office:document>
""")


def missing_values(path):
    got = read_csv(path)[0]
    expected = [shown for _, shown in WITHOUT_LIBRARIES]
    if got[:len(expected)] != expected:
        print("FAILED: without the libraries %r, expected %r" % (got, expected))
        return 1
    print("ok: without the libraries the cells show %s" % ", ".join(expected))
    return 0


def cell_bytes(text):
    """The bytes a cell's font string stands for (U+F000 + b is byte b)."""
    return bytes(c - 0xF000 if c >= 0xF000 else c for c in map(ord, text))


def encode(program, symbology, data, *options):
    out = subprocess.run([program, *options, symbology, "-"], input=data + b"\n",
                         stdout=subprocess.PIPE).stdout
    return out[:-1]


def read_csv(path):
    with open(path, encoding="utf-8", newline="") as table:
        return list(csv.reader(table, delimiter="\t"))


def values(program, path, typed_path):
    rows = read_csv(path)
    failures = []

    def check(what, got, expected):
        if got != expected:
            failures.append("%s: got %r, expected %r" % (what, got, expected))

    typed = read_csv(typed_path)
    for table in (rows, typed):
        for row, (name, data, family, _, _) in zip(table, VARIANTS):
            what = name + (" typed" if table is typed else "")
            check(what + " bars", cell_bytes(row[2]), encode(program, name, data.encode("cp1252")))
            check(what + " text", row[3].encode("cp1252"),
                  encode(program, name, data.encode("cp1252"), "--text"))
            check(what + " font", row[4], family)
            if not row[2]:
                failures.append(what + ": no barcode")
    rest = rows[len(VARIANTS):]
    for row, (symbology, spelled, _, data) in zip(rest, SPELLINGS):
        check("%s %r" % (spelled, data), cell_bytes(row[2]), encode(program, symbology, data))
    for row, (formula, expected) in zip(rest[len(SPELLINGS):], REFUSALS):
        check(formula, row[2], expected)
    print("\n".join(failures) or "ok: %d cells as lintok-encode gives them" % (
        6 * len(VARIANTS) + len(SPELLINGS) + len(REFUSALS)))
    return 1 if failures else 0


def read_pgm(path):
    with open(path, "rb") as image:
        data = image.read()
    fields = data.split(maxsplit=4)
    assert fields[0] == b"P5" and fields[3] == b"255"
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4]
    return width, height, [pixels[y * width:(y + 1) * width] for y in range(height)]


def bands(rows, dark=128, join=40):
    """The horizontal stripes that hold ink, stripes closer than `join` rows joined."""
    inked = [min(row) < dark for row in rows]
    found = []
    for y, ink in enumerate(inked):
        if not ink:
            continue
        if found and y - found[-1][1] <= join:
            found[-1][1] = y
        else:
            found.append([y, y])
    return found


def msi_digits(line, dark=128):
    """The digits of an MSI Plessey symbol on one line of pixels, by its run lengths."""
    runs, colour, length = [], None, 0
    for pixel in line:
        black = pixel < dark
        if black == colour:
            length += 1
        else:
            if colour is not None:
                runs.append((colour, length))
            colour, length = black, 1
    bars = [length for black, length in runs[1:] if black]  # after the leading quiet zone
    if not bars:
        return ""
    threshold = (min(bars) + max(bars)) / 2
    bits = [1 if bar > threshold else 0 for bar in bars]
    # start 1, then four bits a digit, then the stop: 0 and a last narrow bar
    if len(bits) < 3 or bits[0] != 1 or bits[-2:] != [0, 0] or (len(bits) - 3) % 4:
        return ""
    body = bits[1:-2]
    return "".join(str(int("".join(map(str, body[i:i + 4])), 2)) for i in range(0, len(body), 4))


def scan(path):
    width, height, rows = read_pgm(path)
    found = bands(rows)
    failures = []
    if len(found) != len(VARIANTS):
        print("FAILED: %d printed barcodes, expected %d" % (len(found), len(VARIANTS)))
        return 1
    with tempfile.TemporaryDirectory() as work:
        for (top, bottom), (name, _, _, identifier, text) in zip(found, VARIANTS):
            if identifier == "-":
                got = msi_digits(rows[(top + bottom) // 2])
                result = "ok" if got == text else "FAILED"
                print("%s: %s reads %s by its run lengths" % (result, name, got))
                failures += [name] if got != text else []
                continue
            top, bottom = max(0, top - 30), min(height, bottom + 30)
            crop = os.path.join(work, name + ".pgm")
            with open(crop, "wb") as image:
                image.write(b"P5 %d %d 255\n" % (width, bottom - top) + b"".join(rows[top:bottom]))
            out = subprocess.run(["ZXingReader", "-norotate", crop], stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, text=True).stdout
            ok = ("Identifier: " + identifier) in out.splitlines() and \
                ('Text:       "%s"' % text) in out.splitlines()
            print("%s: %s should read %s %s" % ("ok" if ok else "FAILED", name, identifier, text))
            if not ok:
                print(out)
                failures.append(name)
    return 1 if failures else 0


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "make":
        make(sys.argv[2])
        make_typed(sys.argv[3])
    elif command == "values":
        sys.exit(values(sys.argv[2], sys.argv[3], sys.argv[4]))
    elif command == "scan":
        sys.exit(scan(sys.argv[2]))
    elif command == "missing":
        make_missing(sys.argv[2])
    elif command == "missing-values":
        sys.exit(missing_values(sys.argv[2]))
