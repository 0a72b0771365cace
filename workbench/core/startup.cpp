// SPDX-License-Identifier: Apache-2.0
#include "core/startup.h"

#include "core/encoder_loader.h"

namespace lintok {
namespace {

template <typename Step>
void Run(Step step) {
  try {
    step();
  } catch (...) {  // a failing step is passed over
  }
}

}  // namespace

std::string InstallationErrorText(std::string_view file, std::string_view folder_text) {
  std::string text = "A major software component is\nmissing from this application.\n\nFile :- ";
  text += file;
  text += "\n\nDirectory:- ";
  text += folder_text;
  text += "\n\nApplication will be Terminated";
  return text;
}

std::vector<RequiredFile> RequiredFiles(const std::string& current_folder,
                                        const std::string& library_folder) {
  std::vector<RequiredFile> files{{"LINTOK.HLP", current_folder, current_folder}};
  for (const char* component : kEncoderLibraryFiles)
    files.push_back({component, library_folder, std::string(kSystemFolderText)});
  return files;
}

bool Startup(Settings& settings, const std::vector<RequiredFile>& files,
             const FileExistence& existence, MessageBox& message_box, StartupSteps& steps) {
  settings.CodeMark = std::string(1, static_cast<char>(kCodeMark));
  settings.ExtendedSet = false;
  for (const RequiredFile& file : files) {
    const std::string path = file.folder.empty() ? file.name : file.folder + "/" + file.name;
    if (existence.IsMissing(path)) {
      message_box.Show(kInstallationErrorCaption,
                       InstallationErrorText(file.name, file.folder_text));
      return false;
    }
  }
  Run([&] { steps.GetPrinterMetrics(); });
  Run([&] { steps.LoadMainWindow(); });
  Run([&] { steps.LoadSelectionDialog(); });
  steps.ShowMainWindow();
  return true;
}

}  // namespace lintok
