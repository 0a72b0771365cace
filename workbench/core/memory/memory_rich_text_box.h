// SPDX-License-Identifier: Apache-2.0
// A rich text box held in memory: characters with their font, a selection,
// and Rich Text Format documents of its contents that it also reads back.
#pragma once

#include <string>

#include "core/controls/formatted_text.h"
#include "core/controls/rich_text_box.h"

namespace lintok {

class MemoryRichTextBox final : public RichTextBox {
 public:
  using Format = CharFormat;

  void SetSelFontName(std::string_view family) override { contents_.SetSelFontName(family); }
  void SetSelFontSize(double points) override { contents_.SetSelFontSize(points); }
  void SetFont(std::string_view family, double points) override {
    contents_.SetFont(family, points);
  }
  void SetText(std::string_view text) override { contents_.SetText(text); }
  std::string Text() const override { return contents_.Text(); }
  void Refresh() override { ++refreshes_; }
  void SetSelStart(int position) override { contents_.SetSelStart(position); }
  void SetSelLength(int length) override { contents_.SetSelLength(length); }
  std::string SelRTF() const override;
  std::string TextRTF() const override;
  void SetTextRTF(std::string_view rtf) override;

  int SelStart() const { return contents_.SelStart(); }
  int SelLength() const { return contents_.SelLength(); }
  // Format of the character at 0-based `index`; the typing format past the end.
  Format FormatAt(int index) const { return contents_.FormatAt(index); }
  int Refreshes() const { return refreshes_; }

 private:
  std::string Document(int from, int count) const;

  FormattedText contents_;
  int refreshes_ = 0;
};

}  // namespace lintok
