// SPDX-License-Identifier: Apache-2.0
// A small reader of Windows Metafiles for the tests: the placeable header,
// the metafile header and each record with its parameter words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lintok::testing {

struct WmfRecord {
  std::uint16_t function = 0;
  std::string parameters;  // the record's bytes after its function

  int Word(std::size_t index) const;  // signed 16-bit parameter word
};

struct Wmf {
  int left = 0, top = 0, right = 0, bottom = 0;  // placeable bounding box
  int inch = 0;
  bool checksum_ok = false;
  int header_words = 0;
  std::uint32_t size_words = 0;  // as the header gives it
  int objects = 0;
  std::uint32_t largest_record = 0;
  std::vector<WmfRecord> records;  // up to and with the end record
};

// Nothing when the bytes do not hold together.
std::optional<Wmf> ReadWmf(const std::string& bytes);

// Readable names of the records this system writes, e.g. "EXTTEXTOUT".
std::string FunctionName(std::uint16_t function);

// The face of a CREATEFONTINDIRECT record and its height.
std::string FontFace(const WmfRecord& record);
// The text of an EXTTEXTOUT record, and the advance that goes with each of
// its characters (none when the record carries none).
std::string TextOf(const WmfRecord& record);
std::vector<int> AdvancesOf(const WmfRecord& record);

}  // namespace lintok::testing
