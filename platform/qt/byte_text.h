// SPDX-License-Identifier: Apache-2.0
// The workbench's text is 8-bit: one byte a character. These conversions show
// such text in Qt widgets one display character per byte, so that caret
// positions in the widget count bytes.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace lintok {

// Text for a text box or a label: printable ASCII as it is, bytes 128 to 159
// as the Windows-1252 characters (a small square where that code page has
// none), 160 to 255 as Latin-1, and the control bytes 0 to 31 and 127 as
// their visible control pictures.
QString DisplayText(std::string_view bytes);

// The bytes of display text: the inverse of DisplayText. Characters that no
// byte shows are left out, and so is the small square of the bytes that have
// no character of their own.
std::string BytesOfDisplay(const QString& text);

// The byte a display character stands for; -1 for none.
int ByteOfDisplayCharacter(char16_t character);

// Text set in a barcode font: byte b is the character U+00b, which the fonts
// map to the glyph of that byte.
QString FontText(std::string_view bytes);

}  // namespace lintok
