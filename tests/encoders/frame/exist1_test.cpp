// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "lintok/encoders.h"

namespace {

class Exist1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/lintok-exist1-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    Touch("files/LINTOK.HLP");
    Touch("files/a1.txt");
    Touch("files/notes.md");
    ::mkdir((root_ + "/files/sub.txt").c_str(), 0755);
    ::mkdir((root_ + "/empty").c_str(), 0755);
    ::mkdir((root_ + "/onlydirs").c_str(), 0755);
    ::mkdir((root_ + "/onlydirs/inner").c_str(), 0755);
    ASSERT_EQ(::symlink((root_ + "/files/notes.md").c_str(), (root_ + "/links").c_str()), 0);
  }
  void TearDown() override { std::system(("rm -rf '" + root_ + "'").c_str()); }

  void Touch(const std::string& relative) {
    ::mkdir((root_ + "/" + relative.substr(0, relative.find('/'))).c_str(), 0755);
    std::ofstream(root_ + "/" + relative) << "x";
  }
  int16_t Exist(const std::string& relative) { return Exist1((root_ + "/" + relative).c_str()); }

  std::string root_;
};

TEST_F(Exist1Test, PlainPathsAndWildcards) {
  struct Case {
    const char* path;
    int16_t expected;
  } cases[] = {
      {"files/LINTOK.HLP", -1}, {"files/lintok.hlp", 0}, {"files/missing", 0}, {"files", 0},
      {"files/*.HLP", -1},      {"files/?1.txt", -1},    {"files/??1.txt", 0}, {"files/*", -1},
      {"files/*.*", -1},        {"files/sub.*", 0},      {"files/*.md", -1},   {"files/a*t", -1},
      {"files/*x*y*z", 0},      {"links", -1},           {"nowhere/*", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Exist(c.path), c.expected) << c.path;
}

TEST_F(Exist1Test, PathEndingInSeparatorSearchesTheFolder) {
  struct Case {
    const char* path;
    int16_t expected;
  } cases[] = {
      {"files/", -1}, {"files\\", -1}, {"files:", -1},
      {"empty/", 0},  {"empty\\", 0},  {"onlydirs/", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Exist(c.path), c.expected) << c.path;
}

TEST_F(Exist1Test, DegenerateInput) {
  EXPECT_EQ(Exist1(nullptr), 0);
  EXPECT_EQ(Exist1(""), 0);
  // A pattern that backtracks badly in a naive matcher still answers.
  std::string pattern = "files/";
  for (int i = 0; i < 200; ++i) pattern += "*a";
  pattern += "b";
  EXPECT_EQ(Exist1((root_ + "/" + pattern).c_str()), 0);
  EXPECT_EQ(Exist1(std::string(5000, '/').c_str()), 0);
}

}  // namespace
