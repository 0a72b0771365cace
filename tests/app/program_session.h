// SPDX-License-Identifier: Apache-2.0
// The whole program in process, loaded as its start-up loads it from the
// build tree, and driven through its widgets: the selection dialog answered
// from the event loop, keys sent to the data box, menu commands triggered.
#pragma once

#include <QAction>
#include <QString>
#include <memory>
#include <string>

#include "workbench_program.h"

namespace lintok::testing {

class ProgramSession {
 public:
  ProgramSession();
  ~ProgramSession();

  WorkbenchProgram& Program() { return *program_; }
  MainWindow& Main() { return *program_->Main(); }
  // A menu command of the main window by its name ("mnuCopy", "mnuHotKey(1)").
  QAction& Command(const char* name);
  // Barcode: the dialog's symbology list position `position`, then Select.
  void Choose(int position);
  // Types `text` into the data box, key by key.
  void Type(const std::string& text);

 private:
  Settings settings_;
  std::unique_ptr<WorkbenchProgram> program_;
};

}  // namespace lintok::testing
