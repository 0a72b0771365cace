// SPDX-License-Identifier: Apache-2.0
// The Qt side of lintok-encode, started in one place: it draws off screen
// whatever the environment names (no display is needed or used), and Qt
// never sees the command line, only the program's name.
#pragma once

#include <QGuiApplication>
#include <string_view>

namespace lintok {

class OffscreenApplication {
 public:
  OffscreenApplication();
  OffscreenApplication(const OffscreenApplication&) = delete;
  OffscreenApplication& operator=(const OffscreenApplication&) = delete;

 private:
  // Sets the environment the application is made in.
  struct Environment {
    Environment();
  };
  Environment environment_;
  int argc_ = 1;
  char name_[14] = "lintok-encode";
  char* argv_[2] = {name_, nullptr};
  QGuiApplication application_;
};

// Whether `family` is a font family Qt can draw with as it is named: one of
// the system's or one the program registered, not a substitute.
bool FamilyInstalled(std::string_view family);

}  // namespace lintok
