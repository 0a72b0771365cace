// A rich text box held in memory: characters with their font, a selection,
// and Rich Text Format documents of its contents that it also reads back.
#pragma once

#include <string>
#include <vector>

#include "core/controls/rich_text_box.h"

namespace lintok {

class MemoryRichTextBox final : public RichTextBox {
 public:
  struct Format {
    std::string family;
    double points = 0;
    bool operator==(const Format&) const = default;
  };

  void SetSelFontName(std::string_view family) override;
  void SetSelFontSize(double points) override;
  void SetFont(std::string_view family, double points) override;
  void SetText(std::string_view text) override;
  std::string Text() const override { return text_; }
  void Refresh() override { ++refreshes_; }
  void SetSelStart(int position) override;
  void SetSelLength(int length) override;
  std::string SelRTF() const override;
  std::string TextRTF() const override;
  void SetTextRTF(std::string_view rtf) override;

  int SelStart() const { return start_; }
  int SelLength() const { return length_; }
  // Format of the character at 0-based `index`; the typing format past the end.
  Format FormatAt(int index) const;
  int Refreshes() const { return refreshes_; }

 private:
  std::string Document(int from, int count) const;

  std::string text_;
  std::vector<Format> formats_;  // one per character
  Format typing_{"QX39MD36", 36};
  int start_ = 0;
  int length_ = 0;
  int refreshes_ = 0;
};

}  // namespace lintok
