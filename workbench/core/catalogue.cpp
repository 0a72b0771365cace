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
  {kLibraryA, LINTOK_A_CODE39, "Code 3 of 9 Standard", "Code 3 of 9", "Standard", "QX39", "QX39LD36", false, 0, 200, {}, "code39"},
  {kLibraryA, LINTOK_A_CODE39_MOD43, "Code 3 of 9 Std - Mod 43", "Code 3 of 9", "Standard incl Mod 43", "QX39", "QX39LD36", false, 0, 200, {}, "code39-mod43"},
  {kLibraryA, LINTOK_A_CODE39_FULL_ASCII, "Extended Code 3 of 9", "Code 3 of 9", "Full Ascii", "QX39", "QX39LD36", true, 0, 200, {}, "code39-ascii"},
  {kLibraryA, LINTOK_A_CODE39_FULL_ASCII_MOD43, "Extended Code 3 of 9 - Mod 43", "Code 3 of 9", "Full Ascii incl Mod 43", "QX39", "QX39LD36", true, 0, 200, {}, "code39-ascii-mod43"},
  {kLibraryA, LINTOK_A_I25, "Interleaved 2 of 5 Standard", "Interleaved 2 of 5", "Standard", "QX25", "QX25LD36", false, 0, 220, {}, "itf"},
  {kLibraryA, LINTOK_A_I25_USS, "Interleaved 2 of 5 - USS Mod 10", "Interleaved 2 of 5", "USS ChkSum", "QX25", "QX25LD36", false, 0, 220, {}, "itf-uss"},
  {kLibraryA, LINTOK_A_I25_OPCC, "Interleaved 2 of 5 - OPCC Mod 10", "Interleaved 2 of 5", "OPCC ChkSum", "QX25", "QX25LD36", false, 0, 220, {}, "itf-opcc"},
  {kLibraryA, LINTOK_A_CODE93, "Extended Code 93", "Code 93 Full Ascii", "Standard", "QX93", "QX93MD36", true, 0, 210, {}, "code93"},
  {kLibraryA, LINTOK_A_CODABAR, "Codabar", "Codabar", "Standard", "QXCB", "QXCBMD36", false, 0, 230, {}, "codabar"},
  {kLibraryA, LINTOK_A_CLSI_CODABAR, "CLSI Codabar", "CLSI Codabar", "Standard", "QXCB", "QXCBMD36", false, 15, 230, {}, "clsi-codabar"},
  {kLibraryA, LINTOK_A_MSI, "MSI Plessey", "MSI Plessey", "Standard", "QXMSI", "QXMSIM36", false, 16, 240, {}, "msi"},
  {kLibraryB, LINTOK_B_EAN13, "  EAN - 13", "EAN 13", "Standard", "EANUPC", "EANUPCMB", false, 12, 250, kLargeSizes, "ean13"},
  {kLibraryB, LINTOK_B_EAN8, "EAN - 8", "EAN 8", "Standard", "EANUPC", "EANUPCMB", false, 7, 255, kSmallSizes, "ean8"},
  {kLibraryB, LINTOK_B_UPCA, "UPC - A 12", "UPC A 12", "Standard", "EANUPC", "EANUPCMB", false, 11, 255, kLargeSizes, "upca"},
  {kLibraryB, LINTOK_B_UPCE, "UPC - E", "UPC E", "Standard", "EANUPC", "EANUPCMB", false, 7, 255, kSmallSizes, "upce"},
  {kLibraryB, LINTOK_B_EAN14, "EAN - 14 AI(01) Code 128", "EAN 14", "", "QX128", "QX128H36", false, 12, 260, {}, "ean14"},
  {kLibraryB, LINTOK_B_SSCC, "UCC/EAN AI(00) SSCC", "UCC EAN 128 SSCC", "", "QX128", "QX128H36", false, 16, 270, {}, "sscc"},
  {kLibraryB, LINTOK_B_CODE128_AUTO, "Code 128 Auto Start", "Code 128", "Auto Start", "QX128", "QX128H36", true, 0, 280, {}, "code128"},
  {kLibraryB, LINTOK_B_CODE128_A, "Code 128 (A) Start", "Code 128", "Subset A", "QX128", "QX128H36", true, 0, 280, {}, "code128a"},
  {kLibraryB, LINTOK_B_CODE128_B, "Code 128 (B) Start", "Code 128", "Subset B", "QX128", "QX128H36", true, 0, 280, {}, "code128b"},
  {kLibraryB, LINTOK_B_CODE128_C, "Code 128 (C) Start", "Code 128", "Subset C", "QX128", "QX128H36", true, 0, 280, {}, "code128c"},
}};
// clang-format on

constexpr std::array kSymbologyList{"Code 3 of 9"sv,
                                    "Code 93 Full Ascii"sv,
                                    "Interleaved 2 of 5"sv,
                                    "Codabar"sv,
                                    "CLSI Codabar"sv,
                                    "MSI Plessey"sv,
                                    "EAN 13"sv,
                                    "EAN 8"sv,
                                    "UPC A 12"sv,
                                    "UPC E"sv,
                                    "EAN 14"sv,
                                    "UCC EAN 128 SSCC"sv,
                                    "Code 128"sv};

constexpr std::array kCode39Options{"Standard"sv, "Standard incl Mod 43"sv, "Full Ascii"sv,
                                    "Full Ascii incl Mod 43"sv};
constexpr std::array kItfOptions{"Standard"sv, "USS ChkSum"sv, "OPCC ChkSum"sv};
constexpr std::array kStandardOnly{"Standard"sv};
constexpr std::array kCode128Options{"Auto Start"sv, "Subset A"sv, "Subset B"sv, "Subset C"sv};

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

std::span<const std::string_view> SymbologyList() { return kSymbologyList; }

std::span<const std::string_view> OptionList(int position) {
  switch (position) {
    case 0:
      return kCode39Options;
    case 2:
      return kItfOptions;
    case 10:
    case 11:
      return {};
    case 12:
      return kCode128Options;
    default:
      if (position >= 0 && position <= 9) return kStandardOnly;
      return {};
  }
}

const SymbologyRow* RowOfListPosition(int position) {
  static constexpr std::array kRowOfPosition{
      InA(LINTOK_A_CODE39),       InA(LINTOK_A_CODE93), InA(LINTOK_A_I25),   InA(LINTOK_A_CODABAR),
      InA(LINTOK_A_CLSI_CODABAR), InA(LINTOK_A_MSI),    InB(LINTOK_B_EAN13), InB(LINTOK_B_EAN8),
      InB(LINTOK_B_UPCA),         InB(LINTOK_B_UPCE),   InB(LINTOK_B_EAN14), InB(LINTOK_B_SSCC),
      InB(LINTOK_B_CODE128_AUTO),
  };
  if (position < 0 || position >= static_cast<int>(kRowOfPosition.size())) return nullptr;
  const SymbologyId id = kRowOfPosition[static_cast<std::size_t>(position)];
  return FindRow(id.dll_no, id.symbology);
}

int FontPointSize(std::string_view family) {
  if (family.size() < 2) return 0;
  char tens = family[family.size() - 2], ones = family[family.size() - 1];
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return 0;
  return (tens - '0') * 10 + (ones - '0');
}

}  // namespace lintok
