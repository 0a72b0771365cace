// SPDX-License-Identifier: Apache-2.0
// The data editor of every row that takes code entries, with any bytes
// pasted into its data box between the events of the random editing test:
// typing, Backspace, the arrow and editing keys with Shift, Ctrl and Alt,
// entries of the supplementary list, clicks and drags.
//
// Input: byte 0 picks the row; then events, each a byte choosing what
// happens and the bytes it takes (a paste takes a length and that many
// bytes, of any value).
// Holds after every event (the checks of the random editing test):
//   - the caret, the selection and the SHIFT position stay inside the text;
//   - while every byte pasted has been one a key can type (32 to 126), the
//     text stays well formed: each code character with its label and marker,
//     no caret end inside an entry, the encoder given the text without its
//     labels, and for Code 128 the subset at the caret and its list.
// A failed check ends the run (a crash to the fuzzer) after gtest reports it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/controls/keys.h"
#include "editing_invariants.h"
#include "workbench_fixture.h"

namespace {

using namespace lintok;
using namespace lintok::testing;

// The rows of the catalogue that take code entries.
std::vector<const SymbologyRow*> EntryRows() {
  std::vector<const SymbologyRow*> rows;
  for (const SymbologyRow& row : Catalogue())
    if (row.ExtendedSet) rows.push_back(&row);
  return rows;
}

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  int Next() { return at_ < size_ ? data_[at_++] : 0; }
  int Below(int n) { return n > 0 ? Next() % n : 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  BuiltEncoders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::vector<const SymbologyRow*> rows = EntryRows();
  static constexpr int kKeys[] = {vk::kLeft, vk::kRight, vk::kHome,   vk::kEnd,
                                  vk::kUp,   vk::kDown,  vk::kInsert, vk::kDelete};
  static constexpr int kShifts[] = {
      0, 0, 0, kShiftMask, kCtrlMask, kShiftMask | kCtrlMask, kAltMask, kShiftMask | kAltMask};
  if (size == 0) return 0;
  Input input(bytes, size);
  const SymbologyRow& row =
      *rows[static_cast<std::size_t>(input.Below(static_cast<int>(rows.size())))];
  Workbench bench;
  bench.Start(row.ShortName);
  bool typed_only = true;  // every byte pasted so far could have been typed
  for (int event = 0; event < 64 && !input.Empty(); ++event) {
    const int length = static_cast<int>(bench.Text().size());
    switch (input.Below(8)) {
      case 0: {
        std::string pasted;
        for (int n = input.Below(12); n > 0; --n) pasted += static_cast<char>(input.Next());
        for (unsigned char c : pasted) typed_only = typed_only && c >= 32 && c <= 126;
        bench.BcText.Paste(pasted);
        break;
      }
      case 1:
        bench.BcText.Key(0xBA, 0, 32 + input.Below(95));
        break;
      case 2:
        bench.BcText.Key(vk::kBack, 0, vk::kBack);
        break;
      case 3: {
        const int key = kKeys[input.Below(8)];
        bench.BcText.Key(key, kShifts[input.Below(8)], 0);
        break;
      }
      case 4:
        bench.BcText.Key(vk::kDecimal, 0, '.');
        break;
      case 5:
        if (bench.cmboExData.Enabled() && bench.cmboExData.ListCount() > 0)
          bench.cmboExData.Choose(input.Below(bench.cmboExData.ListCount()));
        break;
      case 6:
        bench.BcText.Click(input.Below(length + 1));
        break;
      default: {
        const int from = input.Below(length + 1);
        bench.BcText.Drag(from, input.Below(length + 1));
        break;
      }
    }
    CheckPositionsInsideText(bench);
    if (typed_only) CheckWellFormedEditing(bench, IsCode128(row.Id()));
    if (::testing::Test::HasFailure()) std::abort();
  }
  return 0;
}
