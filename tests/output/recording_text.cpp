// SPDX-License-Identifier: Apache-2.0
#include "recording_text.h"

namespace lintok::testing {

std::vector<std::string> Describe(const Metafile& metafile) {
  std::vector<std::string> lines;
  for (const MetafileRecord& r : metafile.Records()) {
    if (const auto* a = std::get_if<record::SetTextAlign>(&r)) {
      lines.push_back("SetTextAlign " + std::to_string(a->flags));
    } else if (const auto* s = std::get_if<record::SelectStock>(&r)) {
      lines.push_back(s->object == StockObject::kBlackPen ? "Stock black pen"
                                                          : "Stock hollow brush");
    } else if (const auto* c = std::get_if<record::CreateFont>(&r)) {
      lines.push_back("CreateFont " + std::to_string(c->object) + ' ' + c->font.face + ' ' +
                      std::to_string(c->font.height) + ' ' + std::to_string(c->font.weight) + ' ' +
                      std::to_string(c->font.out_precision) +
                      (c->font.charset == LogFont::kSymbolCharset ? " symbol" : ""));
    } else if (const auto* sel = std::get_if<record::Select>(&r)) {
      lines.push_back("Select " + std::to_string(sel->object));
    } else if (const auto* d = std::get_if<record::Delete>(&r)) {
      lines.push_back("Delete " + std::to_string(d->object));
    } else if (const auto* m = std::get_if<record::MoveTo>(&r)) {
      lines.push_back("MoveTo " + std::to_string(m->x) + ',' + std::to_string(m->y));
    } else if (const auto* t = std::get_if<record::TextOut>(&r)) {
      lines.push_back("TextOut " + t->bytes);
    } else if (const auto* e = std::get_if<record::SetWindowExt>(&r)) {
      lines.push_back("SetWindowExt " + std::to_string(e->cx) + ',' + std::to_string(e->cy));
    }
  }
  return lines;
}

}  // namespace lintok::testing
