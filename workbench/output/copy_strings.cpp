#include "copy_strings.h"

#include "code128_readable_text.h"
#include "code_entry.h"
#include "hr_size.h"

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
  if (s.dll_no == 0 && (code == 3 || code == 4 || code == 8)) {
    const std::string cleaned = RemoveCodeLabels(data, s.mark);
    out.hr = encoders.TTFTextA(code, cleaned);
    if (code == 4 && !s.show_check) DropLast(out.hr);
    out.bars = encoders.TTFBarA(code, cleaned);
  } else if (s.dll_no == 0 && code >= 1 && code <= 11) {
    out.hr = encoders.TTFTextA(code, data);
    if (code == 2 && !s.show_check) DropLast(out.hr);
    out.bars = encoders.TTFBarA(code, data);
  } else if (s.dll_no == 1 && code >= 1 && code <= 4) {
    out.bars = encoders.TTFBarB(code, data);
  } else if (s.dll_no == 1 && (code == 5 || code == 6)) {
    out.hr = encoders.TTFTextB(code, data);
    out.bars = encoders.TTFBarB(code, data);
  } else if (s.dll_no == 1 && code >= 7 && code <= 10) {
    // The readable line is read from the very data the bars encode.
    const std::string cleaned = RemoveCodeLabels(data, s.mark);
    out.hr = Code128ReadableText(cleaned);
    out.bars = encoders.TTFBarB(code, cleaned);
  }
  return out;
}

}  // namespace lintok
