// SPDX-License-Identifier: Apache-2.0
#include "metafile/metafile_layout.h"

#include <map>
#include <numeric>
#include <optional>

namespace lintok {
namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

MetafileLayout LayOut(const Metafile& metafile, const TextMetrics& metrics) {
  MetafileLayout layout;
  std::map<int, LogFont> fonts;
  std::optional<LogFont> selected;
  bool update_cp = false;
  double x = 0, y = 0;
  for (const MetafileRecord& r : metafile.Records()) {
    std::visit(
        Overloaded{
            [&](const record::SetTextAlign& a) { update_cp = (a.flags & kTextAlignUpdateCp) != 0; },
            [&](const record::SelectStock&) {},
            [&](const record::CreateFont& c) { fonts[c.object] = c.font; },
            [&](const record::Select& s) {
              if (const auto found = fonts.find(s.object); found != fonts.end())
                selected = found->second;
            },
            [&](const record::Delete& d) { fonts.erase(d.object); },
            [&](const record::MoveTo& m) {
              x = m.x;
              y = m.y;
            },
            [&](const record::TextOut& t) {
              if (!selected) return;
              const double at_x = update_cp ? x : 0.0;
              const double at_y = update_cp ? y : 0.0;
              layout.texts.push_back({*selected, at_x, at_y, t.bytes, {}});
              if (update_cp) {
                const std::vector<double> advances = metrics.Advances(*selected, t.bytes);
                x += std::accumulate(advances.begin(), advances.end(), 0.0);
              }
            },
            [&](const record::SetWindowExt& e) {
              layout.window_cx = e.cx;
              layout.window_cy = e.cy;
            },
        },
        r);
  }
  return layout;
}

}  // namespace lintok
