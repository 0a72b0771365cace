// SPDX-License-Identifier: Apache-2.0
#include "offscreen_application.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFontDatabase>
#include <cstdlib>
#include <string>

namespace lintok {

OffscreenApplication::Environment::Environment() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::unsetenv("QT_QPA_PLATFORMTHEME");
  // Without a runtime folder Qt warns, then uses this one; naming it
  // beforehand keeps the warning off standard error.
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
    const passwd* user = ::getpwuid(::geteuid());
    const std::string name = user != nullptr && user->pw_name != nullptr
                                 ? std::string(user->pw_name)
                                 : std::to_string(::geteuid());
    ::setenv("XDG_RUNTIME_DIR", (QDir::tempPath().toStdString() + "/runtime-" + name).c_str(), 1);
  }
}

OffscreenApplication::OffscreenApplication() : application_(argc_, argv_) {}

bool FamilyInstalled(std::string_view family) {
  return !family.empty() && QFontDatabase::hasFamily(QString::fromUtf8(
                                family.data(), static_cast<qsizetype>(family.size())));
}

}  // namespace lintok
