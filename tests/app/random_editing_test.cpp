// SPDX-License-Identifier: Apache-2.0
// The whole program off screen, under random keys, clicks, pastes, list
// choices and symbology changes: the data box, its display and the barcode
// box must stay consistent, and no message or dialog may hang the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <random>

#include "qt/byte_text.h"
#include "workbench_program.h"

namespace lintok {
namespace {

// Before the application starts: fontconfig reads its configuration once.
const bool kFontsOfTheBuild = [] {
  return setenv("FONTCONFIG_FILE", LINTOK_FONTCONFIG_FILE, 0) == 0;
}();

ProgramPaths BuildTreePaths() {
  ProgramPaths paths;
  paths.data = QStringLiteral(LINTOK_DATA_FOLDER);
  paths.libraries = QStringLiteral(LINTOK_LIBRARY_FOLDER);
  paths.fonts = {QStringLiteral(LINTOK_FONT_FOLDER)};
  return paths;
}

void SendKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(&widget, &release);
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

TEST(RandomEditing, EveryIndexStaysInsideTheData) {
  Settings settings;
  WorkbenchProgram program(settings, BuildTreePaths());
  program.LoadMainWindow();
  program.LoadSelectionDialog();
  program.ShowMainWindow();
  MainWindow& main = *program.Main();
  QtTextBox& box = main.BcText();
  std::mt19937 random(20241216);
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

  // Whatever opens modal is answered: a choice and Select in the dialog
  // (Cancel when it refuses), Ok in the message window, OK in About. Each
  // answer runs from the event loop, not from the timer: an answer that opens
  // another modal window (Select refused with a message) waits in that
  // window's loop, where the timer must fire again to answer it.
  int dialog_tries = 0;
  bool answering = false;
  auto later = [&answering](std::function<void()> action) {
    answering = true;
    QTimer::singleShot(0, [&answering, action = std::move(action)] {
      answering = false;
      action();
    });
  };
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) dialog_tries = 0;  // the dialog, if it was open, has closed
    if (modal == nullptr || answering) return;
    if (modal == program.Dialog()) {
      BarcodeDialog& dialog = *program.Dialog();
      if (++dialog_tries > 2) {
        dialog_tries = 0;
        later([modal] { modal->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); });
        return;
      }
      dialog.cmboBarcode().SetListIndex(pick(dialog.cmboBarcode().ListCount()));
      if (dialog.cmboOptions().ListCount() > 0)
        dialog.cmboOptions().SetListIndex(pick(dialog.cmboOptions().ListCount()));
      later([&dialog] { dialog.cmdExit().click(); });
      return;
    }
    for (QPushButton* button : modal->findChildren<QPushButton*>()) {
      if (button->isEnabled()) {
        later([button] { button->click(); });
        return;
      }
    }
    later([modal] { modal->hide(); });
  });
  answer.start(0);

  static constexpr int kMoves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,   Qt::Key_End,
                                   Qt::Key_Up,   Qt::Key_Down,  Qt::Key_Delete, Qt::Key_Insert};
  static const QString kTyped = QStringLiteral("aZ09 -.$/+%:*#&~{|}");
  for (int step = 0; step < 20000; ++step) {
    const int what = pick(100);
    if (what < 40) {
      const QChar c = kTyped[pick(static_cast<int>(kTyped.size()))];
      SendKey(box, c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode(),
              c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    } else if (what < 55) {
      SendKey(box, Qt::Key_Backspace, {}, QStringLiteral("\b"));
    } else if (what < 75) {
      const Qt::KeyboardModifiers modifiers =
          pick(3) == 0 ? Qt::ShiftModifier : (pick(4) == 0 ? Qt::ControlModifier : Qt::NoModifier);
      SendKey(box, kMoves[pick(std::size(kMoves))], modifiers, {});
    } else if (what < 85) {
      QtComboBox& list = main.cmboExData();
      if (list.isEnabled() && list.count() > 0) emit list.activated(pick(list.count()));
    } else if (what < 93) {
      const QPoint from(pick(box.width()), box.height() / 2);
      const QPoint to(pick(box.width()), box.height() / 2);
      SendMouse(box, QEvent::MouseButtonPress, from, Qt::LeftButton);
      if (pick(2) == 0) SendMouse(box, QEvent::MouseMove, to, Qt::LeftButton);
      SendMouse(box, QEvent::MouseButtonRelease, pick(2) == 0 ? from : to, Qt::NoButton);
    } else if (what < 96) {
      std::string bytes;
      for (int n = pick(6); n > 0; --n) bytes += static_cast<char>(1 + pick(255));
      box.Paste(DisplayText(bytes));
    } else {
      main.Menus().actions()[1]->trigger();  // Barcode
      QApplication::processEvents();
    }
    const std::string text = box.Text();
    const int length = static_cast<int>(text.size());
    ASSERT_GE(box.SelStart(), 0) << "step " << step;
    ASSERT_LE(box.SelStart() + box.SelLength(), length) << "step " << step;
    ASSERT_EQ(box.text(), DisplayText(text)) << "one shown character per byte, step " << step;
  }
  answer.stop();
}

}  // namespace
}  // namespace lintok
