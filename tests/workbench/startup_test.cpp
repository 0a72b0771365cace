// SPDX-License-Identifier: Apache-2.0
// Start-up: files checked in order, the first missing one named in the
// installation message, then printer metrics, windows, show.
#include "core/startup.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/posix_file_existence.h"

namespace lintok::testing {
namespace {

class Recorder final : public FileExistence, public MessageBox, public StartupSteps {
 public:
  bool IsMissing(const std::string& path) const override {
    tested.push_back(path);
    return missing.contains(path);
  }
  void Show(std::string_view caption, std::string_view text) override {
    shown.push_back(std::string(caption) + "|" + std::string(text));
  }
  void GetPrinterMetrics() override {
    steps.push_back("printer");
    if (printer_fails) throw std::runtime_error("no printer");
  }
  void LoadMainWindow() override { steps.push_back("main"); }
  void LoadSelectionDialog() override { steps.push_back("dialog"); }
  void ShowMainWindow() override { steps.push_back("show"); }

  std::set<std::string> missing;
  bool printer_fails = false;
  mutable std::vector<std::string> tested;
  std::vector<std::string> shown;
  std::vector<std::string> steps;
};

const std::vector<RequiredFile> kFiles = RequiredFiles("/home/user/work", "/opt/lintok/lib");

TEST(Startup, EverythingPresentShowsTheMainWindow) {
  Recorder r;
  Settings settings;
  settings.CodeMark.clear();
  settings.ExtendedSet = true;
  EXPECT_TRUE(Startup(settings, kFiles, r, r, r));
  EXPECT_TRUE(r.shown.empty());
  EXPECT_EQ(r.steps, (std::vector<std::string>{"printer", "main", "dialog", "show"}));
  EXPECT_EQ(settings.CodeMark, "\x8c");
  EXPECT_FALSE(settings.ExtendedSet);
  EXPECT_EQ(r.tested.front(), "/home/user/work/LINTOK.HLP");
  EXPECT_EQ(r.tested.size(), kFiles.size());
}

TEST(Startup, FirstMissingFileIsNamedAndNothingIsShown) {
  const struct {
    std::set<std::string> missing;
    const char* file;
    const char* folder;
  } cases[] = {
      {.missing = {"/home/user/work/LINTOK.HLP", "/opt/lintok/lib/libQXBCA_32.so.1"},
       .file = "LINTOK.HLP",
       .folder = "/home/user/work"},
      {.missing = {"/opt/lintok/lib/libQXBCB_32.so.1"},
       .file = "libQXBCB_32.so.1",
       .folder = "Windows System "},
      {.missing = {"/opt/lintok/lib/libQXBCA_32.so.1", "/opt/lintok/lib/libQXBCB_32.so.1"},
       .file = "libQXBCA_32.so.1",
       .folder = "Windows System "},
  };
  for (const auto& c : cases) {
    Recorder r;
    r.missing = c.missing;
    Settings settings;
    EXPECT_FALSE(Startup(settings, kFiles, r, r, r));
    ASSERT_EQ(r.shown.size(), 1u);
    EXPECT_EQ(r.shown[0], std::string(" Installation Error|") +
                              "A major software component is\nmissing from this application.\n\n"
                              "File :- " +
                              c.file + "\n\nDirectory:- " + c.folder +
                              "\n\nApplication will be Terminated");
    EXPECT_TRUE(r.steps.empty());
    EXPECT_TRUE(r.missing.contains(r.tested.back())) << "later files are not tested";
  }
}

TEST(Startup, FailingPrinterStepIsPassedOver) {
  Recorder r;
  r.printer_fails = true;
  Settings settings;
  EXPECT_TRUE(Startup(settings, kFiles, r, r, r));
  EXPECT_EQ(r.steps, (std::vector<std::string>{"printer", "main", "dialog", "show"}));
}

TEST(PosixFileExistence, MissingOnlyWhenThereIsNoSuchFile) {
  PosixFileExistence files;
  EXPECT_FALSE(files.IsMissing("/"));
  EXPECT_FALSE(files.IsMissing(LINTOK_LIBRARY_DIR "/libQXBCA_32.so.1"));
  EXPECT_TRUE(files.IsMissing(LINTOK_LIBRARY_DIR "/no-such-file"));
  EXPECT_TRUE(files.IsMissing("/no-such-folder/LINTOK.HLP"));
}

}  // namespace
}  // namespace lintok::testing
