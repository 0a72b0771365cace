// Codabar through TTFBarA codes 9 (standard) and 10 (CLSI).
#include <string>
#include <vector>

#include "encoder_case.h"

namespace lintok::testing {
namespace {

TEST(Codabar, EncodesTheTable) {
  const std::vector<EncoderCase> cases = {
      {9, "A40156B", "A40156B", "A40156B"},
      {9, "12-34", "A12:34A", "A12-34A"},  // no start: "A", also as stop
      {9, "$+-./:", "A;?:>=<A", "A$+-./:A"},
      {9, "d5", "D5D", "D5D"},
      {9, "a1b", "A1B", "A1B"},
      // Bytes outside the set are ignored.
      {9, "x1*2E", "A12A", "A12A"},
      {9,
       "1\x80\xff"
       "2",
       "A12A", "A12A"},
      Unchanged(9, "xy"),
      // A letter ends the data: at position 1 without a stop, later as the stop
      // once there is data.
      {9, "1B2", "A1A", "A1A"},
      {9, "12B34", "A12B", "A12B"},
      {9, "15C2", "A15C", "A15C"},
      {9, "A-B12", "A:B", "A-B"},
      Unchanged(9, "AB12"),
      Unchanged(9, "Ax B1"),  // the letter ends the scan before any data
      {9, std::string(48, '1'), "A" + std::string(48, '1') + "A", "A" + std::string(48, '1') + "A"},

      // CLSI: 13 digits, filled with "0" or cut, then the check digit.
      {10, "1234", "A12340000000006A", "A12340000000006A"},
      {10, "1-2", "A12000000000006A", "A12000000000006A"},  // punctuation ignored
      {10, "c1234567890123456d", "C12345678901230D", "C12345678901230D"},
      {10, "12345678901234", "A12345678901230A", "A12345678901230A"},
      {10, "B1234567890123C", "B12345678901230C", "B12345678901230C"},
      {10, "5", "A50000000000000A", "A50000000000000A"},  // S = 10: check 0
      Unchanged(10, "-"),
      Unchanged(10, "A-B12"),
      Unchanged(10, "AB12"),
  };
  for (const EncoderCase& c : cases) ExpectEncodes(c);
}

}  // namespace
}  // namespace lintok::testing
