// SPDX-License-Identifier: Apache-2.0
// The refusal rule: data whose barcode would not hold exactly that data gets
// no barcode but a reason. Each symbology's part follows what its encoder
// does with data it cannot take (drop, pad, cut, replace, recompute) and
// refuses exactly those cases.
#include "lintok/check.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "frame/escapes.h"
#include "libb/mod10.h"
#include "libb/upce.h"
#include "lintok/codes.h"

namespace lintok {
namespace {

// The verdict: the data for the encoder, or the reason.
struct Verdict {
  bool accepted = false;
  std::string data;    // accepted: what the entry points are given
  std::string reason;  // refused: why
};

Verdict Accept(std::string_view data) { return {true, std::string(data), {}}; }

[[gnu::format(printf, 1, 2)]] Verdict Refuse(const char* format, ...) {
  char line[LINTOK_CHECK_REASON_SIZE];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  return {false, {}, line};
}

// A byte as a reason names it: "O", a space, byte 233; in Code 128 data the
// bytes 128-135 by what they stand for there.
std::string Named(unsigned char c, bool code128) {
  static constexpr const char* kCode128Bytes[] = {
      "NUL", "FNC3", "FNC2", "SHIFT", "CODE C", "CODE B or FNC4", "CODE A or FNC4", "FNC1"};
  char name[48];
  if (c == ' ') return "a space";
  if (c == 0) return "byte 0 (NUL)";
  if (c > ' ' && c < 127)
    std::snprintf(name, sizeof name, "\"%c\"", c);
  else if (c == LINTOK_128_NUL || (code128 && c > LINTOK_128_NUL && c <= LINTOK_128_FNC1))
    std::snprintf(name, sizeof name, "byte %u (%s)", c, kCode128Bytes[c - LINTOK_128_NUL]);
  else
    std::snprintf(name, sizeof name, "byte %u", c);
  return name;
}

std::string At(std::string_view data, std::size_t i, bool code128 = false) {
  return Named(static_cast<unsigned char>(data[i]), code128) + " at position " +
         std::to_string(i + 1);
}

bool IsDigitChar(char c) { return IsDigit(static_cast<unsigned char>(c)); }

// The first byte that is not a digit, or npos.
std::size_t FirstNonDigit(std::string_view data) {
  for (std::size_t i = 0; i < data.size(); ++i)
    if (!IsDigitChar(data[i])) return i;
  return std::string_view::npos;
}

char CheckDigit(std::string_view digits) {
  return static_cast<char>(
      Mod10CheckDigit(reinterpret_cast<const unsigned char*>(digits.data()), digits.size()));
}

// ---- Library A ----

bool IsCode39Character(unsigned char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         std::string_view(" -.$/+%").find(static_cast<char>(c)) != std::string_view::npos;
}

Verdict Code39(std::string_view data) {
  for (std::size_t i = 0; i < data.size(); ++i)
    if (!IsCode39Character(static_cast<unsigned char>(data[i])))
      return Refuse(
          "%s: Code 3 of 9 takes the digits, the letters, a space and - . $ / + %% "
          "(Extended Code 3 of 9 takes any ASCII character)",
          At(data, i).c_str());
  return Accept(data);
}

// Full ASCII Code 3 of 9 and Code 93: any byte 1-127 (escapes \ddd
// included), and 128 for NUL.
Verdict FullAscii(const char* name, std::string_view data) {
  for (std::size_t i = 0; i < data.size(); ++i)
    if (static_cast<unsigned char>(data[i]) > LINTOK_128_NUL)
      return Refuse("%s: %s takes the ASCII characters (bytes 1 to 127, and 128 for NUL)",
                    At(data, i).c_str(), name);
  return Accept(data);
}

Verdict Interleaved25(int code, std::string_view data) {
  if (const std::size_t i = FirstNonDigit(data); i != std::string_view::npos)
    return Refuse("%s: Interleaved 2 of 5 takes the digits 0 to 9 only", At(data, i).c_str());
  const bool check = code != LINTOK_A_I25;
  if ((data.size() + (check ? 1 : 0)) % 2 != 0)
    return Refuse(
        "Interleaved 2 of 5 draws digits in pairs: it takes an %s number of digits%s, "
        "and the data has %zu (a 0 in front would make it so)",
        check ? "odd" : "even", check ? " (the check digit makes them even)" : "", data.size());
  return Accept(data);
}

bool IsCodabarLetter(char c) { return (c >= 'A' && c <= 'D') || (c >= 'a' && c <= 'd'); }

Verdict Codabar(int code, std::string_view data) {
  const bool clsi = code == LINTOK_A_CLSI_CODABAR;
  const char* name = clsi ? "CLSI Codabar" : "Codabar";
  std::size_t characters = 0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    const char c = data[i];
    if (IsCodabarLetter(c)) {
      // The encoder takes a letter first as the start and last (after a
      // data character, from the third byte on) as the stop; any other
      // letter ends the data there.
      if (i == 0 || (i + 1 == data.size() && i >= 2 && characters > 0)) continue;
      return Refuse("%s: %s takes a start letter A to D first and a stop letter last only",
                    At(data, i).c_str(), name);
    }
    if (IsDigitChar(c) || (!clsi && std::string_view("$+-./:").find(c) != std::string_view::npos)) {
      ++characters;
      continue;
    }
    return Refuse(clsi ? "%s: %s takes the digits 0 to 9, between its start and stop letters"
                       : "%s: %s takes the digits, - $ : / . + and the start and stop letters "
                         "A to D",
                  At(data, i).c_str(), name);
  }
  if (characters == 0) return Refuse("%s needs a data character", name);
  if (clsi && characters != 13)
    return Refuse("CLSI Codabar takes 13 digits (its check digit is added), and the data has %zu",
                  characters);
  return Accept(data);
}

Verdict Msi(std::string_view data) {
  if (const std::size_t i = FirstNonDigit(data); i != std::string_view::npos)
    return Refuse("%s: MSI Plessey takes the digits 0 to 9 only", At(data, i).c_str());
  if (data.size() < 3 || data.size() > 15)
    return Refuse(
        "MSI Plessey takes 3 to 15 digits (its check digit is added), and the data has "
        "%zu",
        data.size());
  return Accept(data);
}

// ---- Library B ----

// A number of `body` digits, or `body` + 1 with its right check digit: the
// data for the encoder is the body.
Verdict Number(const char* name, std::string_view data, std::size_t body) {
  if (const std::size_t i = FirstNonDigit(data); i != std::string_view::npos)
    return Refuse("%s: %s takes the digits 0 to 9 only", At(data, i).c_str(), name);
  if (data.size() == body) return Accept(data);
  if (data.size() != body + 1)
    return Refuse("%s takes %zu digits, or %zu with the check digit, and the data has %zu", name,
                  body, body + 1, data.size());
  const char check = CheckDigit(data.substr(0, body));
  if (data[body] != check)
    return Refuse("the check digit at position %zu is %c, but the check digit of %.*s is %c",
                  body + 1, data[body], static_cast<int>(body), data.data(), check);
  return Accept(data.substr(0, body));
}

Verdict UpcE(std::string_view data) {
  if (const std::size_t i = FirstNonDigit(data); i != std::string_view::npos)
    return Refuse("%s: UPC-E takes the digits 0 to 9 only", At(data, i).c_str());
  if (!data.empty() && data[0] != '0' && data[0] != '1')
    return Refuse("the number system at position 1 is %c: UPC-E takes 0 or 1", data[0]);
  UpcENumber compressed;
  UpcANumber number;
  switch (data.size()) {
    case 7:   // the UPC-E form
    case 11:  // a UPC-A number, compressed by the encoder
      break;
    case 8:
      std::memcpy(compressed.data(), data.data(), compressed.size());
      number = ExpandUpcE(compressed);
      break;
    case 12:
      std::memcpy(number.data(), data.data(), number.size());
      break;
    default:
      return Refuse(
          "UPC-E takes 7 digits (number system and six digits), 8 with the check "
          "digit, or a UPC-A number of 11 or 12 digits that has a UPC-E form; the data "
          "has %zu",
          data.size());
  }
  if (data.size() >= 11) {
    std::memcpy(number.data(), data.data(), number.size());
    if (!CompressUpcE(number, compressed))
      return Refuse(
          "the UPC-A number %.11s has no UPC-E form: the digits zero suppression "
          "leaves out are not all 0",
          data.data());
  }
  if (data.size() == 8 || data.size() == 12) {
    const std::size_t body = data.size() - 1;
    const char check = CheckDigit({reinterpret_cast<const char*>(number.data()), number.size()});
    if (data[body] != check)
      return Refuse("the check digit at position %zu is %c, but the check digit of %.*s is %c",
                    body + 1, data[body], static_cast<int>(body), data.data(), check);
    return Accept(data.substr(0, body));
  }
  return Accept(data);
}

Verdict Ean14(std::string_view data) {
  Verdict number = Number("EAN-14", data, 13);
  if (number.accepted && data[0] == '9')
    return Refuse("the packaging indicator at position 1 is 9: EAN-14 takes 0 to 8 here");
  return number;
}

Verdict Sscc(std::string_view data) {
  if (const std::size_t i = FirstNonDigit(data); i != std::string_view::npos)
    return Refuse("%s: SSCC takes the digits 0 to 9 only", At(data, i).c_str());
  if (data.size() == 16) return Accept(data);  // the extension digit 3 is put in front
  if (data.size() != 17 && data.size() != 18)
    return Refuse(
        "SSCC takes 16 digits (the extension digit 3 and the check digit are added), "
        "17 with the extension digit or 18 with the check digit too; the data has %zu",
        data.size());
  if (data[0] != '3')
    return Refuse("the extension digit at position 1 is %c: SSCC takes 3 here", data[0]);
  Verdict number = Number("SSCC", data, 17);
  if (number.accepted) number.data.erase(0, 1);
  return number;
}

// Code 128: bytes 1-135. The encoder skips bytes above 135, and FNC3 and
// FNC2 where subset C is in force, which has neither; so the subset in force
// is followed as the encoder changes it. Modes with a fixed start read
// escapes first; positions are those of the data as given.
Verdict Code128(int code, std::string_view data) {
  struct Byte {
    unsigned char c;
    std::size_t at;
  };
  Byte bytes[LINTOK_CHECK_DATA_SIZE];
  std::size_t n = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(data.data());
  const auto* const end = p + data.size();
  const bool escapes = code != LINTOK_B_CODE128_AUTO;
  while (p != end && n < LINTOK_CHECK_DATA_SIZE) {
    const std::size_t at =
        static_cast<std::size_t>(p - reinterpret_cast<const unsigned char*>(data.data()));
    const unsigned char escaped = escapes && *p == '\\' ? EscapedByte(p, end) : 0;
    bytes[n++] = {escaped != 0 ? escaped : *p, at};
    p += escaped != 0 ? kEscapeLength : 1;
  }
  auto digits_from = [&](std::size_t i) {
    std::size_t j = i;
    while (j < n && IsDigit(bytes[j].c)) ++j;
    return j - i;
  };
  bool in_c = code == LINTOK_B_CODE128_C || (code == LINTOK_B_CODE128_AUTO && digits_from(0) >= 5);
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = bytes[i].c;
    if (IsDigit(c)) {
      const std::size_t run = digits_from(i);
      // In C the pairs, an odd digit left over going in B; from A or B a
      // run of five or more goes to C.
      in_c = in_c ? run % 2 == 0 : run >= 5;
      i += run;
      continue;
    }
    if (c > LINTOK_128_FNC1)
      return Refuse(
          "%s: Code 128 takes bytes 1 to 127, 128 for NUL and 129 to 135 for its "
          "function and subset codes",
          At(data, bytes[i].at, true).c_str());
    if (in_c && (c == LINTOK_128_FNC3 || c == LINTOK_128_FNC2))
      return Refuse("%s stands where subset C is in force, which has no %s",
                    At(data, bytes[i].at, true).c_str(), c == LINTOK_128_FNC3 ? "FNC3" : "FNC2");
    if (c == LINTOK_128_CODE_C && !in_c) in_c = true;
    if (c != LINTOK_128_FNC1 && c != LINTOK_128_CODE_C && c != LINTOK_128_SHIFT &&
        c != LINTOK_128_FNC3 && c != LINTOK_128_FNC2)
      in_c = false;  // characters of A or B, CODE A, CODE B
    ++i;
  }
  return Accept(data);
}

Verdict Check(int library, int code, std::string_view data) {
  const bool a = library == 0;
  if (library != 0 && library != 1)
    return Refuse("there is no library %d (0 is A, 1 is B)", library);
  if ((a && (code < 1 || code > 11)) || (!a && (code < 1 || code > 10)))
    return Refuse("library %c has no symbology %d", a ? 'A' : 'B', code);
  if (data.empty()) return Refuse("the data is empty");
  if (const std::size_t zero = data.find('\0'); zero != std::string_view::npos)
    return Refuse("%s: a zero byte would end the data there", At(data, zero).c_str());
  const std::size_t limit = a ? 48 : 96;
  if (data.size() > limit)
    return Refuse("the data is %zu bytes long; library %c takes at most %zu", data.size(),
                  a ? 'A' : 'B', limit);
  if (a) {
    switch (code) {
      case LINTOK_A_CODE39:
      case LINTOK_A_CODE39_MOD43:
        return Code39(data);
      case LINTOK_A_CODE39_FULL_ASCII:
      case LINTOK_A_CODE39_FULL_ASCII_MOD43:
        return FullAscii("Extended Code 3 of 9", data);
      case LINTOK_A_CODE93:
        return FullAscii("Code 93", data);
      case LINTOK_A_CODABAR:
      case LINTOK_A_CLSI_CODABAR:
        return Codabar(code, data);
      case LINTOK_A_MSI:
        return Msi(data);
      default:
        return Interleaved25(code, data);
    }
  }
  switch (code) {
    case LINTOK_B_EAN13:
      return Number("EAN-13", data, 12);
    case LINTOK_B_EAN8:
      return Number("EAN-8", data, 7);
    case LINTOK_B_UPCA:
      return Number("UPC-A", data, 11);
    case LINTOK_B_UPCE:
      return UpcE(data);
    case LINTOK_B_EAN14:
      return Ean14(data);
    case LINTOK_B_SSCC:
      return Sscc(data);
    default:
      return Code128(code, data);
  }
}

void CopyOut(const std::string& from, char* to, std::size_t size) {
  if (to == nullptr) return;
  const std::size_t n = from.size() < size ? from.size() : size - 1;
  std::memcpy(to, from.data(), n);
  to[n] = '\0';
}

}  // namespace
}  // namespace lintok

extern "C" __attribute__((visibility("default"))) int32_t LintokCheckData(
    int32_t library, int32_t code, const char* data, uint32_t length, char* encoder_data,
    char* reason) {
  const lintok::Verdict verdict = lintok::Check(
      library, code, data == nullptr ? std::string_view() : std::string_view(data, length));
  if (verdict.accepted) {
    lintok::CopyOut(verdict.data, encoder_data, LINTOK_CHECK_DATA_SIZE);
    if (reason != nullptr) reason[0] = '\0';
  } else {
    lintok::CopyOut(verdict.reason, reason, LINTOK_CHECK_REASON_SIZE);
    if (encoder_data != nullptr) encoder_data[0] = '\0';
  }
  return verdict.accepted ? 1 : 0;
}
