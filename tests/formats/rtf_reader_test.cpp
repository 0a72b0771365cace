// SPDX-License-Identifier: Apache-2.0
#include "rtf/rtf_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rtf/rtf_writer.h"

namespace lintok {
namespace {

using Runs = std::vector<RtfRun>;

TEST(RtfReader, ReadsBackWhatTheWriterWrote) {
  std::string every_byte;
  for (int c = 1; c < 256; ++c) every_byte += static_cast<char>(c);
  every_byte.erase(every_byte.find('\n'), 1);  // a line feed reads back as a line break
  for (const std::string& text : {std::string("<CODE=39R>"), std::string("{a\\b}"), every_byte}) {
    SCOPED_TRACE(text.substr(0, 12));
    EXPECT_EQ(ReadRtf(RtfDocument("QX128H36", 36, text)), (Runs{{"QX128H36", 36, text}}));
  }
  EXPECT_EQ(ReadRtf(RtfDocument("EANUPCMB", 10.5, "")), Runs{});
}

struct ReadCase {
  const char* name;
  std::string rtf;
  Runs runs;
};

TEST(RtfReader, DocumentsOfOtherWriters) {
  const ReadCase cases[] = {
      {"two fonts, sizes and a group that ends its font",
       R"({\rtf1\ansi\deff1{\fonttbl{\f0\fswiss Arial;}{\f1\fnil QX39MD36;}})"
       R"({\f0\fs20 ab}cd\fs48 e\par})",
       {{"Arial", 10, "ab"}, {"QX39MD36", 12, "cd"}, {"QX39MD36", 24, "e"}}},
      {"font table without groups", R"({\rtf1{\fonttbl\f0\fnil Foo;}\f0 x})", {{"Foo", 12, "x"}}},
      {"skipped destinations hold no text",
       R"({\rtf1{\fonttbl{\f0 A;}}{\colortbl;\red0\green0\blue0;}{\*\generator W;}{\info{\title T}}\f0 ok})",
       {{"A", 12, "ok"}}},
      {"unicode with its stand-in skipped",
       R"({\rtf1{\fonttbl{\f0 A;}}\f0\uc1\u233\'e9 x\u8364?y})",
       {{"A", 12, "\xe9 x?y"}}},
      {"line breaks inside, not at the end", R"({\rtf1\f0 a\line b\par\par})", {{"", 12, "a\nb"}}},
      {"plain returns to the default size",
       R"({\rtf1{\fonttbl{\f0 A;}}\fs72 x\plain y})",
       {{"A", 36, "x"}, {"A", 12, "y"}}},
      {"cut off escape and unbalanced braces", R"({\rtf1 ab\'4)", {{"", 12, "ab4"}}},
      {"text outside every group is no text", R"(xy{\rtf1 z}}}w)", {{"", 12, "z"}}},
      {"empty input", "", {}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadRtf(c.rtf), c.runs);
  }
}

TEST(RtfReader, AnyBytesGiveAResult) {
  std::mt19937 random(5);
  const std::string alphabet = "{}\\'*abfsu0123456789-; \n\x80\xff";
  for (int round = 0; round < 2000; ++round) {
    std::string rtf;
    const int length = static_cast<int>(random() % 80);
    for (int i = 0; i < length; ++i) rtf += alphabet[random() % alphabet.size()];
    const Runs runs = ReadRtf(rtf);
    std::size_t characters = 0;
    for (const RtfRun& run : runs) characters += run.text.size();
    EXPECT_LE(characters, rtf.size()) << rtf;
  }
  EXPECT_NO_THROW(ReadRtf(std::string(100000, '{')));
}

}  // namespace
}  // namespace lintok
