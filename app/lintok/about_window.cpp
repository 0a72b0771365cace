// SPDX-License-Identifier: Apache-2.0
#include "about_window.h"

#include <QLabel>

#include "program_icon.h"
#include "qt/twips.h"

namespace lintok {

AboutWindow::AboutWindow(QWidget* owner, const char* name)
    : QtDialogWindow(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromLatin1(name));
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(TwipsRect(*this, 0, 0, 5535, 2835).size());

  auto* icon = new QLabel(this);
  PlaceInTwips(*icon, 240, 240, 480, 480);
  icon->setPixmap(ProgramIconPixmap(icon->width()));

  txtAbout1_ = new QtLabel(this);
  txtAbout1_->setObjectName(QStringLiteral("txtAbout1"));
  QFont bold = txtAbout1_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.25);
  txtAbout1_->setFont(bold);
  PlaceInTwips(*txtAbout1_, 960, 300, 4335, 360);

  Text1_ = new QtReadOnlyTextBox(this);
  Text1_->setObjectName(QStringLiteral("Text1"));
  PlaceInTwips(*Text1_, 240, 900, 5055, 1335);

  cmdAboutOk_ = new QtButton(QStringLiteral("OK"), this);
  cmdAboutOk_->setObjectName(QStringLiteral("cmdAboutOk"));
  cmdAboutOk_->setDefault(true);
  PlaceInTwips(*cmdAboutOk_, 4215, 2340, 1080, 375);
}

void AboutWindow::Connect(frmAbout& form) {
  on_activate = [this] { cmdAboutOk_->setFocus(Qt::ActiveWindowFocusReason); };
  on_close = [&form] { form.cmdAboutOk_Click(); };
  connect(cmdAboutOk_, &QPushButton::clicked, this, [&form] { form.cmdAboutOk_Click(); });
}

}  // namespace lintok
