// SPDX-License-Identifier: Apache-2.0
#include "core/encoder_loader.h"

#include <dlfcn.h>

namespace lintok {
namespace {

void* Open(const std::string& folder, const char* name, std::string& error) {
  const std::string path = folder.empty() ? name : folder + "/" + name;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr && error.empty()) {
    const char* reason = dlerror();
    error = reason != nullptr ? reason : path;
  }
  return handle;
}

template <typename Function>
Function Find(void* library, const char* name, std::string& error) {
  if (library == nullptr) return nullptr;
  void* symbol = dlsym(library, name);
  if (symbol == nullptr && error.empty()) error = std::string("missing entry point ") + name;
  return reinterpret_cast<Function>(symbol);
}

}  // namespace

LoadedEncoders::LoadedEncoders(const std::string& folder) {
  autostring_ = Open(folder, kEncoderLibraryFiles[0], error_);
  library_a_ = Open(folder, kEncoderLibraryFiles[1], error_);
  library_b_ = Open(folder, kEncoderLibraryFiles[2], error_);
  length_ = Find<Length>(autostring_, "SysStringByteLen", error_);
  free_ = Find<Free>(autostring_, "SysFreeString", error_);
  bar_a_ = Find<Entry>(library_a_, "TTFBarA", error_);
  text_a_ = Find<Entry>(library_a_, "TTFTextA", error_);
  bar_b_ = Find<Entry>(library_b_, "TTFBarB", error_);
  text_b_ = Find<Entry>(library_b_, "TTFTextB", error_);
}

LoadedEncoders::~LoadedEncoders() {
  for (void* library : {library_b_, library_a_, autostring_})
    if (library != nullptr) dlclose(library);
}

std::string LoadedEncoders::Call(Entry entry, std::int32_t code, const std::string& data) const {
  if (entry == nullptr || length_ == nullptr || free_ == nullptr) return {};
  char* result = entry(code, data.c_str());
  if (result == nullptr) return {};
  std::string bytes(result, length_(result));
  free_(result);
  return bytes;
}

std::string LoadedEncoders::TTFBarA(std::int32_t code, const std::string& data) {
  return Call(bar_a_, code, data);
}
std::string LoadedEncoders::TTFTextA(std::int32_t code, const std::string& data) {
  return Call(text_a_, code, data);
}
std::string LoadedEncoders::TTFBarB(std::int32_t code, const std::string& data) {
  return Call(bar_b_, code, data);
}
std::string LoadedEncoders::TTFTextB(std::int32_t code, const std::string& data) {
  return Call(text_b_, code, data);
}

}  // namespace lintok
