// SPDX-License-Identifier: Apache-2.0
// The rich text reader with any bytes.
// Holds for every input:
//   - no crash, no leak, no undefined behaviour (the sanitizers watch);
//   - the text read is never longer than the document (every character of
//     it stands in the document, as itself or as an escape or a break);
//   - neighbouring runs differ in font or size (they would have been joined).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rtf/rtf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  const std::string_view rtf(reinterpret_cast<const char*>(input), size);
  const std::vector<lintok::RtfRun> runs = lintok::ReadRtf(rtf);
  std::size_t characters = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    characters += runs[i].text.size();
    if (i > 0 && runs[i].font == runs[i - 1].font && runs[i].points == runs[i - 1].points)
      std::abort();
  }
  if (characters > size) std::abort();
  return 0;
}
