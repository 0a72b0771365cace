// SPDX-License-Identifier: Apache-2.0
#include "output/copy_strings.h"

#include "core/catalogue.h"
#include "core/code_entry.h"
#include "output/code128_readable_text.h"
#include "output/hr_size.h"

namespace lintok {
namespace {

void DropLast(std::string& text) {
  if (!text.empty()) text.pop_back();
}

}  // namespace

CopyStrings EncodeForCopy(EncoderLibraries& encoders, const CopySymbology& s,
                          const std::string& data) {
  CopyStrings out;
  out.hr_size = HrSize(s.dll_no, s.symbology, s.bar_font_name);
  const int code = s.symbology;
  const SymbologyId id{s.dll_no, code};
  if (IsFullAscii(id)) {
    const std::string cleaned = RemoveCodeLabels(data, s.mark);
    out.hr = encoders.TTFTextA(code, cleaned);
    if (code == LINTOK_A_CODE39_FULL_ASCII_MOD43 && !s.show_check) DropLast(out.hr);
    out.bars = encoders.TTFBarA(code, cleaned);
  } else if (s.dll_no == kLibraryA && code >= LINTOK_A_CODE39 && code <= LINTOK_A_MSI) {
    out.hr = encoders.TTFTextA(code, data);
    if (code == LINTOK_A_CODE39_MOD43 && !s.show_check) DropLast(out.hr);
    out.bars = encoders.TTFBarA(code, data);
  } else if (IsRetail(id)) {
    out.bars = encoders.TTFBarB(code, data);
  } else if (HasPackagingDigit(id)) {
    out.hr = encoders.TTFTextB(code, data);
    out.bars = encoders.TTFBarB(code, data);
  } else if (IsCode128(id)) {
    // The readable line is read from the very data the bars encode.
    const std::string cleaned = RemoveCodeLabels(data, s.mark);
    out.hr = Code128ReadableText(cleaned);
    out.bars = encoders.TTFBarB(code, cleaned);
  }
  return out;
}

}  // namespace lintok
