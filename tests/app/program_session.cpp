// SPDX-License-Identifier: Apache-2.0
#include "program_session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace lintok::testing {

ProgramSession::ProgramSession() {
  ProgramPaths paths;
  paths.data = QStringLiteral(LINTOK_DATA_FOLDER);
  paths.libraries = QStringLiteral(LINTOK_LIBRARY_FOLDER);
  paths.fonts = {QStringLiteral(LINTOK_FONT_FOLDER)};
  program_ = std::make_unique<WorkbenchProgram>(settings_, paths);
  program_->LoadMainWindow();
  program_->LoadSelectionDialog();
  program_->ShowMainWindow();
  QApplication::processEvents();
}

ProgramSession::~ProgramSession() = default;

QAction& ProgramSession::Command(const char* name) {
  auto* action = Main().findChild<QAction*>(QString::fromLatin1(name));
  if (action == nullptr) throw std::runtime_error(std::string("no command ") + name);
  return *action;
}

void ProgramSession::Choose(int position) {
  // Answered from the event loop the dialog runs, once it is up.
  bool answered = false;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (answered || QApplication::activeModalWidget() != program_->Dialog()) return;
    answered = true;
    QTimer::singleShot(0, [this, position] {
      BarcodeDialog& dialog = *program_->Dialog();
      dialog.cmboBarcode().SetListIndex(position);
      dialog.cmdExit().click();
    });
  });
  answer.start(10);
  Command("mnuBcode").trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return answered && program_->Dialog()->isHidden(); }, 10000))
      << "the dialog did not close";
  answer.stop();
}

void ProgramSession::Type(const std::string& text) {
  QtTextBox& box = Main().BcText();
  for (char c : text) {
    const QString typed(QLatin1Char{c});
    const int key =
        c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a') : QChar(QLatin1Char{c}).toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
    QApplication::sendEvent(&box, &release);
  }
  QApplication::processEvents();
}

}  // namespace lintok::testing
