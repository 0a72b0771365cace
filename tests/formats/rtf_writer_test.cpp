// SPDX-License-Identifier: Apache-2.0
#include "rtf/rtf_writer.h"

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
  int fallback_chars = 1;  // \ucN: characters after a \uN that readers skip
  while (i < end) {
    if (rtf.compare(i, 3, "\\uc") == 0 && isdigit(static_cast<unsigned char>(rtf[i + 3]))) {
      fallback_chars = 0;
      for (i += 3; isdigit(static_cast<unsigned char>(rtf[i])); ++i)
        fallback_chars = fallback_chars * 10 + (rtf[i] - '0');
      if (rtf[i] == ' ') ++i;
    } else if (rtf.compare(i, 2, "\\u") == 0 &&
               (rtf[i + 2] == '-' || isdigit(static_cast<unsigned char>(rtf[i + 2])))) {
      // A signed 16-bit code point; the font's mirror U+F000 + b is byte b.
      std::size_t length = 0;
      int value = std::stoi(rtf.substr(i + 2), &length);
      i += 2 + length;
      if (rtf[i] == ' ') ++i;
      const int code_point = value < 0 ? value + 0x10000 : value;
      EXPECT_TRUE(code_point >= 0xF000 && code_point <= 0xF0FF) << "U+" << std::hex << code_point;
      p.text += static_cast<char>(code_point - 0xF000);
      for (int k = 0; k < fallback_chars; ++k) i += rtf.compare(i, 2, "\\'") == 0 ? 4 : 1;
    } else if (rtf[i] == '\\' && rtf[i + 1] == '\'') {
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

// How each byte is written: as itself, as a control symbol, as \'xx, or, for
// the soft hyphen that text engines do not draw, as the font's private-use
// mirror U+F0AD (signed: 61613 - 65536) with the byte as the fallback.
TEST(RtfWriter, HowEachByteIsWritten) {
  const struct {
    std::string text;
    std::string body;
  } cases[] = {
      {"A", "A"},
      {"\\", "\\\\"},
      {"{", "\\{"},
      {"\x7f", "\\'7f"},
      {"\xa3", "\\'a3"},
      {"\xac", "\\'ac"},
      {"\xad", "\\uc1\\u-3923\\'ad"},
      {"\xae", "\\'ae"},
      {"\xa3\xad>,B", "\\'a3\\uc1\\u-3923\\'ad>,B"},
      {"\xad\xad", "\\uc1\\u-3923\\'ad\\uc1\\u-3923\\'ad"},
      {"\xad"
       "1",
       "\\uc1\\u-3923\\'ad"
       "1"},
  };
  for (const auto& c : cases) {
    const std::string rtf = lintok::RtfDocument("QX128H36", 36, c.text);
    const std::string start = "\\fs72 ";
    const auto from = rtf.find(start) + start.size();
    EXPECT_EQ(rtf.substr(from, rtf.rfind("\\par") - from), c.body);
    EXPECT_EQ(Parse(rtf).text, c.text);
  }
}

TEST(RtfWriter, SizeInHalfPoints) {
  EXPECT_EQ(Parse(lintok::RtfDocument("EANUPCMB", 105, "x")).half_points, 210);
  EXPECT_EQ(Parse(lintok::RtfDocument("EANUPCMB", 10.5, "x")).half_points, 21);
  EXPECT_EQ(Parse(lintok::RtfDocument("EANUPCMB", 0, "x")).half_points, 1);
}

}  // namespace
