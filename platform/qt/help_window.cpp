// SPDX-License-Identifier: Apache-2.0
#include "qt/help_window.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>

namespace lintok {
namespace {

const QString kWindowTitle = QStringLiteral("LINTOK Help");

}  // namespace

QString HelpTopicTitle(const QString& html, const QString& anchor) {
  const QRegularExpression anchor_tag(
      QStringLiteral("<a\\s+name=\"%1\"\\s*>").arg(QRegularExpression::escape(anchor)),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch at = anchor_tag.match(html);
  if (!at.hasMatch()) return {};
  static const QRegularExpression heading(
      QStringLiteral("<h[1-3][^>]*>(.*?)</h[1-3]>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch title = heading.match(html, at.capturedEnd());
  if (!title.hasMatch()) return {};
  QTextDocument text;
  text.setHtml(title.captured(1));
  return text.toPlainText().simplified();
}

HelpWindow::HelpWindow(QString folder) : folder_(std::move(folder)) {}

HelpWindow::~HelpWindow() = default;

QWidget* HelpWindow::Window() const { return window_.get(); }

void HelpWindow::SetHelpFile(std::string_view file) {
  file_ = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

void HelpWindow::Create() {
  window_ = std::make_unique<QWidget>(nullptr, Qt::Window);
  window_->setObjectName(QStringLiteral("HelpWindow"));
  window_->setWindowTitle(kWindowTitle);
  auto* layout = new QVBoxLayout(window_.get());
  layout->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(window_.get());
  browser_->setOpenExternalLinks(true);
  // Reading size, larger than the dialogs' small captions.
  QFont font = browser_->font();
  font.setPointSizeF(10);
  browser_->setFont(font);
  layout->addWidget(browser_);
  QObject::connect(browser_, &QTextBrowser::sourceChanged, window_.get(),
                   [this](const QUrl& url) { ShowTitle(url.fragment()); });
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), window_.get());
  QObject::connect(close, &QShortcut::activated, window_.get(), &QWidget::close);
  const QSize size(window_->logicalDpiX() * 6, window_->logicalDpiY() * 5);
  window_->resize(size);
}

void HelpWindow::ShowTitle(const QString& anchor) {
  // The contents go by the help's own name; a topic adds its heading.
  const bool contents = anchor.isEmpty() || anchor == QLatin1String("0");
  const QString title = contents ? QString() : HelpTopicTitle(html_, anchor);
  window_->setWindowTitle(title.isEmpty() ? kWindowTitle : kWindowTitle + " - " + title);
}

void HelpWindow::ShowTopic(int topic) {
  if (!window_) Create();
  const QString path = QDir(folder_).filePath(file_);
  if (path != loaded_) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
      html_ = QString::fromUtf8(file.readAll());
      loaded_ = path;
    } else {
      html_.clear();
      loaded_.clear();
      browser_->setPlainText(QStringLiteral("The help file %1 could not be opened.").arg(path));
    }
  }
  QString anchor = QString::number(topic);
  if (topic == 0 || HelpTopicTitle(html_, anchor).isEmpty()) anchor = QStringLiteral("0");
  shown_topic_ = anchor.toInt();
  if (!loaded_.isEmpty()) {
    QUrl url = QUrl::fromLocalFile(path);
    url.setFragment(anchor);
    browser_->setSource(url, QTextDocument::HtmlResource);
    if (anchor == QLatin1String("0")) browser_->verticalScrollBar()->setValue(0);
    browser_->scrollToAnchor(anchor);
  }
  ShowTitle(anchor);
  window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace lintok
