// SPDX-License-Identifier: Apache-2.0
// lintok-encode: the encoder libraries from the command line, for people who
// set barcodes in documents and scripts.
//
//   lintok-encode [--text] [--hex] SYMBOLOGY DATA|-
//   lintok-encode [--png F] [--svg F] [--wmf F] [--emf F] [--font FAMILY] [--size N]
//                 [--hrc below|above|none] [--check] [--verify] [--quiet] SYMBOLOGY DATA|-
//   lintok-encode --grade DPI|--sizes DPI|--grade-image FILE --dpi N [...] SYMBOLOGY DATA
//   lintok-encode --list | --version
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "checked_data.h"
#include "core/catalogue.h"
#include "encoder_call.h"
#include "grade_command.h"
#include "line_reader.h"
#include "numbered_path.h"
#include "progress_line.h"
#ifdef LINTOK_ENCODE_DRAWING
#include "copy_drawing.h"
#include "offscreen_application.h"
#include "read_back.h"
#endif

namespace {

constexpr int kUsageError = 2;
// Input lines are read up to this many bytes, far more than any symbology
// takes; a longer line is refused without being kept whole in memory.
constexpr std::size_t kLongestLine = 4096;

// Standard output, with the reason of its first failed write.
int output_error = 0;

void Out(std::string_view bytes) {
  if (output_error == 0 && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
    output_error = errno != 0 ? errno : EIO;
}

// Flushes standard output; false, with the reason on standard error, when
// something could not be written.
bool OutputWritten() {
  if (output_error == 0 && std::fflush(stdout) != 0) output_error = errno != 0 ? errno : EIO;
  if (output_error == 0) return true;
  std::fprintf(stderr, "lintok-encode: cannot write standard output: %s\n",
               std::strerror(output_error));
  return false;
}

void Usage(std::FILE* to) {
  std::fputs(
      "usage: lintok-encode [--text] [--hex] SYMBOLOGY DATA\n"
      "       lintok-encode [--text] [--hex] SYMBOLOGY -   (one barcode per line of input)\n"
      "       lintok-encode --list | --version\n"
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
      "  --quiet       no progress line for long batches on a terminal\n"
      "Data whose barcode would not hold exactly that data is refused with the\n"
      "reason (exit status 1; the other lines are still encoded):\n"
      "  --leading-digit D  put D in front of every line: the packaging indicator\n"
      "                of ean14 (0 to 8), the extension digit of sscc (3)\n"
      "  --list        the symbologies, their codes and fonts\n"
      "  --version     the version of LINTOK\n"
      "A FILE without %d holds one barcode: one line of input at most.\n"
      "Print quality (ISO/IEC 15416 grade, 4.0 to 0.0, A to F, and what limits it):\n"
      "  --grade DPI   each barcode as a printer of DPI prints it, in --font and --size\n"
      "  --grade-image FILE --dpi N   a PNG of the barcode of DATA, scanned at N dpi\n"
      "  --sizes DPI   the half-point sizes whose module is a whole number of dots\n"
      "  --aperture MM|NX  measuring aperture (default 6 mil for EAN/UPC, else 0.5X)\n"
      "  --gain DOTS   dot gain of the printer (-0.9 to 0.9)\n"
      "  --min-grade C exit status 1 naming the lines that grade below C\n",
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
  const int dll_no = name[0] == 'A' || name[0] == 'a'   ? lintok::kLibraryA
                     : name[0] == 'B' || name[0] == 'b' ? lintok::kLibraryB
                                                        : -1;
  int number = 0;
  for (char c : name.substr(2)) {
    if (c < '0' || c > '9' || number > 99) return nullptr;
    number = number * 10 + (c - '0');
  }
  return dll_no < 0 ? nullptr : lintok::FindRow(dll_no, number);
}

void List() {
  char line[256];
  std::snprintf(line, sizeof line, "%-20s %-6s %-9s %s\n", "NAME", "CODE", "FONT", "TITLE");
  Out(line);
  for (const lintok::SymbologyRow& row : lintok::Catalogue()) {
    std::string code =
        std::string(row.DLLNo == lintok::kLibraryA ? "A:" : "B:") + std::to_string(row.Symbology);
    std::string title(row.BarTitle.substr(row.BarTitle.find_first_not_of(' ')));
    std::snprintf(line, sizeof line, "%-20.*s %-6s %-9.*s %s\n",
                  static_cast<int>(row.ShortName.size()), row.ShortName.data(), code.c_str(),
                  static_cast<int>(row.PreviewFont.size()), row.PreviewFont.data(), title.c_str());
    Out(line);
  }
}

// The same file named twice, however it is spelt ("a.png", "./a.png").
bool SameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path x = fs::weakly_canonical(fs::absolute(a, error), error);
  if (error) return a == b;
  const fs::path y = fs::weakly_canonical(fs::absolute(b, error), error);
  return error ? a == b : x == y;
}

// Why a line read only in part gives no barcode; empty for a line read whole.
std::string Unread(bool cut) {
  return cut ? "longer than " + std::to_string(kLongestLine) + " bytes" : std::string();
}

// A line checked before it is encoded: refused when it was read only in part
// (over-long lines), else as the refusal rule says (a NUL inside, characters
// the symbology cannot take, ...).
lintok::CheckedData Checked(const lintok::SymbologyRow& row, const std::string& line,
                            const std::string& unread, char leading_digit) {
  if (!unread.empty()) return {false, {}, unread};
  return lintok::CheckData(row, line, leading_digit);
}

// Encodes one line of checked data and writes the result with a newline;
// false when the libraries gave nothing.
bool EncodeOne(const lintok::SymbologyRow& row, bool text, bool hex, const std::string& data) {
  const std::string result = lintok::EncodeRow(row, data, text);
  if (hex) {
    for (std::size_t i = 0; i < result.size(); ++i) {
      char pair[4];
      std::snprintf(pair, sizeof pair, i == 0 ? "%02x" : " %02x",
                    static_cast<unsigned char>(result[i]));
      Out(pair);
    }
  } else {
    Out(result);
  }
  Out("\n");
  return !result.empty();
}

struct Drawing {
  std::string png, svg, wmf, emf, font;
  int size = 0;
  std::string_view hrc = "none";
  bool check = false;
  bool verify = false;
  bool quiet = false;
  bool text = false, hex = false;  // the font string is written (no file)
  char leading_digit = 0;          // put in front of EAN-14 and SSCC lines
  bool Any() const { return !png.empty() || !svg.empty() || !wmf.empty() || !emf.empty(); }
};

int Draw(const lintok::SymbologyRow& row, const Drawing& drawing, std::string_view data);

enum class Lines { kDone, kStopped, kMoreThanOne };

// Each line of standard input, without its line end, with its number and,
// for a line read only in part, why (empty when it was read whole). `one` returns false
// to stop. With `only_one`, input of more than one line is refused before
// the first is handed on. A failed read is reported.
template <class One>
Lines ForEachLine(const Drawing& options, bool only_one, One one) {
  lintok::LineReader reader(stdin, kLongestLine);
  lintok::ProgressLine progress(!options.quiet);
  std::string line;
  bool cut = false;
  Lines lines = Lines::kDone;
  for (long number = 1; reader.Next(line, cut); ++number) {
    if (only_one && number == 1 && !reader.AtEnd()) return Lines::kMoreThanOne;
    if (!one(line, number, Unread(cut), progress) || output_error != 0) {
      lines = Lines::kStopped;
      break;
    }
    progress.LineDone();
  }
  if (reader.Failed()) {
    const int error = errno;
    progress.Wipe();
    std::fprintf(stderr, "lintok-encode: cannot read standard input: %s\n", std::strerror(error));
    return Lines::kStopped;
  }
  return lines;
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
  std::string leading_digit;
  std::optional<std::string_view> symbology, data;
  bool options_done = false;
  lintok::GradeCommand grading;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (std::string error; !options_done && grading.Take(arg, argc, argv, i, error)) {
      if (!error.empty()) return Fail(error);
      continue;
    }
    std::string* file = !options_done && arg == "--png"    ? &drawing.png
                        : !options_done && arg == "--svg"  ? &drawing.svg
                        : !options_done && arg == "--wmf"  ? &drawing.wmf
                        : !options_done && arg == "--emf"  ? &drawing.emf
                        : !options_done && arg == "--font" ? &drawing.font
                                                           : nullptr;
    if (file != nullptr) {
      if (!Value(argc, argv, i, *file) || file->empty())
        return Fail(std::string(arg) + " needs a value");
      // An option where its value should be is a mistake, not a name.
      if ((*file)[0] == '-')
        return Fail(std::string(arg) + " needs a value, not " + *file +
                    " (a file of that name is written ./" + *file + ")");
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
    } else if (!options_done && arg == "--leading-digit") {
      if (!Value(argc, argv, i, leading_digit)) return Fail("--leading-digit needs a digit");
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
      return OutputWritten() ? 0 : 1;
    } else if (!options_done && arg == "--version") {
      Out("lintok-encode (LINTOK) " LINTOK_VERSION "\n");
      return OutputWritten() ? 0 : 1;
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
    return OutputWritten() ? 0 : 1;
  }
  if (grading.Any() && (drawing.Any() || drawing.verify || text || hex))
    return Fail("--grade, --grade-image and --sizes write no other output");
  if (!symbology || (!data && !grading.Any()))
    return Fail("SYMBOLOGY and DATA are needed (try --help)");
  const lintok::SymbologyRow* row = ParseSymbology(*symbology);
  if (row == nullptr) return Fail("unknown symbology " + std::string(*symbology) + " (see --list)");
  if (!leading_digit.empty()) {
    if (auto error = lintok::LeadingDigitError(*row, leading_digit)) return Fail(*error);
    drawing.leading_digit = leading_digit[0];
  }
  if (grading.Any()) {
    auto checked = [&](const std::string& line, long number,
                       bool cut) -> std::optional<std::string> {
      const lintok::CheckedData c = Checked(*row, line, Unread(cut), drawing.leading_digit);
      if (c.accepted) return c.data;
      lintok::ReportRefused(number, c.reason);
      return std::nullopt;
    };
    return grading.Run(*row, data, drawing.font, drawing.size, checked, kLongestLine,
                       "lintok-encode");
  }
  if (drawing.Any() && (text || hex)) return Fail("--text and --hex do not go with drawing");
  if (drawing.Any() || drawing.verify) {
    drawing.text = text;
    drawing.hex = hex;
    return Draw(*row, drawing, *data);
  }
  if (!drawing.font.empty() || drawing.size != 0 || drawing.hrc != "none" || drawing.check)
    return Fail("--font, --size, --hrc and --check go with --png, --svg, --wmf, --emf or --verify");

  bool all_encoded = true, all_read = true;
  auto one = [&](const std::string& line, long number, const std::string& unread,
                 lintok::ProgressLine& progress) {
    const lintok::CheckedData checked = Checked(*row, line, unread, drawing.leading_digit);
    if (!checked.accepted) {
      progress.Wipe();
      lintok::ReportRefused(number, checked.reason);
      Out("\n");  // an empty line keeps the output in step with the input
      all_encoded = false;
      return true;
    }
    all_encoded &= EncodeOne(*row, text, hex, checked.data);
    return true;
  };
  if (*data == "-") {
    all_read = ForEachLine(drawing, false, one) == Lines::kDone;
  } else {
    lintok::ProgressLine no_progress(false);
    one(std::string(*data), 0, {}, no_progress);
  }
  return OutputWritten() && all_encoded && all_read ? 0 : 1;
}

namespace {

#ifdef LINTOK_ENCODE_DRAWING
// True when the bars of `data` are not empty.
bool Encodes(const lintok::SymbologyRow& row, const std::string& data) {
  return !lintok::EncodeRow(row, data).empty();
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

int Draw(const lintok::SymbologyRow& row, const Drawing& drawing, std::string_view data) {
  const bool lines = data == "-";
  bool fixed_name = false;
  const std::string* const files[] = {&drawing.png, &drawing.svg, &drawing.wmf, &drawing.emf};
  for (const std::string* file : files) {
    if (file->empty()) continue;
    if (!lintok::NumberedPath(*file, 1))
      return Fail("FILE " + *file + ": only one %d or %0Nd, and %% for a percent sign");
    if (!lines && lintok::HasNumberField(*file))
      return Fail("FILE " + *file + " is numbered by line: DATA must be -");
    fixed_name |= !lintok::HasNumberField(*file);
    for (const std::string* other : files) {
      if (other == file) break;
      if (!other->empty() &&
          SameFile(*lintok::NumberedPath(*file, 1), *lintok::NumberedPath(*other, 1)))
        return Fail("FILE " + *other + " and " + *file + ": two forms cannot go to one file");
    }
  }
#ifdef LINTOK_ENCODE_DRAWING
  lintok::DrawingOptions options;
  options.font = drawing.font;
  options.size = drawing.size;
  options.line = drawing.hrc == "below"   ? lintok::ReadableLine::kBelow
                 : drawing.hrc == "above" ? lintok::ReadableLine::kAbove
                                          : lintok::ReadableLine::kNone;
  options.check = drawing.check;
  lintok::CopyDrawing drawer(row, options);
  // A family that is not there would be drawn in another font.
  const std::string family = options.font.empty() ? std::string(row.PreviewFont) : options.font;
  if (!lintok::FamilyInstalled(family))
    return Fail("the font family \"" + family + "\" is not installed (see --list for the fonts)");
  bool all_encoded = true, all_read = true;
  std::vector<lintok::GreyPicture> drawn;
  auto one = [&](const std::string& line_data, long number, const std::string& unread,
                 lintok::ProgressLine& progress) {
    auto name = [&](const std::string& pattern) {
      return pattern.empty() ? pattern : *lintok::NumberedPath(pattern, number);
    };
    const lintok::CheckedData checked = Checked(row, line_data, unread, drawing.leading_digit);
    if (!checked.accepted) {
      progress.Wipe();
      lintok::ReportRefused(lines ? number : 0, checked.reason);
      if (!drawing.Any()) Out("\n");  // the font strings: one output line for each input line
      all_encoded = false;
      return true;
    }
    const bool encodes = drawing.Any() ? Encodes(row, checked.data)
                                       : EncodeOne(row, drawing.text, drawing.hex, checked.data);
    if (!encodes) {
      all_encoded = false;
      return true;
    }
    drawn.clear();
    const std::string failed = drawer.Draw(
        checked.data, {name(drawing.png), name(drawing.svg), name(drawing.wmf), name(drawing.emf)},
        drawing.verify ? &drawn : nullptr);
    if (!failed.empty()) {
      progress.Wipe();
      if (lines)
        std::fprintf(stderr, "lintok-encode: line %ld: cannot write %s\n", number, failed.c_str());
      else
        std::fprintf(stderr, "lintok-encode: cannot write %s\n", failed.c_str());
      return false;
    }
    for (const lintok::GreyPicture& picture : drawn) {
      const lintok::ReadBack back = lintok::ReadAndCompare(row, checked.data, picture);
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
    const Lines done = ForEachLine(drawing, fixed_name, one);
    if (done == Lines::kMoreThanOne)
      return Fail("a FILE without %d holds one barcode, but the input has more than one line");
    if (done == Lines::kStopped) {
      OutputWritten();
      return 1;
    }
  } else {
    lintok::ProgressLine no_progress(false);
    if (!one(std::string(data), 1, {}, no_progress)) {
      OutputWritten();
      return 1;
    }
  }
  return OutputWritten() && all_encoded && all_read ? 0 : 1;
#else
  (void)row;
  (void)fixed_name;
  return Fail(drawing.verify ? "this build reads no barcodes back (it was built without Qt)"
                             : "this build draws no files (it was built without Qt)");
#endif
}

}  // namespace
