// SPDX-License-Identifier: Apache-2.0
// The clipboard as other X clients see it: the targets each copy format
// offers, read with xclip, and the bytes behind them. Runs where the
// program draws on an X server (QT_QPA_PLATFORM=xcb).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QSet>
#include <memory>

#include "barcode_image.h"
#include "copy/clipboard_output.h"
#include "core/encoder_loader.h"
#include "core/memory/memory_menu_item.h"
#include "core/memory/memory_rich_text_box.h"

namespace lintok {
namespace {

// xclip's output, the program answering the X server while it waits.
QByteArray Xclip(const QStringList& arguments) {
  QProcess xclip;
  xclip.start(testing::Find("xclip"), arguments);
  for (int waited = 0; waited < 10000 && !xclip.waitForFinished(10); waited += 10)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  if (xclip.state() != QProcess::NotRunning) {
    xclip.kill();
    xclip.waitForFinished();
  }
  return xclip.readAllStandardOutput();
}

QSet<QString> Targets() {
  QSet<QString> targets;
  for (const QByteArray& line :
       Xclip({"-selection", "clipboard", "-t", "TARGETS", "-o"}).split('\n'))
    if (!line.trimmed().isEmpty()) targets.insert(QString::fromLatin1(line.trimmed()));
  return targets;
}

class X11Clipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      GTEST_SKIP() << "not on an X server";
    if (testing::Find("xclip").isEmpty()) GTEST_SKIP() << "xclip is not installed";
    ASSERT_TRUE(encoders_.Loaded()) << encoders_.Error();
    output_ = MakeClipboardOutput({settings_,
                                   {timg_, bmp_, meta_, hrc_, loc_, chk_, {&a_, &b_, &c_}},
                                   rich_bar_,
                                   encoders_,
                                   nullptr});
  }
  void Format(MemoryMenuItem& format) {
    for (MemoryMenuItem* item : {&timg_, &bmp_, &meta_}) item->SetChecked(item == &format);
  }

  static inline LoadedEncoders encoders_{LINTOK_LIBRARY_DIR};
  Settings settings_;
  MemoryMenuItem timg_, bmp_, meta_, hrc_, loc_, chk_, a_, b_, c_;
  MemoryRichTextBox rich_bar_;
  std::unique_ptr<ClipboardOutput> output_;
};

// Targets the X clipboard always offers beside the data.
QSet<QString> DataTargets(QSet<QString> targets) {
  for (const char* meta : {"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS"})
    targets.remove(QString::fromLatin1(meta));
  return targets;
}

TEST_F(X11Clipboard, FontImageOffersRichTextOnly) {
  Format(timg_);
  rich_bar_.SetText("*CODE 39*");
  output_->ClipCopy("CODE 39");
  EXPECT_EQ(DataTargets(Targets()),
            (QSet<QString>{"text/rtf", "application/rtf", "text/richtext"}));
  EXPECT_EQ(Xclip({"-selection", "clipboard", "-t", "text/rtf", "-o"}).toStdString(),
            rich_bar_.TextRTF());
}

TEST_F(X11Clipboard, BitMapOffersImagesOnlyAndThePngReads) {
  Format(bmp_);
  output_->ClipCopy("CODE 39");
  const QSet<QString> targets = DataTargets(Targets());
  EXPECT_TRUE(targets.contains("image/png"));
  for (const QString& target : targets)
    EXPECT_TRUE(target.startsWith("image/") || target == "application/x-qt-image" ||
                target == "PIXMAP" || target == "BITMAP")
        << target.toStdString();
  QImage png;
  ASSERT_TRUE(png.loadFromData(Xclip({"-selection", "clipboard", "-t", "image/png", "-o"}), "PNG"));
  EXPECT_EQ(testing::ReadBarcode(png), "CODE 39");
}

TEST_F(X11Clipboard, MetafileOffersItsThreeForms) {
  Format(meta_);
  hrc_.SetChecked(true);
  loc_.SetChecked(true);
  output_->ClipCopy("CODE 39");
  EXPECT_EQ(DataTargets(Targets()), (QSet<QString>{"image/x-wmf", "image/x-emf", "image/svg+xml"}));
  const QByteArray wmf = Xclip({"-selection", "clipboard", "-t", "image/x-wmf", "-o"});
  EXPECT_TRUE(wmf.startsWith("\xd7\xcd\xc6\x9a"));
  EXPECT_GT(wmf.size(), 100);
}

}  // namespace
}  // namespace lintok
