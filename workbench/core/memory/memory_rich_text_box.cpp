// SPDX-License-Identifier: Apache-2.0
#include "core/memory/memory_rich_text_box.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <vector>

namespace lintok {
namespace {

void AppendEscaped(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  if (c == '\\' || c == '{' || c == '}') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (c < 32 || c > 126) {
    out += "\\'";
    out += kHex[c >> 4];
    out += kHex[c & 15];
  } else {
    out += static_cast<char>(c);
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string MemoryRichTextBox::Document(int from, int count) const {
  std::vector<std::string> families;
  auto family_number = [&](const std::string& family) {
    auto found = std::find(families.begin(), families.end(), family);
    if (found != families.end()) return static_cast<int>(found - families.begin());
    families.push_back(family);
    return static_cast<int>(families.size()) - 1;
  };
  std::string body;
  Format current;
  bool first = true;
  for (int i = from; i < from + count; ++i) {
    const Format& format = contents_.FormatAt(i);
    if (first || !(format == current)) {
      body += "\\f" + std::to_string(family_number(format.family)) + "\\fs" +
              std::to_string(std::lround(format.points * 2)) + ' ';
      current = format;
      first = false;
    }
    AppendEscaped(body, static_cast<unsigned char>(contents_.Text()[static_cast<std::size_t>(i)]));
  }
  if (first) family_number(contents_.Typing().family);
  std::string document = "{\\rtf1\\ansi\\deff0{\\fonttbl";
  for (std::size_t f = 0; f < families.size(); ++f)
    document += "{\\f" + std::to_string(f) + "\\fnil " + families[f] + ";}";
  document += "}" + body + "}";
  return document;
}

std::string MemoryRichTextBox::SelRTF() const {
  return Document(contents_.SelStart(), contents_.SelLength());
}

std::string MemoryRichTextBox::TextRTF() const {
  return Document(0, static_cast<int>(contents_.Text().size()));
}

void MemoryRichTextBox::SetTextRTF(std::string_view rtf) {
  std::map<long, std::string> families;
  std::string text;
  std::vector<Format> formats;
  Format format = contents_.Typing();
  int depth = 0;
  int table_depth = 0;  // depth of the font table group while inside it
  long table_font = -1;
  std::string table_name;
  std::size_t i = 0;
  auto read_word = [&](std::string& word, long& number, bool& has_number) {
    word.clear();
    has_number = false;
    number = 0;
    while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) word += rtf[i++];
    bool negative = false;
    if (i < rtf.size() && rtf[i] == '-') negative = true, ++i;
    while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i]))) {
      has_number = true;
      if (number < 100000) number = number * 10 + (rtf[i] - '0');
      ++i;
    }
    if (negative) number = -number;
    if (i < rtf.size() && rtf[i] == ' ') ++i;
  };
  auto put = [&](unsigned char c) {
    if (table_depth > 0) {
      if (c == ';') {
        const std::size_t start = table_name.find_first_not_of(' ');
        families[table_font] =
            start == std::string::npos ? std::string() : table_name.substr(start);
        table_name.clear();
      } else {
        table_name += static_cast<char>(c);
      }
      return;
    }
    if (depth < 1) return;
    text += static_cast<char>(c);
    formats.push_back(format);
  };
  while (i < rtf.size()) {
    const char c = rtf[i];
    if (c == '{') {
      ++depth;
      ++i;
    } else if (c == '}') {
      if (table_depth > 0 && depth == table_depth) table_depth = 0;
      --depth;
      ++i;
    } else if (c == '\\') {
      ++i;
      if (i >= rtf.size()) break;
      const char next = rtf[i];
      if (next == '\\' || next == '{' || next == '}') {
        put(static_cast<unsigned char>(next));
        ++i;
      } else if (next == '\'') {
        const int high = i + 1 < rtf.size() ? HexValue(rtf[i + 1]) : -1;
        const int low = i + 2 < rtf.size() ? HexValue(rtf[i + 2]) : -1;
        i += 3;
        if (high >= 0 && low >= 0) put(static_cast<unsigned char>(high * 16 + low));
      } else if (std::isalpha(static_cast<unsigned char>(next))) {
        std::string word;
        long number = 0;
        bool has_number = false;
        read_word(word, number, has_number);
        if (word == "fonttbl") {
          table_depth = depth;
        } else if (word == "f" && has_number) {
          if (table_depth > 0) {
            table_font = number;
            table_name.clear();
          } else if (auto found = families.find(number); found != families.end()) {
            format.family = found->second;
          }
        } else if (word == "fs" && has_number) {
          format.points = static_cast<double>(number) / 2;
        }
      } else {
        ++i;  // a control symbol other than the escapes: ignored
      }
    } else if (c == '\r' || c == '\n') {
      ++i;
    } else {
      put(static_cast<unsigned char>(c));
      ++i;
    }
  }
  contents_.Replace(std::move(text), std::move(formats));
}

}  // namespace lintok
