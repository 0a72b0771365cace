# SPDX-License-Identifier: Apache-2.0
"""Spreadsheet functions that turn data into barcode font strings.

LINTOKBAR(symbology; data), LINTOKTEXT(symbology; data) and
LINTOKFONT(symbology) call the installed encoder libraries; the names, the
category and the argument descriptions the Function Wizard shows are in
CalcAddIns.xcu. A cell tells the three failures apart: a symbology name that
does not exist gives #VALUE!, data the symbology cannot take as it is Err:502
(invalid argument), encoder libraries that are not found Err:523.
"""

import sys
import threading

import uno
import unohelper
from com.sun.star.lang import IllegalArgumentException
from com.sun.star.sheet import NoConvergenceException
from com.sun.star.uno import RuntimeException
from org.lintok.office import XBarcodeFunctions

import lintok_encoders

IMPLEMENTATION_NAME = "org.lintok.office.BarcodeFunctions"
SETTINGS = "/org.lintok.office.Settings/Libraries"


def configured_library_folder(ctx):
    """The folder set in the extension's LibraryFolder setting, or ""."""
    try:
        provider = ctx.ServiceManager.createInstanceWithContext(
            "com.sun.star.configuration.ConfigurationProvider", ctx)
        node = uno.createUnoStruct("com.sun.star.beans.PropertyValue")
        node.Name, node.Value = "nodepath", SETTINGS
        access = provider.createInstanceWithArguments(
            "com.sun.star.configuration.ConfigurationAccess", (node,))
        return access.getByName("LibraryFolder") or ""
    except Exception:  # no setting: look in the usual folders
        return ""


_reported = set()


def _report_once(message):
    """Writes `message` to the standard error the first time only."""
    if message not in _reported:
        _reported.add(message)
        sys.stderr.write("lintok.oxt: %s\n" % message)


_encoders = None
_encoders_lock = threading.Lock()


def shared_encoders(ctx):
    """The encoder libraries, loaded on first use; LibrariesMissing when absent."""
    global _encoders
    with _encoders_lock:
        if _encoders is None:
            _encoders = lintok_encoders.Encoders(configured_library_folder(ctx))
        return _encoders


class BarcodeFunctions(unohelper.Base, XBarcodeFunctions):
    def __init__(self, ctx):
        self.ctx = ctx

    def _variant(self, symbology):
        variant = lintok_encoders.find_variant(symbology)
        if variant is None:  # Calc shows #VALUE!
            raise RuntimeException(
                "unknown symbology %r: use a name of lintok-encode --list or A:n, B:n"
                % symbology, self)
        return variant

    def _encode(self, symbology, data, text):
        variant = self._variant(symbology)
        if data == "":  # an empty data cell: an empty cell, as in a column not yet filled
            return b""
        try:
            encoders = shared_encoders(self.ctx)
        except lintok_encoders.LibrariesMissing as missing:
            _report_once(str(missing))
            raise NoConvergenceException(str(missing), self)  # Err:523
        try:
            return encoders.encode(variant, data, text)
        except lintok_encoders.Refused as refused:  # Err:502, the data argument
            reason = "%s cannot take the data %r as it is: %s" % (variant.title, data, refused)
            _report_once(reason)
            raise IllegalArgumentException(reason, self, 2)

    def barcode(self, symbology, data):
        return lintok_encoders.font_characters(self._encode(symbology, data, False))

    def barcodeText(self, symbology, data):
        return lintok_encoders.readable_characters(self._encode(symbology, data, True))

    def barcodeFont(self, symbology):
        return self._variant(symbology).font


g_ImplementationHelper = unohelper.ImplementationHelper()
g_ImplementationHelper.addImplementation(
    BarcodeFunctions, IMPLEMENTATION_NAME, ("com.sun.star.sheet.AddIn",))
