// SPDX-License-Identifier: Apache-2.0
#include "copy_drawing.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "copy/fontconfig_ocr_presence.h"
#include "core/memory/memory_menu_item.h"
#include "core/memory/memory_rich_text_box.h"
#include "linked_encoders.h"
#include "metafile/svg_writer.h"
#include "offscreen_application.h"
#include "output/clip_copy.h"
#include "qt/application_fonts.h"
#include "svg_raster.h"

namespace lintok {
namespace {

class NoPause final : public Pause {
 public:
  void Wait(int) override {}
};

GreyPicture GreyOf(std::string form, const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  GreyPicture picture{std::move(form), grey.width(), grey.height(), {}};
  picture.pixels.resize(static_cast<std::size_t>(grey.width()) *
                        static_cast<std::size_t>(grey.height()));
  for (int y = 0; y < grey.height(); ++y)
    std::copy_n(grey.constScanLine(y), grey.width(),
                picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * grey.width());
  return picture;
}

// The metafile written to `path` as a player draws it at its declared size on
// a printer's page of 300 dots per inch (or the fewer that fit the
// rasteriser); an empty picture when the file cannot be read back or played.
constexpr double kPageDpi = 300;

GreyPicture PlayedFile(const char* form, const std::string& path, const TextMetrics& fonts) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  GreyPicture picture{form, 0, 0, {}};
  if (const std::optional<PlayedMetafile> played = PlayMetafileBytes(bytes, fonts)) {
    picture = RasteriseSvg(SvgOfPlayed(*played, fonts), kPageDpi);
    picture.form = form;
  }
  return picture;
}

}  // namespace

struct CopyDrawing::Parts {
  OffscreenApplication application;
  Settings settings;
  MemoryMenuItem timg, bmp, meta, hrc, loc, chk, a, b, c;
  MemoryRichTextBox rich_bar;
  LinkedEncoders encoders;
  PrinterValues no_printer;
  QtCopyCanvas canvas;
  FontconfigOcrPresence ocr;
  NoPause pause;
  FileOutput output{canvas};
  ClipCopier copier{{settings,
                     {timg, bmp, meta, hrc, loc, chk, {&a, &b, &c}},
                     rich_bar,
                     encoders,
                     nullptr,
                     no_printer,
                     canvas,
                     output,
                     ocr,
                     pause}};
};

CopyDrawing::CopyDrawing(const SymbologyRow& row, const DrawingOptions& options) {
  parts_ = std::make_unique<Parts>();
  const QString bin = QCoreApplication::applicationDirPath();
  // Installed beside bin/, or in the build tree.
  RegisterApplicationFonts({bin + "/../share/fonts/truetype/lintok", bin + "/../fonts/truetype"});
  Settings& s = parts_->settings;
  s.DLLNo = row.DLLNo;
  s.Symbology = row.Symbology;
  s.BarFontName = options.font.empty() ? std::string(row.PreviewFont) : options.font;
  // EAN/UPC sizes are magnifications. At 100 % a module is 1.25 screen
  // pixels, which readers mostly cannot resolve; 200 %, the largest the
  // symbology allows, makes it 2.5 and the drawings read.
  // Other families without a size in their name are drawn at 100 points.
  constexpr int kEanUpcSize = 200, kOtherSize = 100;
  const int family_size = FontPointSize(s.BarFontName);
  const int unnamed_size = IsRetail(row.Id()) ? kEanUpcSize : kOtherSize;
  s.BarFontSize = options.size > 0 ? options.size : family_size > 0 ? family_size : unnamed_size;
  parts_->hrc.SetChecked(options.line != ReadableLine::kNone);
  parts_->loc.SetChecked(options.line != ReadableLine::kAbove);
  parts_->chk.SetChecked(options.check);
}

CopyDrawing::~CopyDrawing() = default;

std::string CopyDrawing::Draw(const std::string& data, const OutputFiles& files,
                              std::vector<GreyPicture>* drawn) {
  Parts& p = *parts_;
  p.output.SetFiles(files);
  const bool metafile = !files.svg.empty() || !files.wmf.empty() || !files.emf.empty();
  if (!files.png.empty() || (drawn != nullptr && !metafile)) {
    p.timg.SetChecked(false);
    p.meta.SetChecked(false);
    p.bmp.SetChecked(true);
    p.copier.ClipCopy(data);
    if (drawn != nullptr) {
      const CompactPng& png = p.output.Png();
      if (files.png.empty())
        drawn->push_back(GreyOf("bitmap", p.canvas.Image()));
      else
        drawn->push_back({"png", png.Width(), png.Height(), png.Grey()});
    }
  }
  if (metafile) {
    p.bmp.SetChecked(false);
    p.meta.SetChecked(true);
    p.copier.ClipCopy(data);
    if (drawn != nullptr) {
      if (!files.svg.empty()) drawn->push_back(RasteriseSvg(p.output.Svg()));
      for (const auto& [form, path] : {std::pair{"wmf", &files.wmf}, std::pair{"emf", &files.emf}})
        if (!path->empty()) drawn->push_back(PlayedFile(form, *path, p.canvas));
    }
  }
  return p.output.Failed();
}

}  // namespace lintok
