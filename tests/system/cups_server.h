// SPDX-License-Identifier: Apache-2.0
// A print scheduler of the test's own: its configuration, queues and socket
// live in a temporary folder, and it goes away with the object.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"

namespace lintok::testing {

class PrivateCupsServer {
 public:
  PrivateCupsServer();
  ~PrivateCupsServer();
  PrivateCupsServer(const PrivateCupsServer&) = delete;
  PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

  // False, with the reason in problem(), when the scheduler did not start.
  bool started() const { return started_; }
  const std::string& problem() const { return problem_; }

  std::string socket_path() const { return (dir_ / "cups.sock").string(); }
  const std::filesystem::path& dir() const { return dir_; }

  // Runs an administration command (lpadmin) against this server; the
  // command's output on failure.
  ProgramResult Admin(const std::vector<std::string>& argv) const;

 private:
  void WriteConfiguration() const;
  bool WaitUntilListening();

  std::filesystem::path dir_;
  ChildProcess scheduler_;
  bool started_ = false;
  std::string problem_;
};

}  // namespace lintok::testing
