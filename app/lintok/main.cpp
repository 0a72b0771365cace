// SPDX-License-Identifier: Apache-2.0
// lintok: the barcode workbench.
#include <QApplication>
#include <QDir>
#include <cstdio>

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

}  // namespace

int main(int argc, char** argv) {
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
