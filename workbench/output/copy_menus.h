// SPDX-License-Identifier: Apache-2.0
// The main window's menu items whose check marks are the copy preferences.
#pragma once

#include <array>

#include "core/controls/menu_item.h"

namespace lintok {

struct CopyMenus {
  const MenuItem& mnuTimg;  // copy format: Font Image
  const MenuItem& mnuBmp;   // Bit Map
  const MenuItem& mnuMeta;  // Metafile
  const MenuItem& mnuHrc;   // readable line drawn with the bars
  const MenuItem& mnuLoc;   // readable line below (checked) or above the bars
  const MenuItem& mnuDispChksum;
  std::array<const MenuItem*, 3> mnuHotKey;  // Alt-A, Alt-B, Alt-C
};

enum class CopyFormat { kFontImage, kBitMap, kMetafile };

// The checked format; a later check wins, none checked is Font Image.
CopyFormat CheckedFormat(const CopyMenus& menus);

}  // namespace lintok
