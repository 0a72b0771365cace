// lintok-encode: the encoder libraries from the command line, for people who
// set barcodes in documents and scripts.
//
//   lintok-encode [--text] [--hex] SYMBOLOGY DATA|-
//   lintok-encode --list
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "lintok/encoders.h"

namespace {

constexpr int kUsageError = 2;

void Usage(std::FILE* to) {
  std::fputs(
      "usage: lintok-encode [--text] [--hex] SYMBOLOGY DATA\n"
      "       lintok-encode [--text] [--hex] SYMBOLOGY -   (one barcode per line of input)\n"
      "       lintok-encode --list\n"
      "Writes the font string that draws the barcode of DATA in the symbology's\n"
      "barcode font (--text: its human-readable text) followed by a newline.\n"
      "SYMBOLOGY is a name from --list or LIBRARY:NUMBER such as A:1 or B:7.\n"
      "  --text  the human-readable text instead of the font string\n"
      "  --hex   write the bytes as hexadecimal pairs\n",
      to);
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "lintok-encode: %s\n", message.c_str());
  return kUsageError;
}

// "code128" or "B:7" (library letter in either case).
const lintok::SymbologyRow* ParseSymbology(std::string_view name) {
  if (const lintok::SymbologyRow* row = lintok::FindRowByShortName(name)) return row;
  if (name.size() < 3 || name[1] != ':') return nullptr;
  int dll_no = name[0] == 'A' || name[0] == 'a' ? 0 : name[0] == 'B' || name[0] == 'b' ? 1 : -1;
  int number = 0;
  for (char c : name.substr(2)) {
    if (c < '0' || c > '9' || number > 99) return nullptr;
    number = number * 10 + (c - '0');
  }
  return dll_no < 0 ? nullptr : lintok::FindRow(dll_no, number);
}

void List() {
  std::printf("%-20s %-6s %-9s %s\n", "NAME", "CODE", "FONT", "TITLE");
  for (const lintok::SymbologyRow& row : lintok::Catalogue()) {
    std::string code = std::string(row.DLLNo == 0 ? "A:" : "B:") + std::to_string(row.Symbology);
    std::string title(row.BarTitle.substr(row.BarTitle.find_first_not_of(' ')));
    std::printf("%-20.*s %-6s %-9.*s %s\n", static_cast<int>(row.ShortName.size()),
                row.ShortName.data(), code.c_str(), static_cast<int>(row.PreviewFont.size()),
                row.PreviewFont.data(), title.c_str());
  }
}

// Encodes one line of data; false when the libraries refused it (empty or too long).
bool EncodeOne(const lintok::SymbologyRow& row, bool text, bool hex, const std::string& data) {
  auto entry = row.DLLNo == 0 ? (text ? TTFTextA : TTFBarA) : (text ? TTFTextB : TTFBarB);
  char* result = entry(row.Symbology, data.c_str());
  if (result == nullptr) return false;
  std::uint32_t length = SysStringByteLen(result);
  if (hex) {
    for (std::uint32_t i = 0; i < length; ++i)
      std::printf(i == 0 ? "%02x" : " %02x", static_cast<unsigned char>(result[i]));
  } else {
    std::fwrite(result, 1, length, stdout);
  }
  std::fputc('\n', stdout);
  SysFreeString(result);
  return length > 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool text = false, hex = false, list = false;
  std::optional<std::string_view> symbology, data;
  bool options_done = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (!options_done && arg == "--") {
      options_done = true;
    } else if (!options_done && arg == "--text") {
      text = true;
    } else if (!options_done && arg == "--hex") {
      hex = true;
    } else if (!options_done && arg == "--list") {
      list = true;
    } else if (!options_done && (arg == "--help" || arg == "-h")) {
      Usage(stdout);
      return 0;
    } else if (!options_done && arg.size() > 1 && arg[0] == '-' && arg != "-") {
      return Fail("unknown option " + std::string(arg) + " (try --help)");
    } else if (!symbology) {
      symbology = arg;
    } else if (!data) {
      data = arg;
    } else {
      return Fail("too many arguments (try --help)");
    }
  }
  if (list) {
    if (symbology) return Fail("--list takes no other argument");
    List();
    return 0;
  }
  if (!symbology || !data) return Fail("SYMBOLOGY and DATA are needed (try --help)");
  const lintok::SymbologyRow* row = ParseSymbology(*symbology);
  if (row == nullptr) return Fail("unknown symbology " + std::string(*symbology) + " (see --list)");

  bool all_encoded = true;
  if (*data == "-") {
    std::string line;
    while (std::getline(std::cin, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      all_encoded &= EncodeOne(*row, text, hex, line);
    }
  } else {
    all_encoded = EncodeOne(*row, text, hex, std::string(*data));
  }
  if (!all_encoded) std::fputs("lintok-encode: empty or too long data gives no barcode\n", stderr);
  return std::fflush(stdout) == 0 && all_encoded ? 0 : 1;
}
