// SPDX-License-Identifier: Apache-2.0
// The encoder libraries as the program uses them: libQXBCA_32 and
// libQXBCB_32 loaded by name at run time, their entry points looked up by
// name, every result freed with SysFreeString of liblintok_autostring.
#pragma once

#include <string>

#include "core/services/encoder_libraries.h"

namespace lintok {

// The library files the program loads, in that order, by the names they
// answer to (their SONAMEs, which the run-time package installs; the names
// without a version are links for building against them).
inline constexpr const char* kEncoderLibraryFiles[] = {"liblintok_autostring.so.1",
                                                       "libQXBCA_32.so.1", "libQXBCB_32.so.1"};

class LoadedEncoders final : public EncoderLibraries {
 public:
  // Loads the libraries from `folder`, or through the loader's search path
  // when it is empty. Loaded() tells whether every library and entry point
  // was found; Error() names what was missing.
  explicit LoadedEncoders(const std::string& folder = {});
  ~LoadedEncoders() override;
  LoadedEncoders(const LoadedEncoders&) = delete;
  LoadedEncoders& operator=(const LoadedEncoders&) = delete;

  bool Loaded() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

  // Without a loaded library, each call returns the empty string.
  std::string TTFBarA(std::int32_t code, const std::string& data) override;
  std::string TTFTextA(std::int32_t code, const std::string& data) override;
  std::string TTFBarB(std::int32_t code, const std::string& data) override;
  std::string TTFTextB(std::int32_t code, const std::string& data) override;

 private:
  using Entry = char* (*)(std::int32_t, const char*);
  using Length = std::uint32_t (*)(char*);
  using Free = void (*)(char*);

  std::string Call(Entry entry, std::int32_t code, const std::string& data) const;

  void* library_a_ = nullptr;
  void* library_b_ = nullptr;
  void* autostring_ = nullptr;
  Entry bar_a_ = nullptr;
  Entry text_a_ = nullptr;
  Entry bar_b_ = nullptr;
  Entry text_b_ = nullptr;
  Length length_ = nullptr;
  Free free_ = nullptr;
  std::string error_;
};

}  // namespace lintok
