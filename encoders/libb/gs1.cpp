#include "gs1.h"

#include "mod10.h"

namespace lintok {
namespace {

// The number without its check digit: EAN-14 is the indicator digit and 12
// more; SSCC is the extension digit "3" and 16 more.
constexpr std::size_t kEan14Body = 13;
constexpr std::size_t kSsccBody = 17;
constexpr unsigned char kSsccExtension = '3';

}  // namespace

bool Gs1ElementString(Gs1Number kind, Bytes data, Symbol& element) {
  const bool sscc = kind == Gs1Number::Sscc;
  const std::size_t body = sscc ? kSsccBody : kEan14Body;
  unsigned char number[kSsccBody + 1];
  std::size_t n = 0;
  if (sscc) number[n++] = kSsccExtension;
  const std::size_t first = n;
  for (unsigned char c : data)
    if (IsDigit(c) && n < body) number[n++] = c;
  if (n == first) {
    // Surplus digits were cut, so none kept means none at all.
    return false;
  }
  while (n < body) number[n++] = '0';
  if (!sscc && number[0] == '9') number[0] = '0';  // indicator 9 is not produced
  number[body] = Mod10CheckDigit(number, body);

  element.clear();
  element.push(kFnc1Byte);
  element.push('0');
  element.push(sscc ? '0' : '1');
  element.append({number, body + 1});
  return true;
}

void Gs1Text(Bytes element, Symbol& text) {
  text.clear();
  if (element.size() < 3) return;
  text.push('(');
  text.push(element[1]);
  text.push(element[2]);
  text.append(Bytes::Of(")  "));
  text.append({element.begin() + 3, element.size() - 3});
}

}  // namespace lintok
