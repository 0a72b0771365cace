// SPDX-License-Identifier: Apache-2.0
// lintok-fontsheet FONTDIR OUT.png: one PNG with every symbology variant
// encoded by the libraries and drawn from every family that can draw it on
// 96 dpi, each under its title: the linear fonts at their design size of 36
// points, EAN/UPC at 100 points, the nominal size (its point size is the
// magnification).
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "builder/families.h"
#include "lintok/encoders.h"
#include "render/png_file.h"
#include "render/text_raster.h"

namespace {

using lintok::fonts::Family;
using lintok::fonts::Raster;
using lintok::fonts::Symbology;
using lintok::fonts::TextRasterizer;

struct Sample {
  const char* title;
  int library;
  int code;
  const char* data;
  Symbology symbology;
};

const Sample kSamples[] = {
    {"Code 3 of 9 Standard", 0, 1, "CODE 39", Symbology::Code39},
    {"Code 3 of 9 Std - Mod 43", 0, 2, "CODE 39", Symbology::Code39},
    {"Extended Code 3 of 9", 0, 3, "Lintok", Symbology::Code39},
    {"Extended Code 3 of 9 - Mod 43", 0, 4, "Lintok", Symbology::Code39},
    {"Interleaved 2 of 5 Standard", 0, 5, "1234567890", Symbology::Interleaved25},
    {"Interleaved 2 of 5 - USS Mod 10", 0, 6, "12345", Symbology::Interleaved25},
    {"Interleaved 2 of 5 - OPCC Mod 10", 0, 7, "12345", Symbology::Interleaved25},
    {"Extended Code 93", 0, 8, "Code 93", Symbology::Code93},
    {"Codabar", 0, 9, "A40156B", Symbology::Codabar},
    {"CLSI Codabar", 0, 10, "1234", Symbology::Codabar},
    {"MSI Plessey", 0, 11, "1234567", Symbology::Msi},
    {"  EAN - 13", 1, 1, "400638133393", Symbology::EanUpc},
    {"EAN - 8", 1, 2, "1234567", Symbology::EanUpc},
    {"UPC - A 12", 1, 3, "03600029145", Symbology::EanUpc},
    {"UPC - E", 1, 4, "0425261", Symbology::EanUpc},
    {"EAN - 14 AI(01) Code 128", 1, 5, "0123456789012", Symbology::Code128},
    {"UCC/EAN AI(00) SSCC", 1, 6, "0123456789012345", Symbology::Code128},
    {"Code 128 Auto Start", 1, 7, "LINTOK-1.15", Symbology::Code128},
    {"Code 128 (A) Start", 1, 8, "LINTOK", Symbology::Code128},
    {"Code 128 (B) Start", 1, 9, "Lintok", Symbology::Code128},
    {"Code 128 (C) Start", 1, 10, "12345678", Symbology::Code128},
};

std::string Encode(const Sample& s) {
  char* r = (s.library == 0 ? TTFBarA : TTFBarB)(s.code, s.data);
  if (r == nullptr) return {};
  std::string out(r, SysStringByteLen(r));
  SysFreeString(r);
  return out;
}

std::string TitleFontPath() {
  std::string path;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      path = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcFini();
  return path;
}

struct Canvas {
  int width, height;
  std::vector<uint8_t> pixels;
  Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 255) {}
  void Draw(const Raster& r, int left, int top) {
    for (int y = 0; y < r.height; ++y) {
      for (int x = 0; x < r.width; ++x) {
        const int cx = left + x, cy = top + y;
        if (cx < 0 || cy < 0 || cx >= width || cy >= height) continue;
        uint8_t& p = pixels[static_cast<size_t>(cy) * width + cx];
        p = std::min<uint8_t>(p, static_cast<uint8_t>(255 - r.At(x, y)));
      }
    }
  }
};

struct Entry {
  Raster title;
  Raster bars;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FONTDIR OUT.png\n", argv[0]);
    return 2;
  }
  try {
    const std::string dir = argv[1];
    const std::string titleFont = TitleFontPath();
    if (titleFont.empty()) throw std::runtime_error("no sans-serif font for the titles");
    const TextRasterizer titles(titleFont);

    std::vector<Entry> entries;
    for (const Sample& s : kSamples) {
      const std::string bars = Encode(s);
      for (const Family& f : lintok::fonts::kFamilies) {
        if (f.symbology != s.symbology) continue;
        const TextRasterizer font(dir + "/" + std::string(f.name) + ".ttf");
        const int points = f.symbology == Symbology::EanUpc ? 200 : 36;
        const std::string title = std::string(s.title) + "  -  " + std::string(f.name) + " " +
                                  std::to_string(points) + " pt  -  \"" + s.data + "\"";
        entries.push_back({titles.Draw(title, 10, 96, 0), font.Draw(bars, points, 96, 0)});
      }
    }

    // Down each column first, so a symbology's families stand together; each
    // entry takes the height it needs (the EAN/UPC symbols are the tallest).
    constexpr int kColumns = 3, kGap = 24;
    const auto height = [](const Entry& e) { return e.title.height + 4 + e.bars.height; };
    const size_t perColumn = (entries.size() + kColumns - 1) / kColumns;
    int columnWidth = 0, canvasHeight = 0;
    for (size_t first = 0; first < entries.size(); first += perColumn) {
      int columnHeight = kGap;
      for (size_t i = first; i < std::min(entries.size(), first + perColumn); ++i) {
        columnWidth = std::max({columnWidth, entries[i].title.width, entries[i].bars.width});
        columnHeight += height(entries[i]) + kGap;
      }
      canvasHeight = std::max(canvasHeight, columnHeight);
    }
    Canvas canvas(kColumns * (columnWidth + kGap) + kGap, canvasHeight);
    int top = kGap;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (i % perColumn == 0) top = kGap;
      const int left = kGap + static_cast<int>(i / perColumn) * (columnWidth + kGap);
      canvas.Draw(entries[i].title, left, top);
      canvas.Draw(entries[i].bars, left, top + entries[i].title.height + 4);
      top += height(entries[i]) + kGap;
    }
    if (!lintok::fonts::WritePng(argv[2], canvas.width, canvas.height, canvas.pixels)) {
      std::fprintf(stderr, "cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
