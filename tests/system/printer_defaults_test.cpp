// SPDX-License-Identifier: Apache-2.0
// Reading resolutions, page sizes and saved options, and turning them into
// the printer's dots.
#include "cups/printer_defaults.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "test_ppd.h"

namespace lintok {
namespace {

TEST(ParseResolution, ReadsDotsPerInchAndPerCentimetre) {
  struct Case {
    const char* text;
    std::optional<PrinterResolution> expected;
  };
  const Case cases[] = {
      {"600dpi", PrinterResolution{600, 600}},
      {"300DPI", PrinterResolution{300, 300}},
      {"600x1200dpi", PrinterResolution{600, 1200}},
      {"1200X600dpi", PrinterResolution{1200, 600}},
      {"118dpcm", PrinterResolution{300, 300}},
      {"20000dpi", PrinterResolution{20000, 20000}},
      {"600", std::nullopt},
      {"dpi", std::nullopt},
      {"", std::nullopt},
      {"0dpi", std::nullopt},
      {"-300dpi", std::nullopt},
      {"20001dpi", std::nullopt},
      {"99999999999999dpi", std::nullopt},
      {"600xdpi", std::nullopt},
      {"600x600x600dpi", std::nullopt},
      {" 600dpi", std::nullopt},
      {"600dpi ", std::nullopt},
      {"600dots", std::nullopt},
      {"FastRes1200", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseResolution(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(MediaSizeByName, KnowsStandardCommonAndPpdNames) {
  struct Case {
    const char* name;
    double width;
    double height;  // 0: unknown
  };
  const Case cases[] = {
      {"iso_a4_210x297mm", 210, 297},
      {"A4", 210, 297},
      {"Letter", 215.9, 279.4},
      {"na_letter_8.5x11in", 215.9, 279.4},
      {"A5", 148, 210},
      {"Custom.100x200mm", 100, 200},
      {"Custom.8x10in", 203.2, 254},
      {"", 0, 0},
      {"no-such-paper", 0, 0},
      {"Tray1", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto page = MediaSizeByName(c.name);
    if (c.height == 0) {
      EXPECT_FALSE(page);
      continue;
    }
    ASSERT_TRUE(page);
    EXPECT_NEAR(page->width, c.width, 0.01);
    EXPECT_NEAR(page->height, c.height, 0.01);
  }
}

// Printer attributes as a server sends them.
class IppAttributes {
 public:
  IppAttributes() : ipp_(ippNew()) {}
  ~IppAttributes() { ippDelete(ipp_); }
  IppAttributes(const IppAttributes&) = delete;
  IppAttributes& operator=(const IppAttributes&) = delete;

  ipp_attribute_t* Resolution(int x, int y, ipp_res_t units) {
    return ippAddResolution(ipp_, IPP_TAG_PRINTER, "printer-resolution-default", units, x, y);
  }
  ipp_attribute_t* Integer(const char* name, int value) {
    return ippAddInteger(ipp_, IPP_TAG_PRINTER, IPP_TAG_INTEGER, name, value);
  }
  ipp_attribute_t* Keyword(const char* name, const char* value) {
    return ippAddString(ipp_, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, name, nullptr, value);
  }
  ipp_attribute_t* MediaCol(int x_dimension, int y_dimension) {
    ipp_t* size = ippNew();
    ippAddInteger(size, IPP_TAG_ZERO, IPP_TAG_INTEGER, "x-dimension", x_dimension);
    ippAddInteger(size, IPP_TAG_ZERO, IPP_TAG_INTEGER, "y-dimension", y_dimension);
    ipp_t* col = ippNew();
    ippAddCollection(col, IPP_TAG_ZERO, "media-size", size);
    ippAddInteger(col, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-top-margin", 423);
    ipp_attribute_t* attr = ippAddCollection(ipp_, IPP_TAG_PRINTER, "media-col-default", col);
    ippDelete(size);
    ippDelete(col);
    return attr;
  }
  ipp_attribute_t* MediaColWithoutSize() {
    ipp_t* col = ippNew();
    AddKeyword(col, IPP_TAG_ZERO, "media-type", "stationery");
    ipp_attribute_t* attr = ippAddCollection(ipp_, IPP_TAG_PRINTER, "media-col-default", col);
    ippDelete(col);
    return attr;
  }

 private:
  static ipp_attribute_t* AddKeyword(ipp_t* ipp, ipp_tag_t group, const char* name,
                                     const char* value) {
    return ippAddString(ipp, group, IPP_TAG_KEYWORD, name, nullptr, value);
  }
  ipp_t* ipp_;
};

TEST(DefaultsFromIpp, TakesResolutionAndMediaFromTheServersDefaults) {
  IppAttributes attrs;
  {
    SCOPED_TRACE("everything given: media-col wins over media");
    const PrinterDefaults d =
        DefaultsFromIpp(attrs.Resolution(600, 600, IPP_RES_PER_INCH), attrs.MediaCol(20990, 29704),
                        attrs.Keyword("media-default", "na_letter_8.5x11in"));
    EXPECT_EQ(d.resolution, (PrinterResolution{600, 600}));
    ASSERT_TRUE(d.page);
    EXPECT_NEAR(d.page->width, 209.9, 1e-9);
    EXPECT_NEAR(d.page->height, 297.04, 1e-9);
    EXPECT_FALSE(d.landscape);
  }
  {
    SCOPED_TRACE("media by name only, resolution per centimetre");
    const PrinterDefaults d = DefaultsFromIpp(attrs.Resolution(236, 472, IPP_RES_PER_CM), nullptr,
                                              attrs.Keyword("media-default", "iso_a5_148x210mm"));
    EXPECT_EQ(d.resolution, (PrinterResolution{599, 1199}));
    ASSERT_TRUE(d.page);
    EXPECT_NEAR(d.page->width, 148, 1e-9);
  }
  {
    SCOPED_TRACE("a media-col without a size falls back to the media name");
    const PrinterDefaults d = DefaultsFromIpp(nullptr, attrs.MediaColWithoutSize(),
                                              attrs.Keyword("media-default", "iso_a4_210x297mm"));
    EXPECT_FALSE(d.resolution);
    ASSERT_TRUE(d.page);
    EXPECT_NEAR(d.page->height, 297, 1e-9);
  }
  struct Bad {
    const char* what;
    ipp_attribute_t* resolution;
    ipp_attribute_t* media_col;
    ipp_attribute_t* media;
  };
  const Bad bad[] = {
      {"nothing", nullptr, nullptr, nullptr},
      {"values of the wrong types", attrs.Integer("printer-resolution-default", 600),
       attrs.Integer("media-col-default", 21000), attrs.Integer("media-default", 4)},
      {"zero resolution and size", attrs.Resolution(0, 0, IPP_RES_PER_INCH), attrs.MediaCol(0, 0),
       attrs.Keyword("media-default", "no-such-paper")},
      {"negative size", attrs.Resolution(600, -600, IPP_RES_PER_INCH), attrs.MediaCol(-1, 29700),
       nullptr},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    const PrinterDefaults d = DefaultsFromIpp(b.resolution, b.media_col, b.media);
    EXPECT_FALSE(d.resolution);
    EXPECT_FALSE(d.page);
  }
}

TEST(ApplySavedOptions, OverridesResolutionPageAndOrientation) {
  struct Case {
    const char* options;
    PrinterResolution resolution;
    double width;
    double height;
    bool landscape;
  };
  // Starting from 600 dpi on A4, portrait.
  const Case cases[] = {
      {"", {600, 600}, 210, 297, false},
      {"Resolution=300dpi", {300, 300}, 210, 297, false},
      {"printer-resolution=600x1200dpi", {600, 1200}, 210, 297, false},
      {"Resolution=FastRes1200", {600, 600}, 210, 297, false},
      {"media=Letter", {600, 600}, 215.9, 279.4, false},
      {"PageSize=A5", {600, 600}, 148, 210, false},
      {"media=Tray1,A5", {600, 600}, 148, 210, false},
      {"media=Tray1", {600, 600}, 210, 297, false},
      {"media=", {600, 600}, 210, 297, false},
      {"landscape", {600, 600}, 210, 297, true},
      {"landscape=false", {600, 600}, 210, 297, false},
      {"orientation-requested=4", {600, 600}, 210, 297, true},
      {"orientation-requested=5", {600, 600}, 210, 297, true},
      {"landscape orientation-requested=3", {600, 600}, 210, 297, false},
      {"orientation-requested=7", {600, 600}, 210, 297, false},
      {"copies=2 sides=two-sided-long-edge", {600, 600}, 210, 297, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    PrinterDefaults defaults{PrinterResolution{600, 600}, PageSizeMm{210, 297}, false};
    cups_option_t* options = nullptr;
    const int count = cupsParseOptions(c.options, 0, &options);
    ApplySavedOptions(defaults, count, options);
    cupsFreeOptions(count, options);
    EXPECT_EQ(defaults.resolution, c.resolution);
    ASSERT_TRUE(defaults.page);
    EXPECT_NEAR(defaults.page->width, c.width, 0.01);
    EXPECT_NEAR(defaults.page->height, c.height, 0.01);
    EXPECT_EQ(defaults.landscape, c.landscape);
  }
  PrinterDefaults nothing;
  ApplySavedOptions(nothing, 0, nullptr);
  EXPECT_FALSE(nothing.resolution);
}

TEST(ToDeviceMetrics, GivesThePageInDots) {
  struct Case {
    const char* what;
    PrinterDefaults defaults;
    std::optional<PrinterDeviceMetrics> expected;
  };
  const Case cases[] = {
      {"A4 at 600 dpi",
       {PrinterResolution{600, 600}, PageSizeMm{210, 297}, false},
       PrinterDeviceMetrics{600, 600, 4961, 7016}},
      {"A4 from PostScript points",
       {PrinterResolution{600, 600}, PageSizeMm{595 * 25.4 / 72, 842 * 25.4 / 72}, false},
       PrinterDeviceMetrics{600, 600, 4958, 7017}},
      {"Letter at 600x1200 dpi",
       {PrinterResolution{600, 1200}, PageSizeMm{215.9, 279.4}, false},
       PrinterDeviceMetrics{600, 1200, 5100, 13200}},
      {"Letter at 600x1200 dpi, landscape",
       {PrinterResolution{600, 1200}, PageSizeMm{215.9, 279.4}, true},
       PrinterDeviceMetrics{1200, 600, 13200, 5100}},
      {"no resolution", {std::nullopt, PageSizeMm{210, 297}, false}, std::nullopt},
      {"no page", {PrinterResolution{600, 600}, std::nullopt, false}, std::nullopt},
      {"empty page", {PrinterResolution{600, 600}, PageSizeMm{0, 297}, false}, std::nullopt},
      {"a page too small for a dot",
       {PrinterResolution{1, 1}, PageSizeMm{0.1, 0.1}, false},
       std::nullopt},
      {"a page larger than any roll",
       {PrinterResolution{600, 600}, PageSizeMm{210, 1e9}, false},
       std::nullopt},
      {"zero resolution", {PrinterResolution{0, 600}, PageSizeMm{210, 297}, false}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToDeviceMetrics(c.defaults), c.expected) << c.what;
  }
  // The program's page in tenths of a millimetre: width / dpi x 254.
  const auto a4 = ToDeviceMetrics({PrinterResolution{600, 600}, PageSizeMm{210, 297}, false});
  ASSERT_TRUE(a4);
  EXPECT_NEAR(a4->page_width / 600.0 * 254, 2100, 0.5);
  EXPECT_NEAR(a4->page_height / 600.0 * 254, 2970, 0.5);
}

class PpdFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/lintok-ppd-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string Write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path) << text;
    return path.string();
  }
  std::filesystem::path dir_;
};

TEST_F(PpdFileTest, TakesTheDefaultResolutionAndPageSize) {
  struct Case {
    const char* what;
    testing::TestPpd ppd;
    PrinterResolution resolution;
    double width_points;
    double height_points;
  };
  const Case cases[] = {
      {"A4 at 600 dpi", {}, {600, 600}, 595, 842},
      {"Letter at 300 dpi", {"Letter", "300dpi", true}, {300, 300}, 612, 792},
      {"A5 at 600x1200 dpi", {"A5", "600x1200dpi", true}, {600, 1200}, 420, 595},
      {"only a DefaultResolution line", {"A4", "1200dpi", false}, {1200, 1200}, 595, 842},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PrinterDefaults d =
        DefaultsFromPpdFile(Write("printer.ppd", testing::PpdText(c.ppd)).c_str());
    EXPECT_EQ(d.resolution, c.resolution);
    ASSERT_TRUE(d.page);
    EXPECT_NEAR(d.page->width, c.width_points * 25.4 / 72, 1e-6);
    EXPECT_NEAR(d.page->height, c.height_points * 25.4 / 72, 1e-6);
  }
}

TEST_F(PpdFileTest, GivesNothingForFilesThatAreNotUsablePpds) {
  static constexpr char kBinary[] = "\x00\xff\x7f*PPD-Adobe\x00\x01";
  const std::string no_sizes =
      "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*LanguageVersion: English\n"
      "*LanguageEncoding: ISOLatin1\n*PCFileName: \"X.PPD\"\n*Manufacturer: \"X\"\n"
      "*Product: \"(X)\"\n*ModelName: \"X\"\n*ShortNickName: \"X\"\n*NickName: \"X\"\n"
      "*PSVersion: \"(3010.000) 0\"\n*DefaultResolution: 600dpi\n";
  const PrinterDefaults sizeless = DefaultsFromPpdFile(Write("sizeless.ppd", no_sizes).c_str());
  EXPECT_EQ(sizeless.resolution, (PrinterResolution{600, 600}));
  EXPECT_FALSE(sizeless.page);

  struct Case {
    const char* what;
    std::optional<std::string> text;  // none: no file at all
  };
  const Case cases[] = {
      {"no such file", std::nullopt},
      {"empty file", std::string()},
      {"not a PPD", std::string("%!PS-Adobe-3.0\nshowpage\n")},
      {"binary", std::string(kBinary, sizeof kBinary - 1)},
      {"a PPD cut short", testing::PpdText({}).substr(0, 400)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = c.text ? Write("bad.ppd", *c.text) : (dir_ / "missing.ppd").string();
    const PrinterDefaults d = DefaultsFromPpdFile(path.c_str());
    EXPECT_FALSE(d.resolution);
    EXPECT_FALSE(d.page);
  }
  EXPECT_FALSE(DefaultsFromPpdFile(nullptr).resolution);
}

}  // namespace
}  // namespace lintok
