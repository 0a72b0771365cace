// SPDX-License-Identifier: Apache-2.0
// The print client reads the user's and the machine's saved printer options
// (HOME/.cups/lpoptions, CUPS_SERVERROOT/lpoptions and client.conf) once per
// thread, at its first call: give it folders of the test's own before that.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

int main(int argc, char** argv) {
  char pattern[] = "/tmp/lintok-cups-client-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path dir(pattern);
  std::filesystem::create_directories(dir / "home" / ".cups");
  std::filesystem::create_directories(dir / "etc");
  setenv("HOME", (dir / "home").c_str(), 1);
  setenv("CUPS_SERVERROOT", (dir / "etc").c_str(), 1);
  setenv("TMPDIR", dir.c_str(), 1);
  unsetenv("LPDEST");
  unsetenv("PRINTER");
  unsetenv("CUPS_SERVER");

  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();

  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return result;
}
