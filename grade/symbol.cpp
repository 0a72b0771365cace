// SPDX-License-Identifier: Apache-2.0
#include "grade/symbol.h"

#include <optional>

#include "patterns/codabar.h"
#include "patterns/code128.h"
#include "patterns/code39.h"
#include "patterns/code93.h"
#include "patterns/eanupc.h"
#include "patterns/interleaved25.h"
#include "patterns/msi.h"

namespace lintok::grade {
namespace {

using namespace patterns;

constexpr std::string_view kGap = "1";

std::optional<std::string_view> Code39(unsigned char b) {
  if (b == '*' || b == ' ') return std::nullopt;
  char symbol = b == '<' || b == '>' ? '*' : b == '=' ? ' ' : static_cast<char>(b);
  if (symbol >= 'a' && symbol <= 'z') symbol = static_cast<char>(symbol - 'a' + 'A');
  for (const auto& p : kCode39)
    if (p.symbol == symbol) return p.modules;
  return std::nullopt;
}

// Code 128 and Interleaved 2 of 5 share the byte assignment of symbol values.
std::optional<int> ValueOf(unsigned char b, unsigned char last) {
  if (b == 174) return 0;
  if (b >= 33 && b <= 126) return b - 32;
  if (b >= 166 && b <= last) return b - 71;
  if (last == 173 && b >= 161 && b <= 164) return b - 58;
  return std::nullopt;
}

bool In(unsigned char c, char first, int count = 10) {
  return c >= static_cast<unsigned char>(first) && c < static_cast<unsigned char>(first) + count;
}

std::optional<std::string_view> ItfPattern(unsigned char b) {
  if (b == 171) return kItfStart;
  if (b == 172) return kItfStop;
  if (auto v = ValueOf(b, 170)) {
    const ItfPair& pair = kItfPairs[static_cast<std::size_t>(*v)];
    return std::string_view(pair.data(), pair.size());
  }
  return std::nullopt;
}

void Linear(Symbology symbology, std::string_view s, Symbol& out) {
  constexpr std::string_view kCode93Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijk";
  constexpr std::string_view kCodabarAlphabet = "0123456789:;<=>?ABCD";
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::optional<std::string_view> p;
    bool gap = false;
    switch (symbology) {
      case Symbology::Code39:
        p = Code39(c), gap = true;
        break;
      case Symbology::Interleaved25:
        p = ItfPattern(c);
        break;
      case Symbology::Code93:
        if (c == '{') {
          p = kCode93Start;
        } else if (c == '}') {
          p = kCode93Stop;
        } else if (auto v = kCode93Alphabet.find(static_cast<char>(c));
                   v != std::string_view::npos) {
          p = kCode93[v];
        }
        break;
      case Symbology::Codabar:
        if (auto v = kCodabarAlphabet.find(static_cast<char>(c)); v != std::string_view::npos)
          p = kCodabar[v].modules;
        gap = true;
        break;
      case Symbology::Msi:
        p = c == '<' ? kMsiStart : c == '>' ? kMsiStop : std::optional<std::string_view>();
        if (In(c, '0')) p = kMsiDigits[c - '0'];
        break;
      case Symbology::Code128:
        if (auto v = ValueOf(c, 173)) p = kCode128[static_cast<std::size_t>(*v)];
        break;
      case Symbology::EanUpc:
        break;
    }
    if (!p) {
      if (out.error.empty()) out.error = "byte " + std::to_string(c) + " draws no bar pattern";
      continue;
    }
    if (gap && !out.characters.empty()) out.characters.push_back({kGap, false, Part::kGap});
    out.characters.push_back({*p, true, Part::kCharacter});
  }
}

void EanUpc(std::string_view s, Symbol& out) {
  // The form of the string gives the symbol: EAN-13 begins with its first
  // digit, UPC-A and UPC-E with the small number-system digit, EAN-8 with the
  // guard. Quiet zones from ISO/IEC 15420, its table of quiet zones.
  const unsigned char first = s.empty() ? 0 : static_cast<unsigned char>(s.front());
  const bool upce = s.find('~') != std::string_view::npos;
  if (In(first, '!')) {
    out.leftQuietZone = 11, out.rightQuietZone = 7;
  } else if (In(first, ']')) {
    out.leftQuietZone = 9, out.rightQuietZone = upce ? 7 : 9;
  } else {
    out.leftQuietZone = 7, out.rightQuietZone = 7;
  }
  for (unsigned char c : s) {
    auto digit = [c](char from) { return static_cast<std::size_t>(c - from); };
    if (In(c, '+')) {
      out.characters.push_back({kEanSetA[digit('+')], false});
    } else if (In(c, '5')) {
      out.characters.push_back({kEanSetB[digit('5')], false});
    } else if (In(c, '?')) {
      out.characters.push_back({kEanSetC[digit('?')], true});
    } else if (In(c, 'I')) {
      out.characters.push_back({kEanSetA[digit('I')], false});
    } else if (In(c, 'S')) {
      out.characters.push_back({kEanSetC[digit('S')], true});
    } else if (c == '{' || c == '}') {
      out.characters.push_back({kEanNormalGuard, true, Part::kGuard});
    } else if (c == '|') {
      out.characters.push_back({kEanCentreGuard, false, Part::kGuard});
    } else if (c == '~') {
      out.characters.push_back({kUpceEndGuard, false, Part::kGuard});
    } else if (!In(c, '!') && !In(c, ']') && !In(c, 'g') && out.error.empty()) {
      out.error = "byte " + std::to_string(c) + " draws no bar pattern";
    }
  }
}

}  // namespace

std::vector<double> Symbol::Elements(double wide, std::vector<int>* starts) const {
  std::vector<double> elements;
  if (starts) starts->clear();
  for (const Character& c : characters) {
    bool bar = c.barFirst;
    if (starts) starts->push_back(static_cast<int>(elements.size()));
    for (char m : c.modules) {
      const double modules = m == '3' && IsTwoWidth(symbology) ? wide : m - '0';
      const bool lastIsBar = elements.size() % 2 == 1;
      if (elements.empty() && !bar) {
        // A leading space belongs to the quiet zone.
      } else if (!elements.empty() && bar == lastIsBar) {
        elements.back() += modules;
      } else {
        elements.push_back(modules);
      }
      bar = !bar;
    }
  }
  if (elements.size() % 2 == 0 && !elements.empty()) elements.pop_back();  // trailing space
  return elements;
}

Symbol SymbolOf(Symbology symbology, std::string_view fontString) {
  Symbol out;
  out.symbology = symbology;
  if (symbology == Symbology::EanUpc) {
    EanUpc(fontString, out);
  } else {
    Linear(symbology, fontString, out);
  }
  return out;
}

}  // namespace lintok::grade
