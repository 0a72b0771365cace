// SPDX-License-Identifier: Apache-2.0
// The text-box behaviour the workbench's handlers rely on, as one test suite
// that every implementation of TextBox runs. An implementation provides a
// driver that makes the user's keystrokes and clicks reach its box, and
// instantiates the suite:
//
//   INSTANTIATE_TEST_SUITE_P(Mine, TextBoxContract,
//                            ::testing::Values(lintok::testing::TextBoxUnderTest{
//                                "Mine", [] { return std::make_unique<MyDriver>(); }}),
//                            lintok::testing::TextBoxUnderTestName);
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/controls/text_box.h"

namespace lintok::testing {

class TextBoxDriver {
 public:
  virtual ~TextBoxDriver() = default;
  // A box with empty text, no limit and no events set.
  virtual TextBox& Box() = 0;
  // One keystroke as the user makes it: key down `key_code` with `shift`,
  // and, when `ascii` is not 0, the character the key types.
  virtual void Key(int key_code, int shift, int ascii) = 0;
  // A mouse press and release that put the caret at `position`.
  virtual void Click(int position) = 0;
  // A press at `from`, a drag to `to` and a release.
  virtual void Drag(int from, int to) = 0;
};

struct TextBoxUnderTest {
  std::string name;
  std::function<std::unique_ptr<TextBoxDriver>()> make;
};

std::string TextBoxUnderTestName(const ::testing::TestParamInfo<TextBoxUnderTest>& info);
void PrintTo(const TextBoxUnderTest& under_test, std::ostream* out);

class TextBoxContract : public ::testing::TestWithParam<TextBoxUnderTest> {
 protected:
  void SetUp() override { driver_ = GetParam().make(); }
  TextBox& Box() { return driver_->Box(); }
  TextBoxDriver& Driver() { return *driver_; }

 private:
  std::unique_ptr<TextBoxDriver> driver_;
};

}  // namespace lintok::testing
