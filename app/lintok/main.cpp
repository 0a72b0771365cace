// SPDX-License-Identifier: Apache-2.0
// lintok: the barcode workbench.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <string_view>

#include "core/posix_file_existence.h"
#include "core/startup.h"
#include "dialog_font.h"
#include "program_icon.h"
#include "program_paths.h"
#include "qt/qt_message_box.h"
#include "workbench_program.h"

namespace {

// The installation message, also on the standard error of a program started
// from a terminal.
class InstallationMessage final : public lintok::MessageBox {
 public:
  void Show(std::string_view caption, std::string_view text) override {
    std::fprintf(stderr, "lintok:%.*s\n%.*s\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(text.size()), text.data());
    box_.Show(caption, text);
  }

 private:
  lintok::QtMessageBox box_;
};

// --help and --version, answered before the toolkit starts, so that they need
// no display; -1 when the command line asks for neither.
int AnswerWithoutDisplay(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    if (arg == "--version") {
      std::fputs("lintok (LINTOK) " LINTOK_VERSION "\n", stdout);
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(
          "usage: lintok [TOOLKIT OPTIONS]\n"
          "The LINTOK barcode workbench: pick a symbology, type the data, copy the\n"
          "barcode; its hot key turns copied text into a barcode in any program.\n"
          "  -h, --help      this summary\n"
          "  --version       the version of LINTOK\n"
          "It takes the Qt toolkit's options, among them -display DISPLAY and\n"
          "-platform NAME. The encoders on the command line: lintok-encode --help.\n",
          stdout);
    } else {
      continue;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int answered = AnswerWithoutDisplay(argc, argv); answered >= 0) return answered;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("lintok"));
  QApplication::setWindowIcon(lintok::ProgramIcon());
  QApplication::setQuitOnLastWindowClosed(false);
  lintok::UseDialogFont(application);

  const lintok::ProgramPaths paths = lintok::PathsBeside(QApplication::applicationDirPath());
  // The help file in the program's data folder, then each library the program
  // loads, in the order it loads them; the message names the folder searched.
  std::vector<lintok::RequiredFile> files =
      lintok::RequiredFiles(paths.data.toStdString(), paths.libraries.toStdString());
  for (lintok::RequiredFile& file : files) file.folder_text = file.folder;

  lintok::Settings settings;
  lintok::PosixFileExistence file_existence;
  InstallationMessage message;
  lintok::WorkbenchProgram program(settings, paths);
  if (!lintok::Startup(settings, files, file_existence, message, program)) return 1;
  return QApplication::exec();
}
