// SPDX-License-Identifier: Apache-2.0
// Random event sequences against every symbology: keys with and without
// Shift and Ctrl, typing, Backspace and Delete, list choices, clicks and
// drags. After every event the data must still be well formed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "core/controls/keys.h"
#include "editing_invariants.h"
#include "workbench_fixture.h"

namespace lintok::testing {
namespace {

struct Row {
  const char* name;
  int position;
  int option;
  int sequences;
};

class RandomEditing : public ::testing::TestWithParam<Row> {};

TEST_P(RandomEditing, EveryEventKeepsTheDataWellFormed) {
  const Row& row = GetParam();
  // LINTOK_RANDOM_SEQUENCES runs more (or fewer) sequences than the default.
  int sequences = row.sequences;
  if (const char* wanted = std::getenv("LINTOK_RANDOM_SEQUENCES")) sequences = std::atoi(wanted);
  static constexpr int kKeys[] = {vk::kLeft, vk::kRight, vk::kHome,   vk::kEnd,
                                  vk::kUp,   vk::kDown,  vk::kInsert, vk::kDelete};
  static constexpr int kShifts[] = {
      0, 0, 0, kShiftMask, kCtrlMask, kShiftMask | kCtrlMask, kAltMask, kShiftMask | kAltMask};
  for (int sequence = 0; sequence < sequences; ++sequence) {
    std::mt19937 random(static_cast<unsigned>(sequence * 7919 + row.position * 31 + row.option));
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    Workbench bench;
    bench.Start(row.position, row.option);
    std::string trail;
    for (int event = 0; event < 40; ++event) {
      const int length = static_cast<int>(bench.Text().size());
      std::string action;
      switch (pick(12)) {
        case 0:
        case 1:
        case 2: {
          const int c = 32 + pick(95);
          bench.BcText.Key(0xBA, 0, c);
          action = "type " + std::to_string(c);
          break;
        }
        case 3:
          bench.BcText.Key(vk::kBack, 0, vk::kBack);
          action = "bs";
          break;
        case 4:
        case 5: {
          const int key = kKeys[pick(8)];
          const int shift = kShifts[pick(8)];
          bench.BcText.Key(key, shift, 0);
          action = "key " + std::to_string(key) + "/" + std::to_string(shift);
          break;
        }
        case 6:
          bench.BcText.Key(vk::kDecimal, 0, '.');
          action = "kpdel";
          break;
        case 7:
        case 8:
          if (bench.cmboExData.Enabled() && bench.cmboExData.ListCount() > 0) {
            const int index = pick(bench.cmboExData.ListCount());
            action = "list " + bench.cmboExData.List(index);
            bench.cmboExData.Choose(index);
          }
          break;
        case 9: {
          const int at = pick(length + 1);
          bench.BcText.Click(at);
          action = "click " + std::to_string(at);
          break;
        }
        case 10: {
          const int from = pick(length + 1), to = pick(length + 1);
          bench.BcText.Drag(from, to);
          action = "drag " + std::to_string(from) + "-" + std::to_string(to);
          break;
        }
        default:
          bench.BcText.Key(vk::kNumpad0, 0, '0');
          action = "kp0";
          break;
      }
      trail += action + "; ";
      SCOPED_TRACE("sequence " + std::to_string(sequence) + ": " + trail);
      CheckWellFormedEditing(bench, row.position == 12);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    ExtendedSet, RandomEditing,
    ::testing::Values(Row{"Code39FullAscii", 0, 2, 5000}, Row{"Code39FullAsciiMod43", 0, 3, 5000},
                      Row{"Code93", 1, -1, 5000}, Row{"Code128Auto", 12, 0, 5000},
                      Row{"Code128A", 12, 1, 5000}, Row{"Code128B", 12, 2, 5000},
                      Row{"Code128C", 12, 3, 5000}),
    [](const auto& row_info) { return std::string(row_info.param.name); });

// The other symbologies, and text that reaches the box by a paste: any
// bytes, the handlers keep every position inside the text.
TEST(RandomEditingRobustness, PastedBytesNeverTakeAPositionOutsideTheText) {
  for (int position = 0; position <= 12; ++position) {
    for (int option = -1; option <= 3; ++option) {
      if (option > 0 && position != 0 && position != 2 && position != 12) continue;
      for (int sequence = 0; sequence < 150; ++sequence) {
        std::mt19937 random(static_cast<unsigned>(sequence + 1000 * position + 17 * option));
        auto pick = [&random](int n) {
          return static_cast<int>(random() % static_cast<unsigned>(n));
        };
        Workbench bench;
        bench.Start(position, option);
        for (int event = 0; event < 30; ++event) {
          const int length = static_cast<int>(bench.Text().size());
          switch (pick(8)) {
            case 0: {
              std::string bytes;
              for (int i = pick(6); i >= 0; --i) bytes += static_cast<char>(1 + pick(255));
              bench.BcText.Paste(bytes);
              break;
            }
            case 1:
              bench.BcText.Key(vk::kBack, 0, vk::kBack);
              break;
            case 2:
              bench.BcText.Key(vk::kLeft + pick(4), pick(2) ? kShiftMask : 0, 0);
              break;
            case 3:
              bench.BcText.Key(pick(2) ? vk::kDelete : vk::kDecimal, 0, 0);
              break;
            case 4:
              bench.BcText.Drag(pick(length + 1), pick(length + 1));
              break;
            case 5:
              if (bench.cmboExData.Enabled() && bench.cmboExData.ListCount() > 0)
                bench.cmboExData.Choose(pick(bench.cmboExData.ListCount()));
              break;
            case 6:
              bench.BcText.Click(pick(length + 1));
              break;
            default:
              bench.BcText.Key(0xBA, 0, 32 + pick(95));
              break;
          }
          CheckPositionsInsideText(bench);
          if (::testing::Test::HasFailure()) return;
        }
      }
    }
  }
}

}  // namespace
}  // namespace lintok::testing
