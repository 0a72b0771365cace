// SPDX-License-Identifier: Apache-2.0
#include "metafile/byte_writer.h"

#include <bit>

namespace lintok {

void ByteWriter::F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }

void ByteWriter::PatchU32(std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4 && at + static_cast<std::size_t>(i) < out_.size(); ++i)
    out_[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace lintok
