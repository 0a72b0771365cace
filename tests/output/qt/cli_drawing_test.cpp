// lintok-encode drawing files: the same copies, read back as barcodes, and
// its refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "barcode_image.h"

namespace lintok {
namespace {

struct Outcome {
  int exit_code = -1;
  QByteArray error;
};

Outcome Encode(const QStringList& arguments, const QString& folder, const QByteArray& input = {}) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.start(QStringLiteral(LINTOK_ENCODE), arguments);
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(60000)) process.kill();
  return {process.exitCode(), process.readAllStandardError()};
}

TEST(LintokEncode, DrawsTheCopiesThatReadAsTheData) {
  const QString rsvg = testing::Find("rsvg-convert");
  struct Case {
    QStringList arguments;
    std::string reads;
  };
  for (const Case& c : {
           Case{{"--hrc", "below", "code39", "CODE 39"}, "CODE 39"},
           Case{{"--hrc", "above", "--check", "A:2", "LINTOK"}, "LINTOK6"},
           Case{{"--font", "QX128L36", "--size", "48", "B:7", "Hello 128"}, "Hello 128"},
           Case{{"--size", "200", "B:1", "590123412345"}, "5901234123457"},
       }) {
    QTemporaryDir dir;
    const Outcome outcome =
        Encode(QStringList{"--png", "c.png", "--svg", "c.svg", "--wmf", "c.wmf", "--emf", "c.emf"} +
                   c.arguments,
               dir.path());
    ASSERT_EQ(outcome.exit_code, 0) << outcome.error.toStdString();
    EXPECT_EQ(testing::ReadBarcode(QImage(dir.filePath("c.png"))), c.reads);
    QFile wmf(dir.filePath("c.wmf"));
    ASSERT_TRUE(wmf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(wmf.readAll().startsWith("\xd7\xcd\xc6\x9a"));
    EXPECT_TRUE(QFile::exists(dir.filePath("c.emf")));
    if (rsvg.isEmpty()) continue;
    ASSERT_TRUE(testing::Run(rsvg,
                             {"-d", "300", "-p", "300", "-b", "white", "-o", dir.filePath("s.png"),
                              dir.filePath("c.svg")},
                             60));
    EXPECT_EQ(testing::ReadBarcode(QImage(dir.filePath("s.png"))), c.reads);
  }
}

TEST(LintokEncode, NumbersTheFilesOfEachInputLine) {
  QTemporaryDir dir;
  const Outcome outcome =
      Encode({"--png", "label-%04d.png", "--svg", "label%d.svg", "code128", "-"}, dir.path(),
             "first\r\n\nthird\n");
  EXPECT_EQ(outcome.exit_code, 1);  // the empty line gives no barcode
  QStringList files = QDir(dir.path()).entryList(QDir::Files);
  files.sort();
  EXPECT_EQ(files, (QStringList{"label-0001.png", "label-0003.png", "label1.svg", "label3.svg"}));
  EXPECT_EQ(testing::ReadBarcode(QImage(dir.filePath("label-0001.png"))), "first");
  EXPECT_EQ(testing::ReadBarcode(QImage(dir.filePath("label-0003.png"))), "third");
}

TEST(LintokEncode, RefusesWhatItCannotDo) {
  struct Case {
    QStringList arguments;
    int exit_code;
  };
  for (const Case& c : {
           Case{{"--png", "x%d.png", "code39", "X"}, 2},    // numbered, but one barcode
           Case{{"--png", "x%s.png", "code39", "-"}, 2},    // not a number field
           Case{{"--png", "x%d%d.png", "code39", "-"}, 2},  // two of them
           Case{{"--hrc", "left", "--png", "x.png", "code39", "X"}, 2},
           Case{{"--size", "0", "--png", "x.png", "code39", "X"}, 2},
           Case{{"--size", "12pt", "--png", "x.png", "code39", "X"}, 2},
           Case{{"--check", "code39", "X"}, 2},  // drawing options without a file
           Case{{"--png"}, 2},
           Case{{"--text", "--png", "x.png", "code39", "X"}, 2},
           Case{{"--png", "no/such/folder/x.png", "code39", "X"}, 1},
       }) {
    QTemporaryDir dir;
    EXPECT_EQ(Encode(c.arguments, dir.path()).exit_code, c.exit_code)
        << c.arguments.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace lintok
