// SPDX-License-Identifier: Apache-2.0
// The barcode-box behaviour the display, the copy and the hot key rely on, as
// one test suite that every implementation of RichTextBox runs. An
// implementation provides a driver that makes a box and reads back what the
// interface does not show (the selection, each character's font), and
// instantiates the suite:
//
//   INSTANTIATE_TEST_SUITE_P(Mine, RichTextBoxContract,
//                            ::testing::Values(lintok::testing::RichTextBoxUnderTest{
//                                "Mine", [] { return std::make_unique<MyDriver>(); }}),
//                            lintok::testing::RichTextBoxUnderTestName);
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/controls/rich_text_box.h"

namespace lintok::testing {

class RichTextBoxDriver {
 public:
  virtual ~RichTextBoxDriver() = default;
  // A box with no text, its font "QX39MD36" at 36 points.
  virtual RichTextBox& Box() = 0;
  virtual int SelStart() = 0;
  virtual int SelLength() = 0;
  // Family and size of the character at 0-based `index`.
  virtual std::string FontNameAt(int index) = 0;
  virtual double FontSizeAt(int index) = 0;
};

struct RichTextBoxUnderTest {
  std::string name;
  std::function<std::unique_ptr<RichTextBoxDriver>()> make;
};

// The display's sequence on a barcode box: the selection's font, the text,
// all of it selected, and the box's rich text written from its selection's.
void LoadLikeTheDisplay(RichTextBox& box, const std::string& font, double points,
                        const std::string& bars);

std::string RichTextBoxUnderTestName(const ::testing::TestParamInfo<RichTextBoxUnderTest>& info);
void PrintTo(const RichTextBoxUnderTest& under_test, std::ostream* out);

class RichTextBoxContract : public ::testing::TestWithParam<RichTextBoxUnderTest> {
 protected:
  void SetUp() override { driver_ = GetParam().make(); }
  RichTextBox& Box() { return driver_->Box(); }
  RichTextBoxDriver& Driver() { return *driver_; }
  // Another box of the same kind.
  std::unique_ptr<RichTextBoxDriver> Another() { return GetParam().make(); }

 private:
  std::unique_ptr<RichTextBoxDriver> driver_;
};

}  // namespace lintok::testing
