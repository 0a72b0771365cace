// SPDX-License-Identifier: Apache-2.0
// The 21 symbology variants the workbench offers, one constant row each.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/symbology_id.h"

namespace lintok {

// The bar family of a variant: its symbol characters and reference decode,
// and so which readers know it and how a print of it is graded.
enum class BarFamily { kCode39, kInterleaved25, kCode93, kCodabar, kMsi, kEanUpc, kCode128 };

struct SymbologyRow {
  std::int16_t DLLNo;            // 0 = library A, 1 = library B
  std::int16_t Symbology;        // code passed to that library
  std::string_view BarTitle;     // title shown above the preview
  std::string_view ListEntry;    // entry of the dialog's symbology list
  int ListPosition;              // its position in that list, 0 to 12
  std::string_view OptionEntry;  // entry of the dialog's option list; empty for none
  std::string_view FontPrefix;   // installed families that draw the row begin with this
  std::string_view PreviewFont;  // family of the preview
  bool ExtendedSet;              // takes characters from the supplementary list
  int MaxDataLength;             // data box limit set by the display; 0 = none
  int HelpTopic;
  std::span<const std::string_view> SizeList;  // EAN/UPC percentage sizes; empty for none
  std::string_view ShortName;                  // name of the variant on the command line
  BarFamily Family;

  constexpr SymbologyId Id() const { return {DLLNo, Symbology}; }
};

// What the workbench asks of a variant.
// EAN-13, EAN-8, UPC-A, UPC-E: digits only, drawn at a size in percent.
bool IsRetail(SymbologyId id);
// Code 128 with an automatic or a fixed start subset.
bool IsCode128(SymbologyId id);
// EAN-14 and SSCC, numbers in Code 128 whose leading packaging digit comes
// from the supplementary list, not from the data box.
bool HasPackagingDigit(SymbologyId id);
// The data box takes code entries from the supplementary list (the row's
// ExtendedSet): the full ASCII variants of library A, and Code 128.
bool HoldsCodeEntries(SymbologyId id);
// Full ASCII Code 3 of 9 (both) and Code 93: the library-A rows that hold
// code entries.
bool IsFullAscii(SymbologyId id);

// Every row, library A first, each library in order of its code.
std::span<const SymbologyRow> Catalogue();

// The row of (DLLNo, Symbology), or null for a pair that is not a row.
const SymbologyRow* FindRow(int dll_no, int symbology);

// The row whose ShortName is `name`, or null.
const SymbologyRow* FindRowByShortName(std::string_view name);

// The dialog's symbology list, positions 0 to 12: the rows' ListEntry texts
// by their ListPosition.
std::span<const std::string_view> SymbologyList();
// The option list that goes with symbology list position `position`: the
// OptionEntry texts of its rows (empty for none).
std::span<const std::string_view> OptionList(int position);

// The row that symbology list position `position` chooses by itself (its
// first row), or null.
const SymbologyRow* RowOfListPosition(int position);

// Point size of a family name: the number its last two characters form; 0 when they are no digits.
int FontPointSize(std::string_view family);

}  // namespace lintok
