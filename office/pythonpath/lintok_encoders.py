# SPDX-License-Identifier: Apache-2.0
"""The encoder libraries through ctypes, and what a cell or a document holds.

A barcode is a string of bytes set in the barcode font of its variant. Inside
LibreOffice a string is Unicode, so the bytes cross over as characters:

* data: each character is its Windows-1252 byte (the 8-bit text the encoders
  take), or byte b when it is U+F000 + b; a character with no byte gives no
  barcode (it would be the barcode of other data), and neither does data that
  the symbology cannot take as it is (liblintok_check says why: Refused);
* font strings: byte b is U+00b, the code point the barcode fonts draw it at,
  except where text engines leave that code point undrawn (controls, U+00AD
  the soft hyphen): there it is the fonts' second mapping, U+F000 + b.
"""

import ctypes
import os
import re
import sysconfig

# The libraries by their run-time names, the autostring library first: the
# encoder libraries need it; then the rule every barcode is checked with.
LIBRARY_FILES = ("liblintok_autostring.so.1", "libQXBCA_32.so.1", "libQXBCB_32.so.1",
                 "liblintok_check.so.1")
CHECK_DATA_SIZE = 100  # lintok/check.h
CHECK_REASON_SIZE = 256
FOLDER_VARIABLE = "LINTOK_LIBRARY_DIR"
PRIVATE_USE_MIRROR = 0xF000


class LibrariesMissing(Exception):
    """The encoder libraries are in none of the folders looked in."""


class Refused(Exception):
    """Data whose barcode would not hold exactly that data; the text says why."""


class Variant:
    def __init__(self, name, library, code, font, title):
        self.name = name  # the command line's short name, e.g. code128
        self.library = library  # "A" or "B"
        self.code = code  # the symbology code of that library
        self.font = font  # the family that draws it
        self.title = title


def _read_variants():
    """The variants as lintok-encode --list printed them when the extension was built."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "variants.txt")
    variants = []
    with open(path, encoding="utf-8") as listing:
        for line in listing.read().splitlines()[1:]:
            fields = line.split(None, 3)
            if len(fields) < 3:
                continue
            library, code = fields[1].split(":")
            title = fields[3] if len(fields) > 3 else ""
            variants.append(Variant(fields[0], library, int(code), fields[2], title))
    return variants


VARIANTS = _read_variants()
_CODE = re.compile(r"([AaBb]):([0-9]{1,3})")


def find_variant(symbology):
    """The variant named by a short name (any case) or LIBRARY:NUMBER, or None."""
    name = symbology.strip()
    for variant in VARIANTS:
        if variant.name == name.lower():
            return variant
    match = _CODE.fullmatch(name)
    if match:
        for variant in VARIANTS:
            if variant.library == match.group(1).upper() and variant.code == int(match.group(2)):
                return variant
    return None


def _windows1252_byte(character):
    try:
        return character.encode("cp1252")[0]
    except UnicodeEncodeError:
        pass
    c = ord(character)
    if 0x80 <= c < 0xA0:  # a C1 control stands for its byte where the code page has none
        try:
            bytes([c]).decode("cp1252")
        except UnicodeDecodeError:
            return c
    return None


def data_bytes(text):
    """The bytes the encoders take for `text`; Refused when a character has none."""
    out = bytearray()
    for position, character in enumerate(text, 1):
        c = ord(character)
        if c < 0x80 or 0xA0 <= c <= 0xFF:
            out.append(c)
        elif PRIVATE_USE_MIRROR <= c <= PRIVATE_USE_MIRROR + 0xFF:
            out.append(c - PRIVATE_USE_MIRROR)
        else:
            byte = _windows1252_byte(character)
            if byte is None:
                raise Refused("character U+%04X at position %d has no byte in Windows-1252, "
                              "the text the encoders take" % (c, position))
            out.append(byte)
    return bytes(out)


def font_characters(data):
    """The characters that draw the font string `data` in its barcode font."""
    return "".join(
        chr(b) if 0x20 <= b < 0x7F or (b >= 0xA0 and b != 0xAD) else chr(PRIVATE_USE_MIRROR + b)
        for b in data
    )


def readable_characters(data):
    """The human-readable text `data` as characters (Windows-1252)."""
    return "".join(
        chr(b) if b < 0x80 or b >= 0xA0 else _windows1252_character(b) for b in data
    )


def _windows1252_character(b):
    try:
        return bytes([b]).decode("cp1252")
    except UnicodeDecodeError:
        return chr(b)


def library_folders(configured=""):
    """Where the libraries are looked for, in order; None is the system's search."""
    multiarch = sysconfig.get_config_var("MULTIARCH") or ""
    folders = [configured, os.environ.get(FOLDER_VARIABLE, ""), None]
    for prefix in ("/usr/local", os.path.expanduser("~/.local")):
        if multiarch:
            folders.append(os.path.join(prefix, "lib", multiarch))
        folders.append(os.path.join(prefix, "lib"))
    return [f for f in folders if f != ""]


class Encoders:
    """The two encoder libraries, loaded from the first folder that holds them all."""

    def __init__(self, configured_folder=""):
        looked = []
        for folder in library_folders(configured_folder):
            try:
                libraries = [
                    ctypes.CDLL(name if folder is None else os.path.join(folder, name))
                    for name in LIBRARY_FILES
                ]
            except OSError:
                looked.append("the system's library folders" if folder is None else folder)
                continue
            self._bind(*libraries)
            return
        raise LibrariesMissing(
            "The LINTOK encoder libraries (%s) were not found in: %s. Install the lintok "
            "package, or set the folder that holds them in the extension's LibraryFolder "
            "setting or in %s." % (", ".join(LIBRARY_FILES), "; ".join(looked), FOLDER_VARIABLE)
        )

    def _bind(self, autostring, liba, libb, check):
        self._check = check.LintokCheckData
        self._check.restype = ctypes.c_int32
        self._check.argtypes = (ctypes.c_int32, ctypes.c_int32, ctypes.c_char_p, ctypes.c_uint32,
                                ctypes.c_char_p, ctypes.c_char_p)
        self._length = autostring.SysStringByteLen
        self._length.restype = ctypes.c_uint32
        self._length.argtypes = (ctypes.c_void_p,)
        self._free = autostring.SysFreeString
        self._free.restype = None
        self._free.argtypes = (ctypes.c_void_p,)
        self._entries = {}
        for library, letter in ((liba, "A"), (libb, "B")):
            for kind in ("Bar", "Text"):
                entry = getattr(library, "TTF%s%s" % (kind, letter))
                entry.restype = ctypes.c_void_p  # kept as a pointer: it must be freed
                entry.argtypes = (ctypes.c_int32, ctypes.c_char_p)
                self._entries[(letter, kind)] = entry

    def checked(self, variant, text):
        """The bytes to encode so that the barcode holds exactly `text`; Refused says why not."""
        data = data_bytes(text)
        encoder_data = ctypes.create_string_buffer(CHECK_DATA_SIZE)
        reason = ctypes.create_string_buffer(CHECK_REASON_SIZE)
        library = 0 if variant.library == "A" else 1
        if not self._check(library, variant.code, data, len(data), encoder_data, reason):
            raise Refused(reason.value.decode("ascii", "replace"))
        return encoder_data.value

    def encode(self, variant, text, readable=False):
        """The font string (or readable text) of exactly `text`; Refused says why not."""
        return self.call(variant, self.checked(variant, text), readable)

    def call(self, variant, data, text=False):
        """The bytes the library returns for `data` (font string, or readable text)."""
        result = self._entries[(variant.library, "Text" if text else "Bar")](variant.code, data)
        if not result:
            return b""
        try:
            return ctypes.string_at(result, self._length(result))
        finally:
            self._free(result)
