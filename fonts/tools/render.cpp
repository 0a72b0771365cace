// SPDX-License-Identifier: Apache-2.0
// lintok-fontrender FONT POINTS DPI OUT.png TEXT: draws TEXT (\ddd stands
// for the byte ddd) in FONT and writes it as a PNG with a white margin.
#include <cctype>
#include <cstdio>
#include <exception>
#include <string>

#include "render/png_file.h"
#include "render/text_raster.h"

namespace {

std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isdigit(static_cast<unsigned char>(s[i + 2])) &&
        std::isdigit(static_cast<unsigned char>(s[i + 3]))) {
      int v = std::stoi(s.substr(i + 1, 3));
      if (v < 256) {
        out.push_back(static_cast<char>(v));
        i += 3;
        continue;
      }
    }
    out.push_back(s[i]);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s FONT POINTS DPI OUT.png TEXT\n", argv[0]);
    return 2;
  }
  try {
    lintok::fonts::TextRasterizer raster(argv[1]);
    auto r = raster.Draw(Unescape(argv[5]), std::stod(argv[2]), std::stoi(argv[3]), 20);
    if (!lintok::fonts::WritePng(argv[4], r.width, r.height, r.Luminance())) {
      std::fprintf(stderr, "cannot write %s\n", argv[4]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
