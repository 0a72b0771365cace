// SPDX-License-Identifier: Apache-2.0
// The program's help: an HTML file with one anchor per topic number
// (<a name="125">), shown in a help window of the program at a topic.
#pragma once

#include <QString>
#include <memory>

#include "core/services/help_system.h"

class QTextBrowser;
class QWidget;

namespace lintok {

class HelpWindow final : public HelpSystem {
 public:
  // Help files are looked for in `folder`.
  explicit HelpWindow(QString folder);
  ~HelpWindow() override;
  HelpWindow(const HelpWindow&) = delete;
  HelpWindow& operator=(const HelpWindow&) = delete;

  void SetHelpFile(std::string_view file) override;
  // Shows the window at `topic`'s anchor; 0, and a topic the file does not
  // have, show the contents at its top.
  void ShowTopic(int topic) override;

  QWidget* Window() const;
  // The topic shown last; -1 before any.
  int ShownTopic() const { return shown_topic_; }

 private:
  void Create();
  void ShowTitle(const QString& anchor);

  QString folder_;
  QString file_;
  QString loaded_;
  QString html_;
  std::unique_ptr<QWidget> window_;
  QTextBrowser* browser_ = nullptr;
  int shown_topic_ = -1;
};

// The heading that follows the anchor `anchor` in help file text; empty when
// the anchor is missing.
QString HelpTopicTitle(const QString& html, const QString& anchor);

}  // namespace lintok
