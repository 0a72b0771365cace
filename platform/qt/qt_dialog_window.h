// SPDX-License-Identifier: Apache-2.0
// A window of the workbench other than the main one, over a QDialog: shown
// modal, it runs to completion inside ShowModal and returns once hidden.
#pragma once

#include <QDialog>
#include <functional>

#include "core/controls/window.h"

namespace lintok {

class QtDialogWindow : public QDialog, public Window {
 public:
  explicit QtDialogWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

  void SetCaption(std::string_view caption) override;
  void Show() override { show(); }
  void ShowModal() override;
  void Hide() override { hide(); }

  // Run each time the window is shown, before it is painted.
  std::function<void()> on_activate;
  // Run when the user closes the window by its frame or with Escape; without
  // it the window only hides.
  std::function<void()> on_close;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
};

}  // namespace lintok
