// SPDX-License-Identifier: Apache-2.0
// lintok-encode: the encoder libraries from the command line, for people who
// set barcodes in documents and scripts.
//
//   lintok-encode [--text] [--hex] SYMBOLOGY DATA|-
//   lintok-encode [--png F] [--svg F] [--wmf F] [--emf F] [--font FAMILY] [--size N]
//                 [--hrc below|above|none] [--check] [--verify] [--quiet] SYMBOLOGY DATA|-
//   lintok-encode --list
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "lintok/encoders.h"
#include "numbered_path.h"
#include "progress_line.h"
#ifdef LINTOK_ENCODE_DRAWING
#include "copy_drawing.h"
#include "read_back.h"
#endif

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
      "  --hex   write the bytes as hexadecimal pairs\n"
      "Drawing, as the workbench's Bit Map and Metafile copies draw (files instead\n"
      "of the font string; with DATA -, FILE may hold %d or %04d, the line number):\n"
      "  --png FILE    the bars as a bitmap\n"
      "  --svg FILE    the metafile copy as SVG\n"
      "  --wmf FILE    ... as a Windows Metafile (placeable)\n"
      "  --emf FILE    ... as an Enhanced Metafile\n"
      "  --font FAMILY the barcode font (default: the variant's, see --list)\n"
      "  --size N      its size in points (default: the family's; EAN/UPC 200)\n"
      "  --hrc below|above|none  the human-readable line of the metafile (none)\n"
      "  --check       keep the check character in that line\n"
      "  --verify      read every drawn barcode back and compare it with the data;\n"
      "                a line that reads otherwise is reported and the exit status\n"
      "                is 1 (without a file, the Bit Map copy is drawn in memory)\n"
      "  --quiet       no progress line for long batches on a terminal\n",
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

struct Drawing {
  std::string png, svg, wmf, emf, font;
  int size = 0;
  std::string_view hrc = "none";
  bool check = false;
  bool verify = false;
  bool quiet = false;
  bool text = false, hex = false;  // the font string is written (no file)
  bool Any() const { return !png.empty() || !svg.empty() || !wmf.empty() || !emf.empty(); }
};

int Draw(int& argc, char** argv, const lintok::SymbologyRow& row, const Drawing& drawing,
         std::string_view data);

// Each line of standard input, without its line end, with its number.
template <class One>
void ForEachLine(const Drawing& options, One one) {
  lintok::ProgressLine progress(!options.quiet);
  std::string line;
  for (long number = 1; std::getline(std::cin, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!one(line, number, progress)) return;
    progress.LineDone();
  }
}

// The value of an option that takes one; false when it is missing.
bool Value(int argc, char** argv, int& i, std::string& value) {
  if (i + 1 >= argc) return false;
  value = argv[++i];
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bool text = false, hex = false, list = false;
  Drawing drawing;
  std::optional<std::string_view> symbology, data;
  bool options_done = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string* file = !options_done && arg == "--png"    ? &drawing.png
                        : !options_done && arg == "--svg"  ? &drawing.svg
                        : !options_done && arg == "--wmf"  ? &drawing.wmf
                        : !options_done && arg == "--emf"  ? &drawing.emf
                        : !options_done && arg == "--font" ? &drawing.font
                                                           : nullptr;
    if (file != nullptr) {
      if (!Value(argc, argv, i, *file) || file->empty())
        return Fail(std::string(arg) + " needs a value");
    } else if (!options_done && arg == "--size") {
      std::string size;
      if (!Value(argc, argv, i, size)) return Fail("--size needs a value");
      char* end = nullptr;
      const long points = std::strtol(size.c_str(), &end, 10);
      if (size.empty() || *end != '\0' || points < 1 || points > 1000)
        return Fail("--size takes a whole number of points from 1 to 1000");
      drawing.size = static_cast<int>(points);
    } else if (!options_done && arg == "--hrc") {
      if (i + 1 >= argc) return Fail("--hrc needs below, above or none");
      drawing.hrc = argv[++i];
      if (drawing.hrc != "below" && drawing.hrc != "above" && drawing.hrc != "none")
        return Fail("--hrc takes below, above or none");
    } else if (!options_done && arg == "--check") {
      drawing.check = true;
    } else if (!options_done && arg == "--verify") {
      drawing.verify = true;
    } else if (!options_done && arg == "--quiet") {
      drawing.quiet = true;
    } else if (!options_done && arg == "--") {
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
  if (drawing.Any() && (text || hex)) return Fail("--text and --hex do not go with drawing");
  if (drawing.Any() || drawing.verify) {
    drawing.text = text;
    drawing.hex = hex;
    return Draw(argc, argv, *row, drawing, *data);
  }
  if (!drawing.font.empty() || drawing.size != 0 || drawing.hrc != "none" || drawing.check)
    return Fail("--font, --size, --hrc and --check go with --png, --svg, --wmf, --emf or --verify");

  bool all_encoded = true;
  if (*data == "-") {
    ForEachLine(drawing, [&](const std::string& line, long, lintok::ProgressLine&) {
      all_encoded &= EncodeOne(*row, text, hex, line);
      return true;
    });
  } else {
    all_encoded = EncodeOne(*row, text, hex, std::string(*data));
  }
  if (!all_encoded) std::fputs("lintok-encode: empty or too long data gives no barcode\n", stderr);
  return std::fflush(stdout) == 0 && all_encoded ? 0 : 1;
}

namespace {

#ifdef LINTOK_ENCODE_DRAWING
// True when the bars of `data` are not empty.
bool Encodes(const lintok::SymbologyRow& row, const std::string& data) {
  char* bars = (row.DLLNo == 0 ? TTFBarA : TTFBarB)(row.Symbology, data.c_str());
  if (bars == nullptr) return false;
  const bool encodes = SysStringByteLen(bars) > 0;
  SysFreeString(bars);
  return encodes;
}

// Bytes as they can stand in a message: printable ASCII, others as \xNN.
std::string Shown(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 32 && b < 127 && b != '\\' && b != '"') {
      out.push_back(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", b);
      out += escaped;
    }
  }
  return out;
}
#endif

int Draw(int& argc, char** argv, const lintok::SymbologyRow& row, const Drawing& drawing,
         std::string_view data) {
  const bool lines = data == "-";
  for (const std::string* file : {&drawing.png, &drawing.svg, &drawing.wmf, &drawing.emf}) {
    if (file->empty()) continue;
    if (!lintok::NumberedPath(*file, 1))
      return Fail("FILE " + *file + ": only one %d or %0Nd, and %% for a percent sign");
    if (!lines && lintok::HasNumberField(*file))
      return Fail("FILE " + *file + " is numbered by line: DATA must be -");
  }
#ifdef LINTOK_ENCODE_DRAWING
  lintok::DrawingOptions options;
  options.font = drawing.font;
  options.size = drawing.size;
  options.line = drawing.hrc == "below"   ? lintok::ReadableLine::kBelow
                 : drawing.hrc == "above" ? lintok::ReadableLine::kAbove
                                          : lintok::ReadableLine::kNone;
  options.check = drawing.check;
  lintok::CopyDrawing drawer(argc, argv, row, options);
  bool all_encoded = true, all_read = true;
  std::vector<lintok::GreyPicture> drawn;
  auto one = [&](const std::string& line_data, long number, lintok::ProgressLine& progress) {
    auto name = [&](const std::string& pattern) {
      return pattern.empty() ? pattern : *lintok::NumberedPath(pattern, number);
    };
    const bool encodes = drawing.Any() ? Encodes(row, line_data)
                                       : EncodeOne(row, drawing.text, drawing.hex, line_data);
    if (!encodes) {
      all_encoded = false;
      return true;
    }
    drawn.clear();
    const std::string failed = drawer.Draw(
        line_data, {name(drawing.png), name(drawing.svg), name(drawing.wmf), name(drawing.emf)},
        drawing.verify ? &drawn : nullptr);
    if (!failed.empty()) {
      progress.Wipe();
      std::fprintf(stderr, "lintok-encode: line %ld: cannot write %s\n", number, failed.c_str());
      return false;
    }
    for (const lintok::GreyPicture& picture : drawn) {
      const lintok::ReadBack back = lintok::ReadAndCompare(row, line_data, picture);
      if (back.matches) continue;
      all_read = false;
      progress.Wipe();
      std::fprintf(stderr,
                   "lintok-encode: line %ld: the %s reads %s, the data \"%s\" should read \"%s\"\n",
                   number, picture.form.c_str(),
                   back.read ? ("\"" + Shown(*back.read) + "\"").c_str() : "as no barcode",
                   Shown(line_data).c_str(), Shown(back.expected).c_str());
    }
    return true;
  };
  if (lines) {
    bool written = true;
    ForEachLine(drawing, [&](const std::string& line, long number, lintok::ProgressLine& progress) {
      return written = one(line, number, progress);
    });
    if (!written) return 1;
  } else {
    lintok::ProgressLine no_progress(false);
    if (!one(std::string(data), 1, no_progress)) return 1;
  }
  if (!all_encoded) std::fputs("lintok-encode: empty or too long data gives no barcode\n", stderr);
  return std::fflush(stdout) == 0 && all_encoded && all_read ? 0 : 1;
#else
  (void)argc;
  (void)argv;
  (void)row;
  return Fail(drawing.verify ? "this build reads no barcodes back (it was built without Qt)"
                             : "this build draws no files (it was built without Qt)");
#endif
}

}  // namespace
