// SPDX-License-Identifier: Apache-2.0
// The program's files found from the folder of its executable, in the
// layouts it is installed in: a system's (library folder lib/<multiarch>), a
// prefix of one's own or the build tree (lib).
#include "program_paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const char* const kLibraries[] = {"liblintok_autostring.so.1", "libQXBCA_32.so.1",
                                  "libQXBCB_32.so.1"};
const QString kMultiarch = QStringLiteral("lib/" LINTOK_TEST_LIBRARY_ARCHITECTURE);
const QString kConfigured = QStringLiteral(LINTOK_TEST_LIB_DIR);

class ProgramPathsTest : public testing::Test {
 protected:
  void Put(const QString& folder, int libraries = 3) {
    ASSERT_TRUE(QDir(prefix_.path()).mkpath(folder));
    for (int i = 0; i < libraries; ++i) {
      QFile file(prefix_.filePath(folder + QLatin1Char('/') + QLatin1String(kLibraries[i])));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }
  lintok::ProgramPaths Paths() {
    return lintok::PathsBeside(prefix_.filePath(QStringLiteral("bin")));
  }
  QString At(const QString& folder) { return QDir::cleanPath(prefix_.filePath(folder)); }

  QTemporaryDir prefix_;
};

TEST_F(ProgramPathsTest, LibrariesInTheSystemsMultiarchFolder) {
  Put(kMultiarch);
  EXPECT_EQ(Paths().libraries, At(kMultiarch));
  EXPECT_EQ(Paths().data, At(QStringLiteral("share/lintok")));
  EXPECT_EQ(Paths().fonts.front(), At(QStringLiteral("share/fonts/truetype/lintok")));
}

TEST_F(ProgramPathsTest, LibrariesInLibOfAPrefixOrTheBuildTree) {
  Put(QStringLiteral("lib"));
  EXPECT_EQ(Paths().libraries, At(QStringLiteral("lib")));
}

TEST_F(ProgramPathsTest, AFolderWithoutEveryLibraryIsPassedOver) {
  Put(kMultiarch, 2);
  Put(QStringLiteral("lib"));
  EXPECT_EQ(Paths().libraries, At(QStringLiteral("lib")));
}

TEST_F(ProgramPathsTest, WithNoLibrariesTheConfiguredFolderIsNamed) {
  Put(QStringLiteral("lib"), 1);
  EXPECT_EQ(Paths().libraries, At(kConfigured));
}

}  // namespace
