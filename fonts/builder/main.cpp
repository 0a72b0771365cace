// SPDX-License-Identifier: Apache-2.0
// lintok-fontbuild OUTDIR VERSION: writes OUTDIR/<family>.ttf for every
// barcode font family.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "builder/faces.h"
#include "builder/families.h"
#include "builder/truetype_writer.h"

int main(int argc, char** argv) {
  using namespace lintok::fonts;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTDIR VERSION\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const FontNames names{
      .version = argv[2],
      .copyright = "Copyright 2026 The LINTOK developers <lintok@lintok.org>",
      .licence =
          "This Font Software is licensed under the SIL Open Font License, Version 1.1. "
          "This license is available with a FAQ at: https://openfontlicense.org",
      .licence_url = "https://openfontlicense.org"};
  try {
    for (const Family& family : kFamilies) {
      const std::vector<uint8_t> ttf = WriteTrueType(BuildFace(family), names);
      const std::string path = dir + "/" + std::string(family.name) + ".ttf";
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(ttf.data()),
                static_cast<std::streamsize>(ttf.size()));
      if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "font build failed: %s\n", e.what());
    return 1;
  }
  return 0;
}
