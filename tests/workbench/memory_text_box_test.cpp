// SPDX-License-Identifier: Apache-2.0
// The in-memory text box keeps the text-box contract.
#include "core/memory/memory_text_box.h"

#include "contract/text_box_contract.h"

namespace lintok::testing {
namespace {

class MemoryDriver final : public TextBoxDriver {
 public:
  TextBox& Box() override { return box_; }
  void Key(int key_code, int shift, int ascii) override { box_.Key(key_code, shift, ascii); }
  void Click(int position) override { box_.Click(position); }
  void Drag(int from, int to) override { box_.Drag(from, to); }

 private:
  MemoryTextBox box_;
};

INSTANTIATE_TEST_SUITE_P(Memory, TextBoxContract,
                         ::testing::Values(TextBoxUnderTest{
                             "Memory", [] { return std::make_unique<MemoryDriver>(); }}),
                         TextBoxUnderTestName);

}  // namespace
}  // namespace lintok::testing
