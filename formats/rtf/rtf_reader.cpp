// SPDX-License-Identifier: Apache-2.0
#include "rtf/rtf_reader.h"

#include <cctype>
#include <map>

namespace lintok {
namespace {

constexpr long kNumberLimit = 1'000'000;

struct GroupState {
  long font = -1;
  long half_points = 24;
  bool skip = false;        // a destination without text
  bool font_table = false;  // inside the font table
  int unicode_skip = 1;     // characters that stand in for a \uN
};

bool IsSkippedDestination(std::string_view word) {
  static constexpr std::string_view kSkipped[] = {
      "colortbl",     "stylesheet", "info",      "pict",
      "header",       "footer",     "headerl",   "headerr",
      "headerf",      "footerl",    "footerr",   "footerf",
      "footnote",     "object",     "listtable", "listoverridetable",
      "rsidtbl",      "generator",  "themedata", "datastore",
      "latentstyles", "xmlnstbl",   "fldinst",   "bkmkstart",
      "bkmkend"};
  for (std::string_view skipped : kSkipped)
    if (word == skipped) return true;
  return false;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class Reader {
 public:
  explicit Reader(std::string_view rtf) : rtf_(rtf) {}

  std::vector<RtfRun> Read() {
    while (i_ < rtf_.size()) {
      const char c = rtf_[i_];
      if (c == '{') {
        ++i_;
        stack_.push_back(state_);
        if (state_.font_table) table_font_ = -1;
      } else if (c == '}') {
        ++i_;
        EndTableEntry();
        if (!stack_.empty()) {
          state_ = stack_.back();
          stack_.pop_back();
        }
      } else if (c == '\\') {
        ++i_;
        ControlWord();
      } else if (c == '\r' || c == '\n') {
        ++i_;
      } else {
        ++i_;
        Put(static_cast<unsigned char>(c));
      }
    }
    // Breaks that end the document belong to no line of text.
    while (!runs_.empty()) {
      std::string& text = runs_.back().text;
      while (!text.empty() && text.back() == '\n') text.pop_back();
      if (!text.empty()) break;
      runs_.pop_back();
    }
    return runs_;
  }

 private:
  void ControlWord() {
    if (i_ >= rtf_.size()) return;
    const char next = rtf_[i_];
    if (!std::isalpha(static_cast<unsigned char>(next))) {
      ++i_;
      switch (next) {
        case '\\':
        case '{':
        case '}':
          Put(static_cast<unsigned char>(next));
          break;
        case '\'': {
          const int high = i_ < rtf_.size() ? HexValue(rtf_[i_]) : -1;
          const int low = i_ + 1 < rtf_.size() ? HexValue(rtf_[i_ + 1]) : -1;
          if (high >= 0 && low >= 0) {
            i_ += 2;
            Put(static_cast<unsigned char>(high * 16 + low));
          }
          break;
        }
        case '~':
          Put(0xA0);
          break;
        case '_':
          Put('-');
          break;
        case '*':
          state_.skip = true;
          break;
        case '\r':
        case '\n':
          Put('\n');
          break;
        default:
          break;  // \- and the other control symbols draw nothing
      }
      return;
    }
    std::string word;
    while (i_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[i_])) &&
           word.size() < 32)
      word += rtf_[i_++];
    while (i_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[i_]))) ++i_;
    bool negative = false;
    bool has_number = false;
    long number = 0;
    if (i_ < rtf_.size() && rtf_[i_] == '-') {
      negative = true;
      ++i_;
    }
    while (i_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[i_]))) {
      has_number = true;
      if (number < kNumberLimit) number = number * 10 + (rtf_[i_] - '0');
      ++i_;
    }
    if (negative) number = -number;
    if (i_ < rtf_.size() && rtf_[i_] == ' ') ++i_;
    Apply(word, has_number, number);
  }

  void Apply(const std::string& word, bool has_number, long number) {
    if (word == "fonttbl") {
      state_.font_table = true;
      table_font_ = -1;
    } else if (IsSkippedDestination(word)) {
      state_.skip = true;
    } else if (word == "f" && has_number) {
      if (state_.font_table) {
        EndTableEntry();
        table_font_ = number;
      } else {
        state_.font = number;
      }
    } else if (word == "deff" && has_number) {
      default_font_ = number;
    } else if (word == "fs" && has_number) {
      if (number > 0) state_.half_points = number;
    } else if (word == "plain") {
      state_.font = -1;
      state_.half_points = 24;
    } else if (word == "par" || word == "line") {
      Put('\n');
    } else if (word == "tab") {
      Put('\t');
    } else if (word == "uc" && has_number) {
      state_.unicode_skip = number < 0 ? 0 : static_cast<int>(number > 8 ? 8 : number);
    } else if (word == "u" && has_number) {
      const long code = number < 0 ? number + 65536 : number;
      // U+F000 + b is byte b of a symbol font (how the barcode box writes the
      // bytes that text engines leave undrawn).
      if (code >= 0xF000 && code <= 0xF0FF) {
        Put(static_cast<unsigned char>(code - 0xF000));
      } else {
        Put(code >= 0 && code < 256 ? static_cast<unsigned char>(code) : '?');
      }
      SkipFallback();
    }
  }

  // The characters after \uN that stand in for it in older readers.
  void SkipFallback() {
    for (int n = 0; n < state_.unicode_skip && i_ < rtf_.size(); ++n) {
      if (rtf_[i_] == '{' || rtf_[i_] == '}') return;
      if (rtf_[i_] == '\\') {
        if (i_ + 1 < rtf_.size() && rtf_[i_ + 1] == '\'') {
          i_ += 4;
        } else {
          ++i_;
          while (i_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[i_]))) ++i_;
          while (i_ < rtf_.size() &&
                 (std::isdigit(static_cast<unsigned char>(rtf_[i_])) || rtf_[i_] == '-'))
            ++i_;
          if (i_ < rtf_.size() && rtf_[i_] == ' ') ++i_;
        }
      } else {
        ++i_;
      }
    }
    if (i_ > rtf_.size()) i_ = rtf_.size();
  }

  void EndTableEntry() {
    if (!state_.font_table || table_font_ < 0) return;
    if (!table_name_.empty()) {
      const std::size_t first = table_name_.find_first_not_of(' ');
      const std::size_t last = table_name_.find_last_not_of(' ');
      fonts_[table_font_] =
          first == std::string::npos ? std::string() : table_name_.substr(first, last - first + 1);
    }
    table_name_.clear();
  }

  void Put(unsigned char c) {
    if (state_.font_table) {
      if (state_.skip) return;
      if (c == ';') {
        EndTableEntry();
        table_font_ = -1;
      } else if (table_font_ >= 0 && c != '\n') {
        table_name_ += static_cast<char>(c);
      }
      return;
    }
    if (state_.skip || stack_.empty()) return;
    const long font_number = state_.font >= 0 ? state_.font : default_font_;
    const auto found = fonts_.find(font_number);
    const std::string font = found != fonts_.end() ? found->second : std::string();
    const double points = static_cast<double>(state_.half_points) / 2;
    if (runs_.empty() || runs_.back().font != font || runs_.back().points != points)
      runs_.push_back({font, points, {}});
    runs_.back().text += static_cast<char>(c);
  }

  std::string_view rtf_;
  std::size_t i_ = 0;
  GroupState state_;
  std::vector<GroupState> stack_;
  std::map<long, std::string> fonts_;
  long default_font_ = 0;
  long table_font_ = -1;
  std::string table_name_;
  std::vector<RtfRun> runs_;
};

}  // namespace

std::vector<RtfRun> ReadRtf(std::string_view rtf) { return Reader(rtf).Read(); }

}  // namespace lintok
