// SPDX-License-Identifier: Apache-2.0
#include "main_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <map>

#include "core/main_window_design.h"
#include "program_icon.h"
#include "qt/byte_text.h"
#include "qt/twips.h"

namespace lintok {
namespace {

// The preview is taller than the classic layout by kPreviewGrowth, so that an
// EAN/UPC symbol at the preview's 84 points (its bars at the standard height)
// shows its digit line with white below it; what lies below the preview moves
// down by as much, for every symbology alike.
constexpr int kPreviewGrowth = 240;  // twips
constexpr int kClientWidth = 6615;
constexpr int kClientHeight = 3330 + kPreviewGrowth;
const QColor kDataBoxColour(192, 255, 255);
const QColor kPanelColour(192, 192, 192);

template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(QString::fromLatin1(name));
  PlaceInTwips(*control, left, top, width, height);
  return control;
}

void Paint(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

std::unique_ptr<QtMenuItem> Preference(QAction* action) {
  action->setCheckable(true);
  return std::make_unique<QtMenuItem>(*action);
}

}  // namespace

MainWindow::MainWindow() {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowIcon(ProgramIcon());
  client_ = new ClientArea(this);
  setCentralWidget(client_);
  BuildControls();
  BuildStatusStrip();
  BuildMenus();
  client_->WatchControls();
  // A fixed window around the client area and its menu bar.
  client_->setFixedSize(TwipsRect(*client_, 0, 0, kClientWidth, kClientHeight).size());
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
  auto* frame1 = Place(new QFrame(client_), "Frame1", 120, 0, 6375, 1935 + kPreviewGrowth);
  frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Picture1_ = Place(new QtPictureBox(frame1), "Picture1", 120, 240, 6135, 1575 + kPreviewGrowth);
  // The barcode box lies on the preview in the design, but the preview is
  // what the user is to see: the box holds the copy and stays hidden.
  RichBar_ = Place(new QtRichTextBox(Picture1_), "RichBar", 0, 0, 6075, 1215);
  RichBar_->hide();
  PicCopy_ = Place(new QtPictureBox(client_), "PicCopy", 0, 0, 735, 615);
  PicCopy_->hide();

  AppIdButton_ = Place(new QPushButton(QStringLiteral("AppID Select"), client_), "AppIdButton",
                       4920, 2160 + kPreviewGrowth, 1575, 735);
  AppIdButton_->setFocusPolicy(Qt::NoFocus);
  Label1_ = Place(new QtLabel(client_), "Label1", 1680, 2160 + kPreviewGrowth, 1215, 255);
  Label3_ = Place(new QtLabel(client_), "Label3", 3840, 2160 + kPreviewGrowth, 975, 255);
  Label2_ = Place(new QtLabel(client_), "Label2", 5040, 2160 + kPreviewGrowth, 1455, 255);
  Label2_->setAutoFillBackground(true);

  BcText_ = Place(new QtTextBox(client_), "BcText", 1680, 2400 + kPreviewGrowth, 3135, 315);
  Paint(*BcText_, QPalette::Base, kDataBoxColour);
  BcText_->setToolTip(QStringLiteral(" Barcode content "));

  cmboExData_ =
      Place(new QtComboBox(client_), "cmboExData", 5040, 2400 + kPreviewGrowth, 1455, 315);
  Paint(*cmboExData_, QPalette::Button, kDataBoxColour);
  Paint(*cmboExData_, QPalette::Base, kDataBoxColour);
  cmboExData_->setToolTip(QStringLiteral("Supplimentary barcode data "));
  // The button lies under the label and the list it overlaps.
  AppIdButton_->lower();
  Label2_->raise();
  cmboExData_->raise();

  Image1_ = Place(new ClickableImage(client_), "Image1", 120, 2280 + kPreviewGrowth, 480, 480);
  Image1_->setPixmap(ProgramIconPixmap(Image1_->width()));
  Image1_->setCursor(Qt::PointingHandCursor);

  setTabOrder(BcText_, cmboExData_);
  BcText_->setFocus();
}

void MainWindow::BuildStatusStrip() {
  auto* frame2 = Place(new QFrame(client_), "Frame2", 30, 2940 + kPreviewGrowth, 6570, 375);
  frame2->setFrameStyle(QFrame::Box | QFrame::Sunken);
  struct Panel {
    const char* name;
    int left;
    int width;
  };
  static constexpr std::array<Panel, 5> kPanels{{{"TxtStatus(0)", 90, 1635},
                                                 {"TxtStatus(1)", 1755, 975},
                                                 {"TxtStatus(2)", 2760, 1320},
                                                 {"TxtStatus(3)", 4110, 1140},
                                                 {"TxtStatus(4)", 5280, 1185}}};
  for (std::size_t i = 0; i < kPanels.size(); ++i) {
    QtLabel* panel =
        Place(new QtLabel(frame2), kPanels[i].name, kPanels[i].left, 15, kPanels[i].width, 285);
    panel->setAutoFillBackground(true);
    Paint(*panel, QPalette::Window, kPanelColour);
    panel->setIndent(3);
    TxtStatus_[i] = panel;
  }
}

void MainWindow::BuildMenus() {
  // The designed tree: an item with items under it is a menu.
  std::map<std::string_view, QAction*> actions;
  std::map<std::string_view, QMenu*> menus;
  auto has_items = [](std::string_view name) {
    return std::any_of(kMainMenus.begin(), kMainMenus.end(),
                       [name](const MenuDesign& item) { return item.parent == name; });
  };
  for (const MenuDesign& item : kMainMenus) {
    const QString caption = DisplayText(item.caption);
    QMenu* parent = item.parent.empty() ? nullptr : menus.at(item.parent);
    if (item.caption == "-") {
      if (parent != nullptr) parent->addSeparator();
      continue;
    }
    QAction* action = nullptr;
    if (has_items(item.name)) {
      QMenu* menu = parent != nullptr ? parent->addMenu(caption) : menuBar()->addMenu(caption);
      menus[item.name] = menu;
      action = menu->menuAction();
    } else {
      action = parent != nullptr ? parent->addAction(caption) : menuBar()->addAction(caption);
    }
    action->setObjectName(
        QString::fromLatin1(item.name.data(), static_cast<qsizetype>(item.name.size())));
    action->setData(std::max(item.help_topic, 0));
    actions[item.name] = action;
  }
  mnuCopy_ = actions.at("mnuCopy");
  mnuExit_ = actions.at("mnuExit");
  mnuBcode_ = actions.at("mnuBcode");
  mnuHelp_ = actions.at("mnuHelp");
  mnuAbout_ = actions.at("mnuAbout");
  mnuHrc_ = Preference(actions.at("mnuHrc"));
  mnuLoc_ = Preference(actions.at("mnuLoc"));
  mnuDispChksum_ = Preference(actions.at("mnuDispChksum"));
  mnuFormat_ = std::make_unique<QtMenuItem>(*actions.at("mnuFormat"));
  mnuTimg_ = Preference(actions.at("mnuTimg"));
  mnuBmp_ = Preference(actions.at("mnuBmp"));
  mnuMeta_ = Preference(actions.at("mnuMeta"));
  mnuHkey_ = std::make_unique<QtMenuItem>(*actions.at("mnuHkey"));
  mnuHotKey_[0] = Preference(actions.at("mnuHotKey(0)"));
  mnuHotKey_[1] = Preference(actions.at("mnuHotKey(1)"));
  mnuHotKey_[2] = Preference(actions.at("mnuHotKey(2)"));
}

QMenuBar& MainWindow::Menus() { return *menuBar(); }

QList<QMenu*> MainWindow::AllMenus() const { return menuBar()->findChildren<QMenu*>(); }

frmLintokControls MainWindow::Controls() {
  return frmLintokControls{
      *this,
      *BcText_,
      *cmboExData_,
      *Label1_,
      *Label2_,
      *Label3_,
      *Picture1_,
      *RichBar_,
      {TxtStatus_[0], TxtStatus_[1], TxtStatus_[2], TxtStatus_[3], TxtStatus_[4]},
      *mnuHrc_,
      *mnuLoc_,
      *mnuDispChksum_,
      *mnuFormat_,
      *mnuTimg_,
      *mnuBmp_,
      *mnuMeta_,
      *mnuHkey_,
      {mnuHotKey_[0].get(), mnuHotKey_[1].get(), mnuHotKey_[2].get()}};
}

frmBarcodeMenus MainWindow::DialogMenus() { return frmBarcodeMenus{*mnuMeta_, *mnuHrc_, *mnuLoc_}; }

void MainWindow::Connect(frmLintok& form) {
  form_ = &form;
  client_->on_enter = [this, &form](const QWidget* control) {
    const auto panel = std::find(TxtStatus_.begin(), TxtStatus_.end(), control);
    form.SbcEasy1_Enter(panel != TxtStatus_.end() ? static_cast<int>(panel - TxtStatus_.begin())
                                                  : -1);
  };
  client_->on_click = [&form] { form.Form_Click(); };
  Image1_->on_click = [&form] { form.Image1_Click(); };
  connect(mnuCopy_, &QAction::triggered, this, [&form] { form.mnuCopy_Click(); });
  connect(mnuExit_, &QAction::triggered, this, [&form] { form.mnuExit_Click(); });
  // The commands on the menu bar itself open windows: queued, so that the
  // menu bar has let go of the command before the window's own loop runs.
  connect(
      mnuBcode_, &QAction::triggered, this, [&form] { form.mnuBcode_Click(); },
      Qt::QueuedConnection);
  connect(
      mnuHelp_, &QAction::triggered, this, [&form] { form.mnuHelp_Click(); }, Qt::QueuedConnection);
  connect(
      mnuAbout_, &QAction::triggered, this, [&form] { form.mnuAbout_Click(); },
      Qt::QueuedConnection);
  mnuHrc_->OnClick([&form] { form.mnuHrc_Click(); });
  mnuLoc_->OnClick([&form] { form.mnuLoc_Click(); });
  mnuDispChksum_->OnClick([&form] { form.mnuDispChksum_Click(); });
  mnuTimg_->OnClick([&form] { form.mnuTimg_Click(); });
  mnuBmp_->OnClick([&form] { form.mnuBmp_Click(); });
  mnuMeta_->OnClick([&form] { form.mnuMeta_Click(); });
  for (int i = 0; i < 3; ++i)
    mnuHotKey_[static_cast<std::size_t>(i)]->OnClick([&form, i] { form.mnuHotKey_Click(i); });
}

void MainWindow::SetCaption(std::string_view caption) { setWindowTitle(DisplayText(caption)); }

void MainWindow::Show() {
  show();
  raise();
  activateWindow();
  BcText_->setFocus(Qt::ActiveWindowFocusReason);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (form_ != nullptr) form_->Form_Unload();
}

}  // namespace lintok
