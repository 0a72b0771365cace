// SPDX-License-Identifier: Apache-2.0
#include "core/controls/formatted_text.h"

#include <algorithm>

namespace lintok {

const CharFormat& FormattedText::FormatAt(int index) const {
  if (index < 0 || index >= static_cast<int>(formats_.size())) return typing_;
  return formats_[static_cast<std::size_t>(index)];
}

void FormattedText::SetSelFontName(std::string_view family) {
  typing_.family.assign(family);
  for (int i = start_; i < start_ + length_; ++i)
    formats_[static_cast<std::size_t>(i)].family = typing_.family;
}

void FormattedText::SetSelFontSize(double points) {
  if (points <= 0) return;
  typing_.points = points;
  for (int i = start_; i < start_ + length_; ++i)
    formats_[static_cast<std::size_t>(i)].points = points;
}

void FormattedText::SetFont(std::string_view family, double points) {
  typing_ = {std::string(family), points};
  std::fill(formats_.begin(), formats_.end(), typing_);
}

void FormattedText::SetText(std::string_view text) {
  text_.assign(text);
  formats_.assign(text_.size(), typing_);
  start_ = length_ = 0;
}

void FormattedText::SetSelStart(int position) {
  start_ = std::clamp(position, 0, static_cast<int>(text_.size()));
  length_ = 0;
}

void FormattedText::SetSelLength(int length) {
  length_ = std::clamp(length, 0, static_cast<int>(text_.size()) - start_);
}

void FormattedText::Replace(std::string text, std::vector<CharFormat> formats) {
  formats.resize(text.size(), typing_);
  text_ = std::move(text);
  formats_ = std::move(formats);
  start_ = std::min(start_, static_cast<int>(text_.size()));
  length_ = std::min(length_, static_cast<int>(text_.size()) - start_);
}

}  // namespace lintok
