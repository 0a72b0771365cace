// SPDX-License-Identifier: Apache-2.0
// One face builder per symbology: each turns its pattern table into glyphs
// and maps them to the bytes the encoders emit (byte b is code point U+00b).
#pragma once

#include <string_view>

#include "builder/face.h"
#include "builder/families.h"

namespace lintok::fonts {

Face BuildCode39Face(const Family& family);
Face BuildInterleaved25Face(const Family& family);
Face BuildCode93Face(const Family& family);
Face BuildCodabarFace(const Family& family);
Face BuildMsiFace(const Family& family);
Face BuildCode128Face(const Family& family);
Face BuildEanUpcFace(const Family& family);

// Where each byte's glyph is mapped a second time: U+F000 + b.
inline constexpr uint16_t kPrivateUseMirror = 0xF000;

// The face of a family, by its symbology, every byte's glyph also mapped at
// its private-use mirror.
Face BuildFace(const Family& family);

// Shared by the linear faces: a face with .notdef and an empty space, its
// line spanning the bars with a module to spare above and below.
Face NewLinearFace(const Family& family);

// A glyph of one pattern, bar first, with `leftModules` of space before the
// bars and `rightModules` after them.
Glyph LinearGlyph(std::string_view modules, int leftModules, int rightModules,
                  const Family& family);

}  // namespace lintok::fonts
