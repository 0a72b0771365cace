// SPDX-License-Identifier: Apache-2.0
// A Bit Map and a Metafile copy of a 48-character Code 128, through ClipCopy
// with the real canvas, clipboard writer (off screen) and encoder libraries:
// each should take under 20 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include "copy/clipboard_output.h"
#include "core/encoder_loader.h"
#include "core/memory/memory_menu_item.h"
#include "core/memory/memory_rich_text_box.h"
#include "qt/application_fonts.h"

namespace lintok {
namespace {

struct Workbench {
  Settings settings;
  MemoryMenuItem timg, bmp, meta, hrc, loc, chk, a, b, c;
  MemoryRichTextBox rich_bar;
  LoadedEncoders encoders{LINTOK_LIBRARY_DIR};
  std::unique_ptr<ClipboardOutput> output = MakeClipboardOutput(
      {settings, {timg, bmp, meta, hrc, loc, chk, {&a, &b, &c}}, rich_bar, encoders, nullptr});
  Workbench() {
    settings.DLLNo = 1;
    settings.Symbology = 7;
    settings.BarFontName = "QX128M36";
    settings.BarFontSize = 36;
    hrc.SetChecked(true);
    loc.SetChecked(true);
  }
};

const std::string kData = "LINTOK-2026/12 Copy bench: 48 characters of data";
static_assert(sizeof("LINTOK-2026/12 Copy bench: 48 characters of data") == 49);

void BM_BitMapCopy(benchmark::State& state) {
  Workbench w;
  w.bmp.SetChecked(true);
  for (auto _ : state) w.output->ClipCopy(kData);
}
BENCHMARK(BM_BitMapCopy)->Unit(benchmark::kMillisecond);

void BM_MetafileCopy(benchmark::State& state) {
  Workbench w;
  w.meta.SetChecked(true);
  for (auto _ : state) w.output->ClipCopy(kData);
}
BENCHMARK(BM_MetafileCopy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lintok

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication application(argc, argv);
  lintok::RegisterApplicationFonts({QStringLiteral(LINTOK_FONT_DIR)});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
