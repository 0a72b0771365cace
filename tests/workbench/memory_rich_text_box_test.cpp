// SPDX-License-Identifier: Apache-2.0
// The in-memory barcode box keeps the rich-text box contract.
#include "core/memory/memory_rich_text_box.h"

#include "contract/rich_text_box_contract.h"

namespace lintok::testing {
namespace {

class MemoryDriver final : public RichTextBoxDriver {
 public:
  MemoryDriver() { box_.SetFont("QX39MD36", 36); }
  RichTextBox& Box() override { return box_; }
  int SelStart() override { return box_.SelStart(); }
  int SelLength() override { return box_.SelLength(); }
  std::string FontNameAt(int index) override { return box_.FormatAt(index).family; }
  double FontSizeAt(int index) override { return box_.FormatAt(index).points; }

 private:
  MemoryRichTextBox box_;
};

INSTANTIATE_TEST_SUITE_P(Memory, RichTextBoxContract,
                         ::testing::Values(RichTextBoxUnderTest{
                             "Memory", [] { return std::make_unique<MemoryDriver>(); }}),
                         RichTextBoxUnderTestName);

}  // namespace
}  // namespace lintok::testing
