// SPDX-License-Identifier: Apache-2.0
// The workbench program: the start-up steps that create the windows over Qt
// widgets, connect them to the workbench's forms and services, load them and
// show the main window. The output side belongs to it too: the default
// printer's metrics, the clipboard copies and the system-wide hot key.
#pragma once

#include <QObject>
#include <memory>

#include "about_window.h"
#include "barcode_dialog.h"
#include "copy/clipboard_output.h"
#include "core/encoder_loader.h"
#include "core/frm_about.h"
#include "core/frm_barcode.h"
#include "core/frm_lintok.h"
#include "core/frm_warning.h"
#include "core/startup.h"
#include "cups_printer.h"
#include "help_key.h"
#include "hotkey/hot_key_event_loop.h"
#include "hotkey/hot_key_grab.h"
#include "main_window.h"
#include "program_paths.h"
#include "qt/fontconfig_families.h"
#include "qt/help_window.h"
#include "qt/menu_key_sender.h"
#include "warning_window.h"

namespace lintok {

class WorkbenchProgram final : public StartupSteps, public ProgramControl, public HotKeyHolder {
 public:
  WorkbenchProgram(Settings& settings, ProgramPaths paths);
  ~WorkbenchProgram() override;

  void GetPrinterMetrics() override;
  void LoadMainWindow() override;
  void LoadSelectionDialog() override;
  void ShowMainWindow() override;

  // Ends the program's event loop.
  void End() override;

  // Through the key grab; a program without one (off screen, or no X server)
  // has nothing to say of other programs.
  bool Hold(int key_code) override;

  MainWindow* Main() { return main_.get(); }
  BarcodeDialog* Dialog() { return dialog_window_.get(); }
  // The copies and the hot key, once the main window is loaded.
  ClipboardOutput* Output() { return output_.get(); }
  // The key grab; none when the program does not show its windows on a
  // desktop (an off-screen run).
  const HotKeyGrab* HotKeys() const { return grab_.get(); }

 private:
  // File › Copy, traced for the performance scripts.
  class TracedCopy final : public CopyOutput {
   public:
    explicit TracedCopy(ClipboardOutput& output) : output_(output) {}
    void ClipCopy(const std::string& data) override;
    void FreeMetafile() override { output_.FreeMetafile(); }

   private:
    ClipboardOutput& output_;
  };

  void LoadOutput();
  // The key grab's report of Alt with A, B or C: whether the keystroke is
  // taken. A delivery is queued for the chosen key.
  bool HotKeyPressed(int key_code);
  void DeliverHotKey(int key_code);

  Settings& settings_;
  ProgramPaths paths_;
  CupsDefaultPrinter default_printer_;
  // Read at start-up and again before every copy.
  GetPrinterMetricsFrom printer_{default_printer_};
  std::unique_ptr<LoadedEncoders> encoders_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<HelpKey> help_key_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<WarningWindow> warning_window_;
  std::unique_ptr<AboutWindow> about_program_window_;
  std::unique_ptr<AboutWindow> about_maker_window_;
  std::unique_ptr<BarcodeDialog> dialog_window_;
  std::unique_ptr<MenuKeySender> keys_;
  std::unique_ptr<ClipboardOutput> output_;
  std::unique_ptr<TracedCopy> copy_;
  std::unique_ptr<HotKeyGrab> grab_;
  std::unique_ptr<HotKeyEventLoopHook> hook_;
  FontconfigFamilies fonts_;
  std::unique_ptr<frmWarning> warning_;
  std::unique_ptr<frmAbout> about_program_;
  std::unique_ptr<frmAbout> about_maker_;
  std::unique_ptr<frmBarcode> barcode_;
  std::unique_ptr<frmLintok> lintok_;
};

}  // namespace lintok
