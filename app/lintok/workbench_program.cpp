#include "workbench_program.h"

#include <QCoreApplication>

#include "application_fonts.h"
#include "paint_trace.h"

namespace lintok {

WorkbenchProgram::WorkbenchProgram(Settings& settings, ProgramPaths paths)
    : settings_(settings), paths_(std::move(paths)) {}

WorkbenchProgram::~WorkbenchProgram() {
  // The forms let go of their controls before the widgets go.
  lintok_.reset();
  barcode_.reset();
}

void WorkbenchProgram::GetPrinterMetrics() {
  if (printer_ != nullptr) printer_->GetPrinterMetrics();
}

void WorkbenchProgram::LoadMainWindow() {
  RegisterApplicationFonts(paths_.fonts);
  encoders_ = std::make_unique<LoadedEncoders>(paths_.libraries.toStdString());
  help_ = std::make_unique<HelpWindow>(paths_.data);
  help_key_ = std::make_unique<HelpKey>(*help_);

  main_ = std::make_unique<MainWindow>();
  warning_window_ = std::make_unique<WarningWindow>(main_.get());
  about_program_window_ = std::make_unique<AboutWindow>(main_.get(), "frmAbout1");
  about_maker_window_ = std::make_unique<AboutWindow>(main_.get(), "frmAbout2");
  dialog_window_ = std::make_unique<BarcodeDialog>(main_.get());
  keys_ = std::make_unique<MenuKeySender>(main_->Menus(), [this] { help_key_->ShowHelp(); });
  copy_ = std::make_unique<FontImageCopy>(main_->mnuTimg(), main_->RichBar());

  warning_ = std::make_unique<frmWarning>(settings_, *warning_window_, warning_window_->Message(),
                                          warning_window_->cmdOk());
  warning_window_->Connect(*warning_);
  about_program_ = std::make_unique<frmAbout>(kAboutProgram, *about_program_window_,
                                              about_program_window_->txtAbout1(),
                                              about_program_window_->Text1());
  about_program_->Form_Load();
  about_program_window_->Connect(*about_program_);
  about_maker_ =
      std::make_unique<frmAbout>(kAboutMaker, *about_maker_window_,
                                 about_maker_window_->txtAbout1(), about_maker_window_->Text1());
  about_maker_->Form_Load();
  about_maker_window_->Connect(*about_maker_);

  barcode_ = std::make_unique<frmBarcode>(settings_, dialog_window_->Controls(),
                                          main_->DialogMenus(), fonts_, *keys_, *warning_);
  dialog_window_->Connect(*barcode_);
  const frmLintokServices services{*encoders_, *warning_, *about_program_, *about_maker_,
                                   *help_,     *keys_,    *this,           copy_.get()};
  lintok_ = std::make_unique<frmLintok>(settings_, main_->Controls(), services, *barcode_);
  main_->Connect(*lintok_);

  help_key_->Watch(*main_, [] { return 0; });
  help_key_->Watch(*dialog_window_, [this] { return barcode_->HelpContextID; });
  help_key_->WatchMenus(main_->AllMenus());

  PaintTrace::Install(main_->BcText(), main_->Picture1());
  lintok_->Form_Load();
}

void WorkbenchProgram::LoadSelectionDialog() {
  if (barcode_) barcode_->Form_Load();
}

void WorkbenchProgram::ShowMainWindow() {
  if (main_) main_->Show();
}

void WorkbenchProgram::End() { QCoreApplication::exit(0); }

}  // namespace lintok
