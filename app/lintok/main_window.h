// SPDX-License-Identifier: Apache-2.0
// The widgets of the main window frmLintok: its controls laid out in twips,
// its menus and its status strip. What they do is frmLintok's: this window
// hands it the controls and forwards their events to its handlers.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "clickable_image.h"
#include "client_area.h"
#include "core/frm_lintok.h"
#include "qt/qt_combo_box.h"
#include "qt/qt_label.h"
#include "qt/qt_menu_item.h"
#include "qt/qt_picture_box.h"
#include "qt/qt_rich_text_box.h"
#include "qt/qt_text_box.h"

class QMenu;
class QMenuBar;
class QPushButton;

namespace lintok {

class MainWindow final : public QMainWindow, public Window {
 public:
  MainWindow();
  ~MainWindow() override;

  frmLintokControls Controls();
  // The menu items that the selection dialog adjusts.
  frmBarcodeMenus DialogMenus();
  // Forwards the controls' events to `form`'s handlers.
  void Connect(frmLintok& form);

  void SetCaption(std::string_view caption) override;
  void Show() override;
  void ShowModal() override { Show(); }
  void Hide() override { hide(); }

  QtTextBox& BcText() { return *BcText_; }
  QtComboBox& cmboExData() { return *cmboExData_; }
  QtPictureBox& Picture1() { return *Picture1_; }
  QtRichTextBox& RichBar() { return *RichBar_; }
  // The hidden work surface of the copy commands.
  QtPictureBox& PicCopy() { return *PicCopy_; }
  MenuItem& mnuTimg() { return *mnuTimg_; }
  MenuItem& mnuBmp() { return *mnuBmp_; }
  MenuItem& mnuMeta() { return *mnuMeta_; }
  MenuItem& mnuHrc() { return *mnuHrc_; }
  MenuItem& mnuLoc() { return *mnuLoc_; }
  MenuItem& mnuDispChksum() { return *mnuDispChksum_; }
  MenuItem& mnuHotKey(int index) { return *mnuHotKey_[static_cast<std::size_t>(index)]; }
  QMenuBar& Menus();
  // Every menu of the menu bar, submenus included.
  QList<QMenu*> AllMenus() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void BuildStatusStrip();

  frmLintok* form_ = nullptr;
  ClientArea* client_ = nullptr;
  QtPictureBox* Picture1_ = nullptr;
  QtRichTextBox* RichBar_ = nullptr;
  QtPictureBox* PicCopy_ = nullptr;
  QtLabel* Label1_ = nullptr;
  QtLabel* Label2_ = nullptr;
  QtLabel* Label3_ = nullptr;
  QtTextBox* BcText_ = nullptr;
  QtComboBox* cmboExData_ = nullptr;
  QPushButton* AppIdButton_ = nullptr;
  ClickableImage* Image1_ = nullptr;
  std::array<QtLabel*, 5> TxtStatus_{};

  QAction* mnuCopy_ = nullptr;
  QAction* mnuExit_ = nullptr;
  QAction* mnuBcode_ = nullptr;
  QAction* mnuHelp_ = nullptr;
  QAction* mnuAbout_ = nullptr;
  std::unique_ptr<QtMenuItem> mnuHrc_;
  std::unique_ptr<QtMenuItem> mnuLoc_;
  std::unique_ptr<QtMenuItem> mnuDispChksum_;
  std::unique_ptr<QtMenuItem> mnuFormat_;
  std::unique_ptr<QtMenuItem> mnuTimg_;
  std::unique_ptr<QtMenuItem> mnuBmp_;
  std::unique_ptr<QtMenuItem> mnuMeta_;
  std::unique_ptr<QtMenuItem> mnuHkey_;
  std::array<std::unique_ptr<QtMenuItem>, 3> mnuHotKey_;
};

}  // namespace lintok
