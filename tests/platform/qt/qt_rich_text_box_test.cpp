// SPDX-License-Identifier: Apache-2.0
// The barcode box over Qt keeps the rich-text box contract, hidden as the
// program keeps it and shown, where the text edit shows its bytes and its
// selection.
#include "qt/qt_rich_text_box.h"

#include <QTextCursor>

#include "contract/rich_text_box_contract.h"

namespace lintok::testing {
namespace {

class QtDriver final : public RichTextBoxDriver {
 public:
  explicit QtDriver(bool shown) {
    box_.SetFont("QX39MD36", 36);
    if (shown) box_.show();
  }
  RichTextBox& Box() override { return box_; }
  int SelStart() override {
    if (box_.isVisible()) {
      EXPECT_EQ(box_.textCursor().selectionStart(), box_.SelStart()) << "the shown selection";
    }
    return box_.SelStart();
  }
  int SelLength() override {
    if (box_.isVisible()) {
      const QTextCursor cursor = box_.textCursor();
      EXPECT_EQ(cursor.selectionEnd() - cursor.selectionStart(), box_.SelLength())
          << "the shown selection";
    }
    return box_.SelLength();
  }
  std::string FontNameAt(int index) override { return box_.FontNameAt(index); }
  double FontSizeAt(int index) override { return box_.FontSizeAt(index); }

 private:
  QtRichTextBox box_;
};

INSTANTIATE_TEST_SUITE_P(
    Qt, RichTextBoxContract,
    ::testing::Values(
        RichTextBoxUnderTest{"Hidden", [] { return std::make_unique<QtDriver>(false); }},
        RichTextBoxUnderTest{"Shown", [] { return std::make_unique<QtDriver>(true); }}),
    RichTextBoxUnderTestName);

}  // namespace
}  // namespace lintok::testing
