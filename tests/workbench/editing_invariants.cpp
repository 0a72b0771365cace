// SPDX-License-Identifier: Apache-2.0
#include "editing_invariants.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/code_entry.h"

namespace lintok::testing {
namespace {

// Labels each code character can carry.
const std::map<int, std::set<std::string>>& Labels() {
  static const std::map<int, std::set<std::string>> labels = [] {
    std::map<int, std::set<std::string>> l;
    const char* controls[] = {"NULL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                              "BS",   "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                              "DLE",  "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                              "CAN",  "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
    l[128] = {"NULL"};
    for (int c = 1; c < 32; ++c) l[c] = {controls[c]};
    l[129] = {"FNC3"};
    l[130] = {"FNC2"};
    l[131] = {"SHIFT"};
    l[132] = {"CODE C"};
    l[133] = {"CODE B", "FNC4"};
    l[134] = {"FNC4", "CODE A"};
    l[135] = {"FNC1"};
    return l;
  }();
  return labels;
}

// Parses the data into entries and typed characters. Fails the test on any
// code character without its label and marker, any stray marker, and any
// caret end inside an entry. Returns what an encoder must receive.
std::string CheckWellFormed(const std::string& text, int start, int end) {
  std::string data;
  const int length = static_cast<int>(text.size());
  for (int i = 1; i <= length; ++i) {
    const unsigned char c = CharAt(text, i);
    if (c >= 32 && c <= 126) {
      data += static_cast<char>(c);
      continue;
    }
    if (!IsCodeCharacter(c)) {
      ADD_FAILURE() << "stray byte " << int(c) << " at " << i << " in " << Readable(text);
      return data;
    }
    const int marker = MarkerAfter(text, i, kCodeMark);
    if (marker == 0) {
      ADD_FAILURE() << "entry without marker at " << i << " in " << Readable(text);
      return data;
    }
    const std::string label = text.substr(static_cast<std::size_t>(i), marker - i - 1);
    if (!Labels().at(c).contains(label)) {
      ADD_FAILURE() << "code " << int(c) << " with label '" << label << "' in " << Readable(text);
    }
    for (int position : {start, end}) {
      if (position >= i && position < marker)
        ADD_FAILURE() << "caret end " << position << " inside the entry at " << i << " of "
                      << Readable(text);
    }
    data += static_cast<char>(c);
    i = marker;
  }
  return data;
}

// The subset SetCode works out for a caret at `caret`: the start subset,
// then the subset commands and SHIFT entries before the caret. `pending`
// tells whether a SHIFT entry ends right at the caret.
Code128Subset SubsetAt(const std::string& text, int caret, Code128Subset start, bool& pending) {
  int subset = static_cast<int>(start);
  int back = 0;  // the subset a SHIFT returns to
  for (int k = 1; k <= caret; ++k) {
    const unsigned char c = CharAt(text, k);
    if (c == kCodeMark && back != 0) {
      if (k < caret) {
        subset = back;
        back = 0;
        ++k;  // the shifted character or the code of the shifted entry
      }
      continue;
    }
    if (c == 131 && (subset == 1 || subset == 2)) {
      back = subset;
      subset = 3 - subset;
    } else if (c == 132 && subset != 3) {
      subset = 3;
    } else if (c == 133 && subset != 2) {
      subset = 2;
    } else if (c == 134 && subset != 1) {
      subset = 1;
    }
  }
  pending = back != 0;
  return static_cast<Code128Subset>(subset);
}

// Code 128: the subset in force is the one at the caret, the list is that
// subset's, and every SHIFT entry has what it shifts after it unless its
// shift is still pending.
void CheckSubsets(const Workbench& bench) {
  const std::string text = bench.Text();
  const Settings& s = bench.settings;
  const bool shift_pending = s.Shift != PendingShift::kNone;
  if (!shift_pending) {
    bool pending = false;
    const int start = bench.BcText.SelStart();
    EXPECT_EQ(s.SubsetNo, SubsetAt(text, start, s.StartSubset, pending))
        << "caret " << start << " in " << Readable(text) << " from "
        << static_cast<int>(s.StartSubset);
    EXPECT_FALSE(pending) << "the selection starts right after a SHIFT entry at " << start << " in "
                          << Readable(text);
  }
  const struct {
    int count;
    int index;
    const char* entry;
  } lists[] = {{39, 36, "133 - CODE B"}, {7, 4, "133 - FNC4"}, {3, 0, "133 - CODE B"}};
  ASSERT_NE(s.SubsetNo, Code128Subset::kNone);
  const int subset = static_cast<int>(s.SubsetNo);
  const auto& list = lists[subset - 1];
  EXPECT_EQ(bench.cmboExData.ListCount(), list.count) << "subset " << subset;
  EXPECT_EQ(bench.cmboExData.List(list.index), list.entry) << "subset " << subset;
  const int length = static_cast<int>(text.size());
  for (int i = 1; i <= length; ++i) {
    const int marker = EntryMarker(text, i, kCodeMark);
    if (CharAt(text, i) != 131 || marker == 0) continue;
    if (marker == length) {
      EXPECT_TRUE(shift_pending && bench.main->ShiftPos == length)
          << "SHIFT entry without what it shifts in " << Readable(text);
    }
  }
}

}  // namespace

void CheckWellFormedEditing(const Workbench& bench, bool code128) {
  const std::string text = bench.Text();
  const int start = bench.BcText.SelStart();
  const int end = start + bench.BcText.SelLength();
  ASSERT_GE(start, 0);
  ASSERT_LE(end, static_cast<int>(text.size()));
  const std::string data = CheckWellFormed(text, start, end);
  EXPECT_EQ(Readable(RemoveCodeLabels(text, kCodeMark)), Readable(data));
  ASSERT_FALSE(bench.encoders.calls.empty());
  EXPECT_EQ(Readable(bench.encoders.calls.back().data), Readable(data));
  if (bench.settings.Shift != PendingShift::kNone) {
    EXPECT_EQ(start, bench.main->ShiftPos);
    EXPECT_EQ(end, start);
    EXPECT_EQ(CharAt(text, bench.main->ShiftPos - 6), 131);
  }
  if (code128) CheckSubsets(bench);
}

void CheckPositionsInsideText(const Workbench& bench) {
  const int start = bench.BcText.SelStart();
  ASSERT_GE(start, 0);
  ASSERT_LE(start + bench.BcText.SelLength(), static_cast<int>(bench.Text().size()));
  ASSERT_GE(bench.main->ShiftPos, 0);
}

}  // namespace lintok::testing
