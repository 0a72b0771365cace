// SPDX-License-Identifier: Apache-2.0
// Codabar through TTFBarA codes 9 (standard) and 10 (CLSI).
#include <string>
#include <vector>

#include "encoder_case.h"

namespace lintok::testing {
namespace {

TEST(Codabar, EncodesTheTable) {
  const std::vector<EncoderCase> cases = {
      {LINTOK_A_CODABAR, "A40156B", "A40156B", "A40156B"},
      {LINTOK_A_CODABAR, "12-34", "A12:34A", "A12-34A"},  // no start: "A", also as stop
      {LINTOK_A_CODABAR, "$+-./:", "A;?:>=<A", "A$+-./:A"},
      {LINTOK_A_CODABAR, "d5", "D5D", "D5D"},
      {LINTOK_A_CODABAR, "a1b", "A1B", "A1B"},
      // Bytes outside the set are ignored.
      {LINTOK_A_CODABAR, "x1*2E", "A12A", "A12A"},
      {LINTOK_A_CODABAR,
       "1\x80\xff"
       "2",
       "A12A", "A12A"},
      Unchanged(LINTOK_A_CODABAR, "xy"),
      // A letter ends the data: at position 1 without a stop, later as the stop
      // once there is data.
      {LINTOK_A_CODABAR, "1B2", "A1A", "A1A"},
      {LINTOK_A_CODABAR, "12B34", "A12B", "A12B"},
      {LINTOK_A_CODABAR, "15C2", "A15C", "A15C"},
      {LINTOK_A_CODABAR, "A-B12", "A:B", "A-B"},
      Unchanged(LINTOK_A_CODABAR, "AB12"),
      Unchanged(LINTOK_A_CODABAR, "Ax B1"),  // the letter ends the scan before any data
      {LINTOK_A_CODABAR, std::string(48, '1'), "A" + std::string(48, '1') + "A",
       "A" + std::string(48, '1') + "A"},

      // CLSI: 13 digits, filled with "0" or cut, then the check digit.
      {LINTOK_A_CLSI_CODABAR, "1234", "A12340000000006A", "A12340000000006A"},
      {LINTOK_A_CLSI_CODABAR, "1-2", "A12000000000006A",
       "A12000000000006A"},  // punctuation ignored
      {LINTOK_A_CLSI_CODABAR, "c1234567890123456d", "C12345678901230D", "C12345678901230D"},
      {LINTOK_A_CLSI_CODABAR, "12345678901234", "A12345678901230A", "A12345678901230A"},
      {LINTOK_A_CLSI_CODABAR, "B1234567890123C", "B12345678901230C", "B12345678901230C"},
      {LINTOK_A_CLSI_CODABAR, "5", "A50000000000000A", "A50000000000000A"},  // S = 10: check 0
      Unchanged(LINTOK_A_CLSI_CODABAR, "-"),
      Unchanged(LINTOK_A_CLSI_CODABAR, "A-B12"),
      Unchanged(LINTOK_A_CLSI_CODABAR, "AB12"),
  };
  for (const EncoderCase& c : cases) ExpectEncodes(c);
}

}  // namespace
}  // namespace lintok::testing
