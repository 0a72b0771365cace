// SPDX-License-Identifier: Apache-2.0
#include "core/catalogue.h"

#include <array>

namespace lintok {
namespace {

using namespace std::string_view_literals;

constexpr std::array kLargeSizes{"80%"sv,  "85%"sv,  "90%"sv,  "95%"sv,
                                 "100%"sv, "105%"sv, "110%"sv, "120%"sv};
constexpr std::span<const std::string_view> kSmallSizes{kLargeSizes.data(), 5};

// clang-format off
constexpr std::array<SymbologyRow, 21> kRows{{
  {kLibraryA, LINTOK_A_CODE39, "Code 3 of 9 Standard", "Code 3 of 9", 0, "Standard", "QX39", "QX39LD36", false, 0, 200, {}, "code39", BarFamily::kCode39},
  {kLibraryA, LINTOK_A_CODE39_MOD43, "Code 3 of 9 Std - Mod 43", "Code 3 of 9", 0, "Standard incl Mod 43", "QX39", "QX39LD36", false, 0, 200, {}, "code39-mod43", BarFamily::kCode39},
  {kLibraryA, LINTOK_A_CODE39_FULL_ASCII, "Extended Code 3 of 9", "Code 3 of 9", 0, "Full Ascii", "QX39", "QX39LD36", true, 0, 200, {}, "code39-ascii", BarFamily::kCode39},
  {kLibraryA, LINTOK_A_CODE39_FULL_ASCII_MOD43, "Extended Code 3 of 9 - Mod 43", "Code 3 of 9", 0, "Full Ascii incl Mod 43", "QX39", "QX39LD36", true, 0, 200, {}, "code39-ascii-mod43", BarFamily::kCode39},
  {kLibraryA, LINTOK_A_I25, "Interleaved 2 of 5 Standard", "Interleaved 2 of 5", 2, "Standard", "QX25", "QX25LD36", false, 0, 220, {}, "itf", BarFamily::kInterleaved25},
  {kLibraryA, LINTOK_A_I25_USS, "Interleaved 2 of 5 - USS Mod 10", "Interleaved 2 of 5", 2, "USS ChkSum", "QX25", "QX25LD36", false, 0, 220, {}, "itf-uss", BarFamily::kInterleaved25},
  {kLibraryA, LINTOK_A_I25_OPCC, "Interleaved 2 of 5 - OPCC Mod 10", "Interleaved 2 of 5", 2, "OPCC ChkSum", "QX25", "QX25LD36", false, 0, 220, {}, "itf-opcc", BarFamily::kInterleaved25},
  {kLibraryA, LINTOK_A_CODE93, "Extended Code 93", "Code 93 Full Ascii", 1, "Standard", "QX93", "QX93MD36", true, 0, 210, {}, "code93", BarFamily::kCode93},
  {kLibraryA, LINTOK_A_CODABAR, "Codabar", "Codabar", 3, "Standard", "QXCB", "QXCBMD36", false, 0, 230, {}, "codabar", BarFamily::kCodabar},
  {kLibraryA, LINTOK_A_CLSI_CODABAR, "CLSI Codabar", "CLSI Codabar", 4, "Standard", "QXCB", "QXCBMD36", false, 15, 230, {}, "clsi-codabar", BarFamily::kCodabar},
  {kLibraryA, LINTOK_A_MSI, "MSI Plessey", "MSI Plessey", 5, "Standard", "QXMSI", "QXMSIM36", false, 16, 240, {}, "msi", BarFamily::kMsi},
  {kLibraryB, LINTOK_B_EAN13, "  EAN - 13", "EAN 13", 6, "Standard", "EANUPC", "EANUPCMB", false, 12, 250, kLargeSizes, "ean13", BarFamily::kEanUpc},
  {kLibraryB, LINTOK_B_EAN8, "EAN - 8", "EAN 8", 7, "Standard", "EANUPC", "EANUPCMB", false, 7, 255, kSmallSizes, "ean8", BarFamily::kEanUpc},
  {kLibraryB, LINTOK_B_UPCA, "UPC - A 12", "UPC A 12", 8, "Standard", "EANUPC", "EANUPCMB", false, 11, 255, kLargeSizes, "upca", BarFamily::kEanUpc},
  {kLibraryB, LINTOK_B_UPCE, "UPC - E", "UPC E", 9, "Standard", "EANUPC", "EANUPCMB", false, 7, 255, kSmallSizes, "upce", BarFamily::kEanUpc},
  {kLibraryB, LINTOK_B_EAN14, "EAN - 14 AI(01) Code 128", "EAN 14", 10, "", "QX128", "QX128H36", false, 12, 260, {}, "ean14", BarFamily::kCode128},
  {kLibraryB, LINTOK_B_SSCC, "UCC/EAN AI(00) SSCC", "UCC EAN 128 SSCC", 11, "", "QX128", "QX128H36", false, 16, 270, {}, "sscc", BarFamily::kCode128},
  {kLibraryB, LINTOK_B_CODE128_AUTO, "Code 128 Auto Start", "Code 128", 12, "Auto Start", "QX128", "QX128H36", true, 0, 280, {}, "code128", BarFamily::kCode128},
  {kLibraryB, LINTOK_B_CODE128_A, "Code 128 (A) Start", "Code 128", 12, "Subset A", "QX128", "QX128H36", true, 0, 280, {}, "code128a", BarFamily::kCode128},
  {kLibraryB, LINTOK_B_CODE128_B, "Code 128 (B) Start", "Code 128", 12, "Subset B", "QX128", "QX128H36", true, 0, 280, {}, "code128b", BarFamily::kCode128},
  {kLibraryB, LINTOK_B_CODE128_C, "Code 128 (C) Start", "Code 128", 12, "Subset C", "QX128", "QX128H36", true, 0, 280, {}, "code128c", BarFamily::kCode128},
}};
// clang-format on

// The dialog's lists, worked out from the rows: list position p shows the
// ListEntry of the rows with ListPosition p, its options are their
// OptionEntry texts in row order, and its first row is the one the position
// chooses by itself.
constexpr int kListLength = 13;
constexpr std::size_t kMostOptions = 4;

struct DialogLists {
  std::array<std::string_view, kListLength> entries{};
  std::array<std::array<std::string_view, kMostOptions>, kListLength> options{};
  std::array<std::size_t, kListLength> option_counts{};
  std::array<const SymbologyRow*, kListLength> first_rows{};
};

constexpr DialogLists MakeDialogLists() {
  DialogLists lists;
  for (const SymbologyRow& row : kRows) {
    const auto p = static_cast<std::size_t>(row.ListPosition);
    if (lists.first_rows[p] == nullptr) {
      lists.first_rows[p] = &row;
      lists.entries[p] = row.ListEntry;
    }
    if (!row.OptionEntry.empty()) lists.options[p][lists.option_counts[p]++] = row.OptionEntry;
  }
  return lists;
}

constexpr DialogLists kLists = MakeDialogLists();

constexpr bool ListsAreWhole() {
  for (const SymbologyRow& row : kRows)
    if (row.ListPosition < 0 || row.ListPosition >= kListLength ||
        kLists.entries[static_cast<std::size_t>(row.ListPosition)] != row.ListEntry)
      return false;
  for (const SymbologyRow* row : kLists.first_rows)
    if (row == nullptr) return false;
  return true;
}
static_assert(ListsAreWhole(), "every list position has rows, all with one list entry");

}  // namespace

std::span<const SymbologyRow> Catalogue() { return kRows; }

const SymbologyRow* FindRow(int dll_no, int symbology) {
  for (const SymbologyRow& row : kRows)
    if (row.DLLNo == dll_no && row.Symbology == symbology) return &row;
  return nullptr;
}

bool IsRetail(SymbologyId id) {
  return id.dll_no == kLibraryB && id.symbology >= LINTOK_B_EAN13 && id.symbology <= LINTOK_B_UPCE;
}

bool IsCode128(SymbologyId id) {
  return id.dll_no == kLibraryB && id.symbology >= LINTOK_B_CODE128_AUTO &&
         id.symbology <= LINTOK_B_CODE128_C;
}

bool HasPackagingDigit(SymbologyId id) {
  return id == InB(LINTOK_B_EAN14) || id == InB(LINTOK_B_SSCC);
}

bool HoldsCodeEntries(SymbologyId id) {
  const SymbologyRow* row = FindRow(id.dll_no, id.symbology);
  return row != nullptr && row->ExtendedSet;
}

bool IsFullAscii(SymbologyId id) { return id.dll_no == kLibraryA && HoldsCodeEntries(id); }

const SymbologyRow* FindRowByShortName(std::string_view name) {
  for (const SymbologyRow& row : kRows)
    if (row.ShortName == name) return &row;
  return nullptr;
}

std::span<const std::string_view> SymbologyList() { return kLists.entries; }

std::span<const std::string_view> OptionList(int position) {
  if (position < 0 || position >= kListLength) return {};
  const auto p = static_cast<std::size_t>(position);
  return std::span<const std::string_view>(kLists.options[p]).first(kLists.option_counts[p]);
}

const SymbologyRow* RowOfListPosition(int position) {
  if (position < 0 || position >= kListLength) return nullptr;
  return kLists.first_rows[static_cast<std::size_t>(position)];
}

int FontPointSize(std::string_view family) {
  if (family.size() < 2) return 0;
  char tens = family[family.size() - 2], ones = family[family.size() - 1];
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return 0;
  return (tens - '0') * 10 + (ones - '0');
}

}  // namespace lintok
