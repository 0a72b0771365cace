// SPDX-License-Identifier: Apache-2.0
// The settings record: program-wide values that every window of the
// workbench reads and writes on the one user-interface thread.
#pragma once

#include <string>

#include "core/symbology_id.h"

namespace lintok {

// The marker that ends every code entry in the data box.
inline constexpr unsigned char kCodeMark = 140;

// The Code 128 subsets, as SubsetNo numbers them.
enum Code128Subset : int { kSubsetA = 1, kSubsetB = 2, kSubsetC = 3 };

// A Code 128 font string this long holds as many symbol characters as the
// workbench lets one barcode have: nothing more is added to its data.
inline constexpr int kCode128FullBars = 52;

struct Settings {
  int DLLNo = 0;      // encoder library: 0 = A, 1 = B
  int Symbology = 1;  // code within that library
  std::string BarFontName = "QX39MD36";
  int BarFontSize = 36;
  bool ExtendedSet = false;  // data may hold entries of the supplementary list
  int SubsetNo = 0;          // Code 128 subset at the caret (Code128Subset), 0 for none
  std::string SubsetLetter;  // Code 128 start subset: "A", "B" or "C"
  bool ShiftFromA = false;   // a SHIFT put in while subset A was in force waits for its character
  bool ShiftFromB = false;   // the same from subset B
  int LogisticDigit = '0';   // leading digit of EAN-14 and SSCC, as a character code
  int BarLength = 0;         // length of the last Code 128 font string
  int DataCount = 0;         // length of the Code 128 data
  std::string CodeMark = std::string(1, static_cast<char>(kCodeMark));
  int MsgNo = 0;  // message the message window shows next
  bool SelCancelled = false;
  std::string CrLf = "\r\n";

  SymbologyId Selected() const { return {DLLNo, Symbology}; }
};

}  // namespace lintok
