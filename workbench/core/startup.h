// SPDX-License-Identifier: Apache-2.0
// The start-up procedure: the code-entry marker, the help file and every
// component the program loads checked in order (the first missing one ends
// the program with one message), the printer metrics, then the main window
// and the selection dialog loaded and the main window shown.
#pragma once

#include <string>
#include <vector>

#include "core/services/file_existence.h"
#include "core/services/message_box.h"
#include "core/settings.h"

namespace lintok {

// Folder text the installation message shows for a component.
inline constexpr std::string_view kSystemFolderText = "Windows System ";

struct RequiredFile {
  std::string name;
  std::string folder;       // where it is looked for
  std::string folder_text;  // what the message names as its folder
};

// The steps after the checks, each run in turn; a step that throws is
// skipped and the next one runs.
class StartupSteps {
 public:
  virtual ~StartupSteps() = default;
  virtual void GetPrinterMetrics() = 0;
  virtual void LoadMainWindow() = 0;
  virtual void LoadSelectionDialog() = 0;
  virtual void ShowMainWindow() = 0;
};

// The installation error message for `file` in the folder `folder_text`.
std::string InstallationErrorText(std::string_view file, std::string_view folder_text);
inline constexpr std::string_view kInstallationErrorCaption = " Installation Error";

// The help file "LINTOK.HLP" in `current_folder`, then the program's
// components in `library_folder`, in the order they are checked.
std::vector<RequiredFile> RequiredFiles(const std::string& current_folder,
                                        const std::string& library_folder);

// Runs the start-up. False when a file was missing and the program ends.
bool Startup(Settings& settings, const std::vector<RequiredFile>& files,
             const FileExistence& existence, MessageBox& message_box, StartupSteps& steps);

}  // namespace lintok
