// SPDX-License-Identifier: Apache-2.0
// Fuzzes both libraries' entry points with any code and any bytes.
//
// Input: byte 0 picks the library and a null-data call; bytes 1-4 are the
// code; the rest is the data (cut at its first zero byte, as a C string is).
// Holds for every input:
//   - no crash, no leak, no undefined behaviour (the sanitizers watch);
//   - the result is never longer than 2 x the library's data limit + 4 bytes
//     (Code 128 spends at most two values on a byte, plus start, check, stop);
//   - a text call between two bar calls does not change the bars.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lintok/encoders.h"

namespace {

using EntryPoint = char* (*)(int32_t, const char*);

std::string Take(char* s) {
  if (s == nullptr) std::abort();  // only exhausted memory may give null
  std::string bytes(s, SysStringByteLen(s));
  SysFreeString(s);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  if (size < 5) return 0;
  const bool library_b = input[0] & 1;
  const bool null_data = (input[0] & 0x7e) == 0x7e;
  std::int32_t code;
  std::memcpy(&code, input + 1, sizeof code);
  // Mostly the known codes, now and then any value.
  if (!(input[0] & 0x80)) code = static_cast<std::int32_t>(static_cast<std::uint32_t>(code) % 13);
  std::string data(reinterpret_cast<const char*>(input + 5), size - 5);
  const char* arg = null_data ? nullptr : data.c_str();

  EntryPoint bar = library_b ? TTFBarB : TTFBarA;
  EntryPoint text = library_b ? TTFTextB : TTFTextA;
  const std::size_t bound = 2 * (library_b ? 96u : 48u) + 4;

  std::string bars = Take(bar(code, arg));
  std::string readable = Take(text(code, arg));
  std::string again = Take(bar(code, arg));
  if (bars.size() > bound || readable.size() > bound) std::abort();
  if (again != bars) std::abort();
  return 0;
}
