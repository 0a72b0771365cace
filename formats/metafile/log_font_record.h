// SPDX-License-Identifier: Apache-2.0
// A LOGFONT record as the metafile formats store it: its numbers 16-bit in a
// Windows Metafile and 32-bit in an Enhanced Metafile, its face as bytes or
// as UTF-16 characters, zero-filled to the face field.
#pragma once

#include "metafile/byte_writer.h"
#include "metafile/log_font.h"

namespace lintok {

enum class LogFontForm { kWmf, kEmf };

// Characters of the face field, the terminating zero included.
inline constexpr unsigned kLogFontFaceCharacters = 32;
// Bytes of a Windows Metafile's record.
inline constexpr unsigned kWmfLogFontBytes = 18 + kLogFontFaceCharacters;

void WriteLogFont(ByteWriter& w, const LogFont& font, LogFontForm form);

}  // namespace lintok
