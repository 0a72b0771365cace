// The workbench program: the start-up steps that create the windows over Qt
// widgets, connect them to the workbench's forms and services, load them and
// show the main window.
#pragma once

#include <QObject>
#include <memory>

#include "about_window.h"
#include "barcode_dialog.h"
#include "encoder_loader.h"
#include "font_image_copy.h"
#include "fontconfig_families.h"
#include "frm_about.h"
#include "frm_barcode.h"
#include "frm_lintok.h"
#include "frm_warning.h"
#include "help_key.h"
#include "help_window.h"
#include "main_window.h"
#include "menu_key_sender.h"
#include "program_paths.h"
#include "services/printer_metrics.h"
#include "startup.h"
#include "warning_window.h"

namespace lintok {

class WorkbenchProgram final : public StartupSteps, public ProgramControl {
 public:
  WorkbenchProgram(Settings& settings, ProgramPaths paths);
  ~WorkbenchProgram() override;

  // The printer side, when there is one.
  void SetPrinterMetrics(PrinterMetrics* metrics) { printer_ = metrics; }

  void GetPrinterMetrics() override;
  void LoadMainWindow() override;
  void LoadSelectionDialog() override;
  void ShowMainWindow() override;

  // Ends the program's event loop.
  void End() override;

  MainWindow* Main() { return main_.get(); }
  BarcodeDialog* Dialog() { return dialog_window_.get(); }

 private:
  Settings& settings_;
  ProgramPaths paths_;
  PrinterMetrics* printer_ = nullptr;
  std::unique_ptr<LoadedEncoders> encoders_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<HelpKey> help_key_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<WarningWindow> warning_window_;
  std::unique_ptr<AboutWindow> about_program_window_;
  std::unique_ptr<AboutWindow> about_maker_window_;
  std::unique_ptr<BarcodeDialog> dialog_window_;
  std::unique_ptr<MenuKeySender> keys_;
  std::unique_ptr<FontImageCopy> copy_;
  FontconfigFamilies fonts_;
  std::unique_ptr<frmWarning> warning_;
  std::unique_ptr<frmAbout> about_program_;
  std::unique_ptr<frmAbout> about_maker_;
  std::unique_ptr<frmBarcode> barcode_;
  std::unique_ptr<frmLintok> lintok_;
};

}  // namespace lintok
