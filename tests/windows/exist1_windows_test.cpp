// SPDX-License-Identifier: Apache-2.0
// Exist1 of both DLLs on Windows paths: '\' and '/', drive letters, a drive
// that does not exist, letters in either case (beyond ASCII too).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "dll_entry_points.h"

namespace {

using lintok::testing::Exist1Entry;
using lintok::testing::Exist1Of;

class Exist1OnWindows : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    char temp[MAX_PATH];
    ASSERT_GT(::GetTempPathA(MAX_PATH, temp), 0u);
    root_ = std::string(temp) + "lintok-exist1-" + std::to_string(::GetCurrentProcessId()) + "\\";
    for (const char* folder :
         {"", "files", "files\\sub.txt", "empty", "onlydirs", "onlydirs\\inner"})
      ::CreateDirectoryA((root_ + folder).c_str(), nullptr);
    for (const char* file : {"files\\LINTOK.HLP", "files\\a1.txt", "files\\notes.md"}) {
      const HANDLE h = ::CreateFileA((root_ + file).c_str(), GENERIC_WRITE, 0, nullptr,
                                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
      ASSERT_NE(h, INVALID_HANDLE_VALUE) << file;
      ::CloseHandle(h);
    }
  }
  static void TearDownTestSuite() {
    for (const char* file : {"files\\LINTOK.HLP", "files\\a1.txt", "files\\notes.md"})
      ::DeleteFileA((root_ + file).c_str());
    for (const char* folder :
         {"files\\sub.txt", "files", "empty", "onlydirs\\inner", "onlydirs", ""})
      ::RemoveDirectoryA((root_ + folder).c_str());
  }

  Exist1Entry exist1_ = Exist1Of(GetParam());
  static std::string root_;
};
std::string Exist1OnWindows::root_;

struct Case {
  std::string path;
  int expected;
};

TEST_P(Exist1OnWindows, FilesFoldersAndWildcards) {
  ASSERT_EQ(root_.substr(1, 2), ":\\");  // the temporary folder has a drive
  std::string slashed = root_;
  for (char& c : slashed)
    if (c == '\\') c = '/';
  const Case cases[] = {
      {root_ + "files\\LINTOK.HLP", -1},
      {root_ + "files\\lintok.hlp", -1},
      {slashed + "files/LINTOK.HLP", -1},
      {root_ + "files/notes.md", -1},
      {root_ + "empty\\..\\files\\a1.txt", -1},
      {root_ + "files\\missing", 0},
      {root_ + "files", 0},
      {root_ + "files\\sub.txt", 0},
      {root_ + "files\\*.HLP", -1},
      {root_ + "files\\*.hlp", -1},
      {slashed + "files/*.md", -1},
      {root_ + "files\\?1.txt", -1},
      {root_ + "files\\??1.txt", 0},
      {root_ + "files\\*", -1},
      {root_ + "files\\*.*", -1},
      {root_ + "files\\sub.*", 0},
      {root_ + "files\\a*t", -1},
      {root_ + "files\\*x*y*z", 0},
      {root_ + "nowhere\\*", 0},
      {root_ + "f*\\*.md", 0},  // wildcards only in the last component
      {root_ + "files\\", -1},
      {slashed + "files/", -1},
      {root_ + "empty\\", 0},
      {root_ + "onlydirs\\", 0},
      {root_ + "onlydirs/", 0},
      {root_ + "files\\a1.txt & echo x", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(exist1_(c.path.c_str()), c.expected) << c.path;
}

TEST_P(Exist1OnWindows, DriveRelativePathsAndMissingDrives) {
  // "C:name" and "C:" are the current folder of drive C.
  char saved[MAX_PATH];
  ASSERT_GT(::GetCurrentDirectoryA(MAX_PATH, saved), 0u);
  ASSERT_TRUE(::SetCurrentDirectoryA((root_ + "files").c_str()));
  const std::string drive = root_.substr(0, 2);
  char missing[] = "?:";
  const DWORD drives = ::GetLogicalDrives();
  for (char letter = 'Z'; letter >= 'D'; --letter)
    if ((drives & (1u << (letter - 'A'))) == 0) missing[0] = letter;
  ASSERT_NE(missing[0], '?');
  const std::string none = missing;
  const Case cases[] = {
      {drive + "*.md", -1},
      {drive + "LINTOK.HLP", -1},
      {drive, -1},
      {"*.md", -1},
      {"notes.md", -1},
      {".\\a1.txt", -1},
      {"..\\empty\\", 0},
      {"..\\files\\*.txt", -1},
      {drive + "*.doc", 0},
      {none + "\\*", 0},
      {none, 0},
      {none + "\\file.txt", 0},
      {none + "*.*", 0},
      {none + "/LINTOK.HLP", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(exist1_(c.path.c_str()), c.expected) << c.path;
  ::SetCurrentDirectoryA(saved);
}

// `text` in the ANSI code page; empty when a character has no byte there.
std::string Ansi(const wchar_t* text) {
  BOOL lossy = FALSE;
  char bytes[MAX_PATH];
  const int n = ::WideCharToMultiByte(CP_ACP, 0, text, -1, bytes, MAX_PATH, nullptr, &lossy);
  return n > 0 && !lossy ? std::string(bytes) : std::string();
}

// Names compare as the file system compares them, with and without wildcards.
TEST_P(Exist1OnWindows, AccentedLettersMatchEitherCase) {
  const std::string upper = Ansi(L"\u00c91.txt"), lower = Ansi(L"\u00e91.txt"),
                    other = Ansi(L"\u00e81.txt");  // É, é, è
  if (upper.empty() || lower.empty() || other.empty())
    GTEST_SKIP() << "the ANSI code page has no accented Latin letters";
  const std::string file = root_ + "files\\" + upper;
  const HANDLE h = ::CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  ::CloseHandle(h);
  const std::string folder = root_ + "files\\";
  const Case cases[] = {
      {folder + upper, -1},
      {folder + lower, -1},
      {folder + lower.substr(0, lower.size() - 5) + "?.txt", -1},  // é?.txt
      {folder + lower.substr(0, lower.size() - 5) + "*", -1},      // é*
      {folder + other, 0},
      {folder + other.substr(0, other.size() - 5) + "?.txt", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(exist1_(c.path.c_str()), c.expected) << c.path;
  ::DeleteFileA(file.c_str());
}

TEST_P(Exist1OnWindows, DegenerateInput) {
  EXPECT_EQ(exist1_(nullptr), 0);
  EXPECT_EQ(exist1_(""), 0);
  std::string pattern = root_ + "files\\";
  for (int i = 0; i < 200; ++i) pattern += "*a";
  pattern += "b";
  EXPECT_EQ(exist1_(pattern.c_str()), 0);
  EXPECT_EQ(exist1_(std::string(5000, '\\').c_str()), 0);
  EXPECT_EQ(exist1_((std::string(5000, 'x') + "\\*").c_str()), 0);
}

INSTANTIATE_TEST_SUITE_P(BothLibraries, Exist1OnWindows,
                         ::testing::Values("QXBCA_32.dll", "QXBCB_32.dll"));

}  // namespace
