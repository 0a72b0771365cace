// SPDX-License-Identifier: Apache-2.0
// Test runner for the whole program in process on an X server of its own:
// Xvfb on a free display, the xcb platform, the build's fonts.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "dialog_font.h"
#include "x_server.h"

int main(int argc, char** argv) {
  bool listing = false;
  for (int i = 1; i < argc; ++i) listing |= std::strcmp(argv[i], "--gtest_list_tests") == 0;
  ::testing::InitGoogleTest(&argc, argv);
  if (listing) return RUN_ALL_TESTS();

  lintok::testing::PrivateXServer x;
  if (!x.started()) {
    std::fprintf(stderr, "no X server of our own: %s\n", x.problem().c_str());
    return 1;
  }
  setenv("DISPLAY", x.display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  unsetenv("QT_SCALE_FACTOR");
  // Fontconfig reads its configuration once: the build's fonts.
  setenv("FONTCONFIG_FILE", LINTOK_FONTCONFIG_FILE, 0);
  int result = 1;
  {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    lintok::UseDialogFont(application);
    result = RUN_ALL_TESTS();
  }
  return result;
}
