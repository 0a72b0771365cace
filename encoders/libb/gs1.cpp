// SPDX-License-Identifier: Apache-2.0
#include "libb/gs1.h"

#include "libb/mod10.h"

namespace lintok {
namespace {

// The number without its check digit: EAN-14 is the indicator digit and 12
// more; SSCC is the extension digit "3" and 16 more.
constexpr std::size_t kEan14Body = 13;
constexpr std::size_t kSsccBody = 17;
constexpr unsigned char kSsccExtension = '3';
// FNC1, the application identifier and the longer number with its check digit.
constexpr std::size_t kElementLength = 3 + kSsccBody + 1;

}  // namespace

bool Gs1ElementString(Gs1Number kind, Bytes data, Symbol& element) {
  const bool sscc = kind == Gs1Number::Sscc;
  const std::size_t body = sscc ? kSsccBody : kEan14Body;
  unsigned char number[kSsccBody + 1];
  std::size_t n = 0;
  if (sscc) number[n++] = kSsccExtension;
  const std::size_t first = n;
  // Digits past the body are cut, so the scan ends when it is full.
  for (std::size_t i = 0; i < data.size() && n < body; ++i)
    if (IsDigit(data[i])) number[n++] = data[i];
  if (n == first) return false;  // no digit at all: the scan saw all of the data
  while (n < body) number[n++] = '0';
  if (!sscc && number[0] == '9') number[0] = '0';  // indicator 9 is not produced
  number[body] = Mod10CheckDigit(number, body);

  Symbol::Writer out = element.Rewrite<kElementLength>();
  out.put(kFnc1Byte);
  out.put('0');
  out.put(sscc ? '0' : '1');
  out.put(Bytes{number, body + 1});
  return true;
}

void Gs1Text(Bytes element, Symbol& text) {
  // Only element strings come here, which are never longer than kElementLength.
  if (element.size() < 3 || element.size() > kElementLength) return text.clear();
  Symbol::Writer out = text.Rewrite<kElementLength + 3>();
  out.put('(');
  out.put(element[1]);
  out.put(element[2]);
  out.put(Bytes::Of(")  "));
  out.put(Bytes{element.begin() + 3, element.size() - 3});
}

}  // namespace lintok
