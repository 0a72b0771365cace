// SPDX-License-Identifier: Apache-2.0
// Test runner for the copies over Qt: one application, off screen unless
// the environment chooses a platform and there is a display, with the build's barcode fonts
// registered for it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

#include "qt/application_fonts.h"

int main(int argc, char** argv) {
  // Without an X display the tests that need one skip.
  const char* display = std::getenv("DISPLAY");
  setenv("QT_QPA_PLATFORM", "offscreen", display == nullptr || *display == '\0' ? 1 : 0);
  // Fontconfig, for this program and the ones it runs, sees the build's fonts
  // and our OCR-B alias besides the system's.
  setenv("FONTCONFIG_FILE", LINTOK_FONTCONFIG_FILE, 0);
  QGuiApplication application(argc, argv);
  lintok::RegisterApplicationFonts({QStringLiteral(LINTOK_FONT_DIR)});
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
