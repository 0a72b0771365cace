#include "rtf_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads back the characters of a one-run document: what a rich-text reader
// would show, byte for byte, and the font size control word.
struct Parsed {
  std::string font;
  int half_points = 0;
  std::string text;
};

Parsed Parse(const std::string& rtf) {
  Parsed p;
  auto table = rtf.find("\\fcharset0 ");
  p.font = rtf.substr(table + 11, rtf.find(';', table) - table - 11);
  auto fs = rtf.find("\\fs");
  std::size_t i = fs + 3;
  while (isdigit(static_cast<unsigned char>(rtf[i])))
    p.half_points = p.half_points * 10 + (rtf[i++] - '0');
  ++i;  // the space that ends the control word
  auto end = rtf.rfind("\\par");
  while (i < end) {
    if (rtf[i] == '\\' && rtf[i + 1] == '\'') {
      p.text += static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16));
      i += 4;
    } else if (rtf[i] == '\\') {
      p.text += rtf[i + 1];
      i += 2;
    } else {
      p.text += rtf[i++];
    }
  }
  return p;
}

TEST(RtfWriter, EveryByteComesBackAsItself) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  const std::string cases[] = {"", "<CODE=39R>", "{TEST93f6}", "\xa3\\\xae\xa4", all};
  for (const std::string& text : cases) {
    std::string rtf = lintok::RtfDocument("QX128H36", 36, text);
    for (char c : rtf) ASSERT_TRUE(c >= 10 && c < 127) << "document must be 7-bit";
    Parsed p = Parse(rtf);
    EXPECT_EQ(p.text, text);
    EXPECT_EQ(p.font, "QX128H36");
    EXPECT_EQ(p.half_points, 72);
  }
}

TEST(RtfWriter, SizeInHalfPoints) {
  EXPECT_EQ(Parse(lintok::RtfDocument("EANUPCMB", 105, "x")).half_points, 210);
  EXPECT_EQ(Parse(lintok::RtfDocument("EANUPCMB", 10.5, "x")).half_points, 21);
  EXPECT_EQ(Parse(lintok::RtfDocument("EANUPCMB", 0, "x")).half_points, 1);
}

}  // namespace
