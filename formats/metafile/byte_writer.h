// SPDX-License-Identifier: Apache-2.0
// Little-endian fields appended to a byte string, as the metafile formats
// store them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lintok {

class ByteWriter {
 public:
  void U8(unsigned value) { out_ += static_cast<char>(value & 0xFF); }
  void U16(unsigned value) {
    U8(value);
    U8(value >> 8);
  }
  void U32(std::uint32_t value) {
    U16(value & 0xFFFF);
    U16(value >> 16);
  }
  // Signed values, clamped to the field.
  void S16(long value) {
    U16(static_cast<unsigned>(value < -32768 ? -32768 : value > 32767 ? 32767 : value) & 0xFFFF);
  }
  void S32(long long value) {
    constexpr long long kMin = INT32_MIN, kMax = INT32_MAX;
    U32(static_cast<std::uint32_t>(value < kMin ? kMin : value > kMax ? kMax : value));
  }
  void F32(float value);
  void Bytes(std::string_view bytes) { out_ += bytes; }
  void Zeros(std::size_t count) { out_.append(count, '\0'); }
  // Overwrites a 32-bit field written before at `at`.
  void PatchU32(std::size_t at, std::uint32_t value);

  std::size_t Size() const { return out_.size(); }
  const std::string& Bytes() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

}  // namespace lintok
