#include "copy_drawing.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>

#include "application_fonts.h"
#include "clip_copy.h"
#include "fontconfig_ocr_test.h"
#include "linked_encoders.h"
#include "memory/memory_menu_item.h"
#include "memory/memory_rich_text_box.h"

namespace lintok {
namespace {

class NoPause final : public Pause {
 public:
  void Wait(int) override {}
};

}  // namespace

struct CopyDrawing::Parts {
  explicit Parts(int& argc, char** argv) : application(argc, argv) {}
  QGuiApplication application;
  Settings settings;
  MemoryMenuItem timg, bmp, meta, hrc, loc, chk, a, b, c;
  MemoryRichTextBox rich_bar;
  LinkedEncoders encoders;
  PrinterValues no_printer;
  QtCopyCanvas canvas;
  FontconfigOcrTest ocr;
  NoPause pause;
};

CopyDrawing::CopyDrawing(int& argc, char** argv, const SymbologyRow& row,
                         const DrawingOptions& options) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  parts_ = std::make_unique<Parts>(argc, argv);
  const QString bin = QCoreApplication::applicationDirPath();
  // Installed beside bin/, or in the build tree.
  RegisterApplicationFonts({bin + "/../share/fonts/truetype/lintok", bin + "/../fonts/truetype"});
  Settings& s = parts_->settings;
  s.DLLNo = row.DLLNo;
  s.Symbology = row.Symbology;
  s.BarFontName = options.font.empty() ? std::string(row.PreviewFont) : options.font;
  const int family_size = FontPointSize(s.BarFontName);
  s.BarFontSize = options.size > 0 ? options.size : family_size > 0 ? family_size : 100;
  parts_->hrc.SetChecked(options.line != ReadableLine::kNone);
  parts_->loc.SetChecked(options.line != ReadableLine::kAbove);
  parts_->chk.SetChecked(options.check);
}

CopyDrawing::~CopyDrawing() = default;

std::string CopyDrawing::Draw(const std::string& data, const OutputFiles& files) {
  Parts& p = *parts_;
  FileOutput output(p.canvas, files);
  ClipCopier copier({p.settings,
                     {p.timg, p.bmp, p.meta, p.hrc, p.loc, p.chk, {&p.a, &p.b, &p.c}},
                     p.rich_bar,
                     p.encoders,
                     nullptr,
                     p.no_printer,
                     p.canvas,
                     output,
                     p.ocr,
                     p.pause});
  if (!files.png.empty()) {
    p.timg.SetChecked(false);
    p.meta.SetChecked(false);
    p.bmp.SetChecked(true);
    copier.ClipCopy(data);
  }
  if (!files.svg.empty() || !files.wmf.empty() || !files.emf.empty()) {
    p.bmp.SetChecked(false);
    p.meta.SetChecked(true);
    copier.ClipCopy(data);
  }
  return output.Failed();
}

}  // namespace lintok
