// SPDX-License-Identifier: Apache-2.0
// Writes the rich text the barcode box offers for a font string: the bytes on
// standard input (a trailing newline dropped) in FAMILY at POINTS.
//
//   lintok-rtf-paste FAMILY POINTS < bytes > document.rtf
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

#include "rtf/rtf_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: lintok-rtf-paste FAMILY POINTS < bytes\n";
    return 2;
  }
  std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  while (!text.empty() && text.back() == '\n') text.pop_back();
  std::cout << lintok::RtfDocument(argv[1], std::strtod(argv[2], nullptr), text);
  return 0;
}
