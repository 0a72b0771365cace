// SPDX-License-Identifier: Apache-2.0
#include "expected_symbol.h"

#include <optional>

#include "patterns/codabar.h"
#include "patterns/code128.h"
#include "patterns/code39.h"
#include "patterns/code93.h"
#include "patterns/eanupc.h"
#include "patterns/interleaved25.h"
#include "patterns/msi.h"

namespace lintok::fonts::testing {
namespace {

using namespace patterns;

class Builder {
 public:
  // `wide`: modules of an element written '3' (the wide element of a
  // symbology of narrow and wide elements).
  Builder(ExpectedSymbol& out, double wide) : out_(out), wide_(wide) {}

  // Appends elements; `barFirst` says what the first one is.
  void Add(std::string_view modules, bool barFirst = true) {
    bool bar = barFirst;
    for (char c : modules) {
      Element(c == '3' ? wide_ : c - '0', bar);
      bar = !bar;
    }
  }
  void Space(int modules) { Element(modules, false); }
  void Fail(std::string message) {
    if (out_.error.empty()) out_.error = std::move(message);
  }

 private:
  void Element(double modules, bool bar) {
    const bool lastIsBar = out_.elements.size() % 2 == 1;
    if (out_.elements.empty()) {
      if (bar) out_.elements.push_back(modules);  // leading space belongs to the quiet zone
      return;
    }
    if (bar == lastIsBar) {
      out_.elements.back() += modules;
    } else {
      out_.elements.push_back(modules);
    }
  }
  ExpectedSymbol& out_;
  double wide_;
};

std::string Byte(unsigned char b) { return "byte " + std::to_string(b); }

std::optional<std::string_view> Code39(unsigned char b) {
  char symbol = b == '<' || b == '>' ? '*' : b == '=' ? ' ' : static_cast<char>(b);
  if (symbol >= 'a' && symbol <= 'z') symbol = static_cast<char>(symbol - 'a' + 'A');
  if (b == '*' || b == ' ') return std::nullopt;
  for (const auto& p : kCode39) {
    if (p.symbol == symbol) return p.modules;
  }
  return std::nullopt;
}

std::optional<int> ItfPairValue(unsigned char b) {
  if (b == 174) return 0;
  if (b >= 33 && b <= 126) return b - 32;
  if (b >= 166 && b <= 170) return b - 71;
  return std::nullopt;
}

std::optional<int> Code128Value(unsigned char b) {
  if (b == 174) return 0;
  if (b >= 33 && b <= 126) return b - 32;
  if (b >= 166 && b <= 173) return b - 71;
  if (b >= 161 && b <= 164) return b - 58;
  return std::nullopt;
}

void Linear(Symbology symbology, std::string_view s, Builder& b, ExpectedSymbol& out) {
  constexpr std::string_view kCode93Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijk";
  constexpr std::string_view kCodabarAlphabet = "0123456789:;<=>?ABCD";
  // Codabar's start/stop glyphs serve at both ends, so their outer bearing is
  // a narrower zone that a reader still takes as quiet.
  out.leftQuietZone = out.rightQuietZone =
      symbology == Symbology::Codabar ? kCodabarEndBearing : kQuietZone;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    switch (symbology) {
      case Symbology::Code39:
        if (auto p = Code39(c)) {
          if (i > 0) b.Space(kCode39Gap);
          b.Add(*p);
        } else {
          b.Fail(Byte(c));
        }
        break;
      case Symbology::Interleaved25:
        if (c == 171) {
          b.Add(kItfStart);
        } else if (c == 172) {
          b.Add(kItfStop);
        } else if (auto v = ItfPairValue(c)) {
          const ItfPair& pair = kItfPairs[static_cast<size_t>(*v)];
          b.Add(std::string_view(pair.data(), pair.size()));
        } else {
          b.Fail(Byte(c));
        }
        break;
      case Symbology::Code93:
        if (c == '{') {
          b.Add(kCode93Start);
        } else if (c == '}') {
          b.Add(kCode93Stop);
        } else if (auto v = kCode93Alphabet.find(static_cast<char>(c));
                   v != std::string_view::npos) {
          b.Add(kCode93[v]);
        } else {
          b.Fail(Byte(c));
        }
        break;
      case Symbology::Codabar:
        if (auto v = kCodabarAlphabet.find(static_cast<char>(c)); v != std::string_view::npos) {
          if (i > 0) b.Space(kCodabarGap);
          b.Add(kCodabar[v].modules);
        } else {
          b.Fail(Byte(c));
        }
        break;
      case Symbology::Msi:
        out.leftQuietZone = out.rightQuietZone = 12;
        if (c == '<') {
          b.Add(kMsiStart);
        } else if (c == '>') {
          b.Add(kMsiStop);
        } else if (c >= '0' && c <= '9') {
          b.Add(kMsiDigits[c - '0']);
        } else {
          b.Fail(Byte(c));
        }
        break;
      case Symbology::Code128:
        if (auto v = Code128Value(c)) {
          b.Add(kCode128[static_cast<size_t>(*v)]);
        } else {
          b.Fail(Byte(c));
        }
        break;
      case Symbology::EanUpc:
        break;
    }
  }
}

bool In(unsigned char c, char first, int count = 10) {
  return c >= static_cast<unsigned char>(first) && c < static_cast<unsigned char>(first) + count;
}

void EanUpc(std::string_view s, Builder& b, ExpectedSymbol& out) {
  // Quiet zones by the form of the string: EAN-13 starts with its first digit,
  // UPC-A and UPC-E with the small number-system digit, EAN-8 with the guard.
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
    if (In(c, '+')) {
      b.Add(kEanSetA[static_cast<size_t>(c - '+')], false);
    } else if (In(c, '5')) {
      b.Add(kEanSetB[static_cast<size_t>(c - '5')], false);
    } else if (In(c, '?')) {
      b.Add(kEanSetC[static_cast<size_t>(c - '?')], true);
    } else if (In(c, 'I')) {
      b.Add(kEanSetA[static_cast<size_t>(c - 'I')], false);
    } else if (In(c, 'S')) {
      b.Add(kEanSetC[static_cast<size_t>(c - 'S')], true);
    } else if (c == '{' || c == '}') {
      b.Add(kEanNormalGuard, true);
    } else if (c == '|') {
      b.Add(kEanCentreGuard, false);
    } else if (c == '~') {
      b.Add(kUpceEndGuard, false);
    } else if (!In(c, '!') && !In(c, ']') && !In(c, 'g')) {
      b.Fail(Byte(c));
    }
  }
}

}  // namespace

ExpectedSymbol Expect(Symbology symbology, std::string_view fontString) {
  ExpectedSymbol out;
  const int wide = WideElement(symbology);
  Builder b(out, wide != 0 ? static_cast<double>(wide) / kModule : 3);
  if (symbology == Symbology::EanUpc) {
    EanUpc(fontString, b, out);
  } else {
    Linear(symbology, fontString, b, out);
  }
  if (out.elements.size() % 2 == 0 && !out.elements.empty())
    out.elements.pop_back();  // trailing space
  return out;
}

}  // namespace lintok::fonts::testing
