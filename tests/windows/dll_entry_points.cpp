// SPDX-License-Identifier: Apache-2.0
#include "dll_entry_points.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace lintok::testing {
namespace {

using Entry = char*(LINTOK_CALL*)(std::int32_t, const char*);

// The address of `name` in `dll`, found beside the program; a missing DLL or
// export ends the test program with a message.
template <class F>
F Export(const char* dll, const char* name) {
  const HMODULE module = ::LoadLibraryA(dll);
  if (module == nullptr) {
    std::fprintf(stderr, "cannot load %s (error %lu)\n", dll, ::GetLastError());
    std::exit(3);
  }
  const FARPROC address = ::GetProcAddress(module, name);
  if (address == nullptr) {
    std::fprintf(stderr, "%s exports no %s\n", dll, name);
    std::exit(3);
  }
  // void (*)() converts to any function pointer type without a warning.
  return reinterpret_cast<F>(reinterpret_cast<void (*)()>(address));
}

}  // namespace

Exist1Entry Exist1Of(const char* dll) { return Export<Exist1Entry>(dll, "Exist1"); }

}  // namespace lintok::testing

using lintok::testing::Entry;
using lintok::testing::Export;

extern "C" char* LINTOK_CALL TTFBarA(std::int32_t code, const char* data) {
  static const Entry entry = Export<Entry>("QXBCA_32.dll", "TTFBarA");
  return entry(code, data);
}
extern "C" char* LINTOK_CALL TTFTextA(std::int32_t code, const char* data) {
  static const Entry entry = Export<Entry>("QXBCA_32.dll", "TTFTextA");
  return entry(code, data);
}
extern "C" char* LINTOK_CALL TTFBarB(std::int32_t code, const char* data) {
  static const Entry entry = Export<Entry>("QXBCB_32.dll", "TTFBarB");
  return entry(code, data);
}
extern "C" char* LINTOK_CALL TTFTextB(std::int32_t code, const char* data) {
  static const Entry entry = Export<Entry>("QXBCB_32.dll", "TTFTextB");
  return entry(code, data);
}
extern "C" std::int16_t LINTOK_CALL Exist1(const char* path) {
  static const lintok::testing::Exist1Entry entry = lintok::testing::Exist1Of("QXBCA_32.dll");
  return entry(path);
}
