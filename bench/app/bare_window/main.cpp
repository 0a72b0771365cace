// SPDX-License-Identifier: Apache-2.0
// A minimal Qt 6 Widgets window: a line edit and a label that shows its text.
// With LINTOK_TRACE naming a file it writes the same trace as lintok: "key"
// when a key reaches the line edit, "paint" when the label has repainted.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class Trace final : public QObject {
 public:
  Trace(std::FILE* file, QObject* label) : file_(file), label_(label) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && event->type() == QEvent::Paint) {
      watched->event(event);
      Write("paint");
      return true;
    }
    if (watched != label_ && event->type() == QEvent::KeyPress) Write("key");
    return false;
  }

 private:
  void Write(const char* what) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(file_, "%s %lld\n", what,
                 static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    std::fflush(file_);
  }
  std::FILE* file_;
  QObject* label_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare window"));
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QLabel(QStringLiteral("text"), &window);
  auto* edit = new QLineEdit(&window);
  layout->addWidget(label);
  layout->addWidget(edit);
  QObject::connect(edit, &QLineEdit::textChanged, label, &QLabel::setText);
  if (const char* path = std::getenv("LINTOK_TRACE"); path != nullptr && *path != '\0') {
    if (std::FILE* file = std::fopen(path, "a"); file != nullptr) {
      auto* trace = new Trace(file, label);
      trace->setParent(&window);
      label->installEventFilter(trace);
      edit->installEventFilter(trace);
    }
  }
  window.resize(441, 240);
  window.show();
  edit->setFocus();
  return QApplication::exec();
}
