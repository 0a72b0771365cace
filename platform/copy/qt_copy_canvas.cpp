#include "copy/qt_copy_canvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "output/metafile_measures.h"
#include "qt/byte_text.h"
#include "qt/twips.h"

namespace lintok {
namespace {

constexpr double kReferencePixels = 1000;  // size the cell of a face is measured at
constexpr int kMaxSide = 16384;            // pixels
constexpr qint64 kMaxPixels = qint64{1} << 24;

int ScreenDpi(bool vertical) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return 96;
  const double dpi = vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX();
  return dpi >= 1 ? static_cast<int>(std::lround(dpi)) : 96;
}

// A coordinate to three decimals without trailing zeros. Outlines hold
// thousands of them, so this stays clear of the C library's formatting.
void AppendNumber(std::string& out, double value) {
  const double scaled = std::nearbyint(value * 1000);  // ties to even, as printf
  if (!(std::fabs(scaled) < 1e15)) {                   // beyond any canvas, or not a number
    out += '0';
    return;
  }
  const auto thousandths = static_cast<long long>(scaled);
  if (thousandths < 0) out += '-';
  const unsigned long long magnitude =
      static_cast<unsigned long long>(thousandths < 0 ? -thousandths : thousandths);
  char buffer[24];
  const auto whole = std::to_chars(buffer, buffer + sizeof buffer, magnitude / 1000);
  out.append(buffer, whole.ptr);
  unsigned fraction = static_cast<unsigned>(magnitude % 1000);
  if (fraction == 0) return;
  char digits[4] = {'.', static_cast<char>('0' + fraction / 100),
                    static_cast<char>('0' + fraction / 10 % 10),
                    static_cast<char>('0' + fraction % 10)};
  int length = 4;
  while (digits[length - 1] == '0') --length;
  out.append(digits, static_cast<std::size_t>(length));
}

void AppendPoint(std::string& out, QPointF point) {
  AppendNumber(out, point.x());
  out += ',';
  AppendNumber(out, point.y());
}

}  // namespace

QtCopyCanvas::QtCopyCanvas() : QtCopyCanvas(ScreenDpi(false), ScreenDpi(true)) {}

QtCopyCanvas::QtCopyCanvas(int dpi_x, int dpi_y)
    : dpi_x_(dpi_x > 0 ? dpi_x : 96), dpi_y_(dpi_y > 0 ? dpi_y : 96) {}

const QtCopyCanvas::Font& QtCopyCanvas::CanvasFont() const {
  const auto key = std::make_pair(font_name_, font_size_);
  auto found = fonts_.find(key);
  if (found == fonts_.end()) {
    const double pixels = font_size_ > 0 ? font_size_ * dpi_y_ / 72.0 : 0.0;
    QRawFont raw = pixels > 0 ? RawFontOf(QString::fromStdString(font_name_), pixels) : QRawFont();
    PairKerning kerning(raw);
    found = fonts_.emplace(key, Font{std::move(raw), std::move(kerning), {}}).first;
  }
  return found->second;
}

// A font whose character cell is `font.height` pixels high. The map holds
// these under the face's name behind a zero byte, which no family name has.
const QtCopyCanvas::Font& QtCopyCanvas::DeviceFont(const LogFont& font) const {
  const auto key =
      std::make_pair(std::string(1, '\0') + font.face, static_cast<double>(font.height));
  auto found = fonts_.find(key);
  if (found == fonts_.end()) {
    QRawFont raw;
    if (font.height > 0) {
      const QString face =
          QString::fromLatin1(font.face.data(), static_cast<qsizetype>(font.face.size()));
      const QRawFont reference = RawFontOf(face, kReferencePixels);
      const double cell = reference.isValid() ? reference.ascent() + reference.descent() : 0.0;
      if (cell > 0) raw = RawFontOf(face, font.height * kReferencePixels / cell);
    }
    PairKerning kerning(raw);
    found = fonts_.emplace(key, Font{std::move(raw), std::move(kerning), {}}).first;
  }
  return found->second;
}

GlyphLine QtCopyCanvas::Line(const Font& font, std::string_view text) const {
  return GlyphLine(font.raw, font.kerning, text);
}

void QtCopyCanvas::Cls() {
  printed_.clear();
  played_.clear();
  current_x_ = current_y_ = 0;
}

double QtCopyCanvas::TextWidth(std::string_view text) const {
  return PixelsToTwips(Line(CanvasFont(), text).Width(), dpi_x_);
}

double QtCopyCanvas::TextHeight(std::string_view /*text*/) const {
  return PixelsToTwips(Line(CanvasFont(), " ").Height(), dpi_y_);
}

void QtCopyCanvas::Print(std::string_view text) {
  GlyphLine line = Line(CanvasFont(), text);
  const QPointF at(current_x_ * dpi_x_ / kTwipsPerInch, current_y_ * dpi_y_ / kTwipsPerInch);
  current_x_ = 0;
  current_y_ += PixelsToTwips(line.Height(), dpi_y_);
  printed_.push_back({std::move(line), at});
}

TextExtent QtCopyCanvas::GetTextExtent(std::string_view text) const {
  const Font& font = DeviceFont(selected_);
  if (!font.raw.isValid()) return {};
  const GlyphLine line = Line(font, text);
  return {RoundHalfEvenToInt(line.Width()),
          RoundHalfEvenToInt(font.raw.ascent() + font.raw.descent())};
}

void QtCopyCanvas::PlayMetafile(const Metafile& metafile) {
  const MetafileLayout layout = LayOut(metafile, *this);
  played_.insert(played_.end(), layout.texts.begin(), layout.texts.end());
}

double QtCopyCanvas::TwipsPerPixelX() const { return kTwipsPerInch / dpi_x_; }
double QtCopyCanvas::TwipsPerPixelY() const { return kTwipsPerInch / dpi_y_; }

double QtCopyCanvas::EmHeight(const LogFont& font) const {
  const Font& f = DeviceFont(font);
  return f.raw.isValid() ? f.raw.pixelSize() : 0.0;
}

double QtCopyCanvas::Ascent(const LogFont& font) const {
  const Font& f = DeviceFont(font);
  return f.raw.isValid() ? f.raw.ascent() : 0.0;
}

std::vector<double> QtCopyCanvas::Advances(const LogFont& font, std::string_view bytes) const {
  const Font& f = DeviceFont(font);
  std::vector<double> advances(bytes.size(), 0.0);
  if (!f.raw.isValid() || bytes.empty()) return advances;
  const QList<quint32> glyphs = f.raw.glyphIndexesForString(FontText(bytes));
  const QList<QPointF> widths = f.raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
  for (qsizetype i = 0; i < glyphs.size() && static_cast<std::size_t>(i) < advances.size(); ++i) {
    double advance = widths[i].x();
    if (i + 1 < glyphs.size()) advance += f.kerning.Adjustment(glyphs[i], glyphs[i + 1]);
    advances[static_cast<std::size_t>(i)] = advance;
  }
  return advances;
}

std::string QtCopyCanvas::OutlinePath(const LogFont& font, std::string_view bytes, double x,
                                      double y) const {
  const Font& f = DeviceFont(font);
  if (!f.raw.isValid() || bytes.empty()) return {};
  const QList<quint32> glyphs = f.raw.glyphIndexesForString(FontText(bytes));
  const std::vector<double> advances = Advances(font, bytes);
  std::string out;
  double pen = x;
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    auto outline = f.outlines.find(glyphs[i]);
    if (outline == f.outlines.end())
      outline = f.outlines.emplace(glyphs[i], f.raw.pathForGlyph(glyphs[i])).first;
    const QPainterPath path = outline->second.translated(pen, y);
    for (int e = 0; e < path.elementCount(); ++e) {
      const QPainterPath::Element element = path.elementAt(e);
      if (element.isMoveTo()) {
        if (!out.empty()) out += "Z ";
        out += 'M';
        AppendPoint(out, element);
      } else if (element.isLineTo()) {
        out += 'L';
        AppendPoint(out, element);
      } else if (element.isCurveTo() && e + 2 < path.elementCount()) {
        out += 'C';
        AppendPoint(out, element);
        out += ' ';
        AppendPoint(out, path.elementAt(e + 1));
        out += ' ';
        AppendPoint(out, path.elementAt(e + 2));
        e += 2;
      }
    }
    if (static_cast<std::size_t>(i) < advances.size()) pen += advances[static_cast<std::size_t>(i)];
  }
  if (!out.empty()) out += 'Z';
  return out;
}

// Qt keeps the glyphs of small fonts as images; a line in a larger font it
// fills as one path of all its outlines, which costs far more than the sum of
// filling each glyph alone. So such lines are filled here in runs of glyphs
// that share no pixel column with the next run: every pixel then gets its
// ink from one fill, as from Qt's single one. The outlines are the font's own,
// kept per glyph, each at its position rounded to 1/64 pixel as Qt places it.
void QtCopyCanvas::Draw(QPainter& painter, const Font& font, const GlyphLine& line,
                        QPointF top_left) const {
  constexpr double kLargestKeptGlyph = 64;  // pixels, as Qt's raster engine keeps them
  if (line.Width() <= 0) return;
  if (font.raw.pixelSize() <= kLargestKeptGlyph) {
    line.Draw(painter, top_left);
    return;
  }
  const QGlyphRun& run = line.Run();
  const QList<quint32> glyphs = run.glyphIndexes();
  const QList<QPointF> positions = run.positions();
  const QPointF origin = top_left + QPointF(0, font.raw.ascent());
  const auto fixed = [](double v) { return std::round(v * 64) / 64; };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QBrush ink = painter.pen().brush();
  QPainterPath fill;
  fill.setFillRule(Qt::WindingFill);
  double last_column = -1e300;  // the rightmost pixel column the run reaches
  for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
    auto outline = font.outlines.find(glyphs[i]);
    if (outline == font.outlines.end())
      outline = font.outlines.emplace(glyphs[i], font.raw.pathForGlyph(glyphs[i])).first;
    if (outline->second.isEmpty()) continue;
    const QPointF at = origin + positions[i];
    const QPainterPath glyph = outline->second.translated(fixed(at.x()), fixed(at.y()));
    const QRectF box = glyph.boundingRect();
    if (std::floor(box.left()) > last_column && !fill.isEmpty()) {
      painter.fillPath(fill, ink);
      fill.clear();
      fill.setFillRule(Qt::WindingFill);
    }
    fill.addPath(glyph);
    last_column = std::max(last_column, std::ceil(box.right()) - 1);
  }
  if (!fill.isEmpty()) painter.fillPath(fill, ink);
  painter.restore();
}

QImage QtCopyCanvas::Image() const {
  int width = std::clamp(TwipsToPixels(width_, dpi_x_), 1, kMaxSide);
  int height = std::clamp(TwipsToPixels(height_, dpi_y_), 1, kMaxSide);
  if (qint64{width} * height > kMaxPixels) height = static_cast<int>(kMaxPixels / width);
  // One image serves copy after copy of the same size.
  if (image_.width() != width || image_.height() != height) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.setDotsPerMeterX(static_cast<int>(std::lround(dpi_x_ / 0.0254)));
    image_.setDotsPerMeterY(static_cast<int>(std::lround(dpi_y_ / 0.0254)));
  }
  image_.fill(Qt::white);
  QPainter painter(&image_);
  painter.setPen(Qt::black);
  for (const Printed& p : printed_) Draw(painter, CanvasFont(), p.line, p.top_left);
  for (const PlacedText& text : played_) {
    const Font& font = DeviceFont(text.font);
    Draw(painter, font, Line(font, text.bytes), QPointF(text.x, text.y));
  }
  painter.end();
  return image_;
}

}  // namespace lintok
