// SPDX-License-Identifier: Apache-2.0
#include "frame/entry.h"

#ifdef _WIN32
#include <windows.h>
// after windows.h, which it needs
#include <oleauto.h>
#else
#include "lintok/autostring.h"
#endif

namespace lintok {
namespace {

// The result as the platform's automation string: on Windows the system's
// own, which every COM caller and Office macro frees as it frees any string.
char* AutomationString(const unsigned char* bytes, std::size_t size) {
  const auto* chars = reinterpret_cast<const char*>(bytes);
  const auto len = static_cast<std::uint32_t>(size);
#ifdef _WIN32
  return reinterpret_cast<char*>(SysAllocStringByteLen(chars, len));
#else
  return SysAllocStringByteLen(chars, len);
#endif
}

}  // namespace

char* RunEntry(std::int32_t code, const char* data, std::size_t max_length, Output out,
               Dispatch dispatch) {
  Bytes bytes = Bytes::FromCString(data, max_length + 1);
  if (bytes.empty() || bytes.size() > max_length) return AutomationString(nullptr, 0);
  Symbol result;
  dispatch(code, bytes, out, result);
  return AutomationString(result.data(), result.size());
}

}  // namespace lintok
