#include "entry.h"

#include "lintok/autostring.h"

namespace lintok {

char* RunEntry(std::int32_t code, const char* data, std::size_t max_length, Output out,
               Dispatch dispatch) {
  Bytes bytes = Bytes::FromCString(data, max_length + 1);
  if (bytes.empty() || bytes.size() > max_length) return SysAllocStringByteLen("", 0);
  Symbol result;
  dispatch(code, bytes, out, result);
  return SysAllocStringByteLen(reinterpret_cast<const char*>(result.data()),
                               static_cast<std::uint32_t>(result.size()));
}

}  // namespace lintok
