// SPDX-License-Identifier: Apache-2.0
// Unicode text as Windows-1252 bytes, the 8-bit text the workbench and the
// encoders work in. Characters that code page cannot hold are left out of the
// bytes and counted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lintok {

// The byte of `code_point`, or -1 when the code page has none.
int Windows1252Byte(char32_t code_point);

struct Windows1252Text {
  std::string bytes;         // the first `limit` bytes of the conversion
  std::size_t length = 0;    // bytes of the whole conversion
  bool all_digits = true;    // every byte of the whole conversion is 0-9
  std::size_t unmapped = 0;  // characters left out: the code page has no byte for them
};

// Converts UTF-16 text (unpaired surrogates are dropped), keeping at most
// `limit` bytes of it but looking at all of it.
Windows1252Text ToWindows1252(std::u16string_view text, std::size_t limit);

}  // namespace lintok
