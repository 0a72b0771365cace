// SPDX-License-Identifier: Apache-2.0
// Fuzzes the refusal rule with any library, code and bytes (zero bytes too).
//
// Input: byte 0 the library (0 or 1, now and then any value), byte 1 the
// code; the rest is the data. Holds for every input:
//   - no crash, no undefined behaviour (the sanitizers watch);
//   - exactly one of the data for the encoder and the reason is set, both
//     zero-terminated inside their room, and the reason is printable ASCII;
//   - accepted data is no longer than the data and no longer than the
//     library's limit, and the library makes a non-empty barcode of it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "lintok/check.h"
#include "lintok/encoders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  if (size < 2) return 0;
  const int library = input[0] & 0x80 ? static_cast<std::int8_t>(input[0]) : input[0] & 1;
  const int code = static_cast<std::int8_t>(input[1]);
  const auto* data = reinterpret_cast<const char*>(input + 2);
  const auto length = static_cast<std::uint32_t>(size - 2);
  char encoder_data[LINTOK_CHECK_DATA_SIZE];
  char reason[LINTOK_CHECK_REASON_SIZE];
  std::memset(encoder_data, 0x55, sizeof encoder_data);
  std::memset(reason, 0x55, sizeof reason);
  const bool accepted = LintokCheckData(library, code, data, length, encoder_data, reason) == 1;
  const void* data_end = std::memchr(encoder_data, 0, sizeof encoder_data);
  const void* reason_end = std::memchr(reason, 0, sizeof reason);
  if (data_end == nullptr || reason_end == nullptr) std::abort();
  const std::size_t data_length = std::strlen(encoder_data), reason_length = std::strlen(reason);
  if (accepted != (reason_length == 0) || (!accepted && data_length != 0)) std::abort();
  if (!accepted) {
    for (std::size_t i = 0; i < reason_length; ++i)
      if (reason[i] < 32 || reason[i] > 126) std::abort();
    return 0;
  }
  if (data_length == 0 || data_length > length || data_length > (library == 0 ? 48u : 96u))
    std::abort();
  char* bars = (library == 0 ? TTFBarA : TTFBarB)(code, encoder_data);
  if (bars == nullptr || SysStringByteLen(bars) == 0) std::abort();
  SysFreeString(bars);
  return 0;
}
