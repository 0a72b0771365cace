// SPDX-License-Identifier: Apache-2.0
// Programs the system tests start: servers that run beside a test, and tools
// (lpadmin, xdotool) that run to completion.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace lintok::testing {

struct ProgramResult {
  int exit_code = -1;  // -1 when it did not start, was killed or ran out of time
  std::string output;  // standard output and standard error together
};

// Runs `argv` with the environment changed by `env` (an empty value removes
// the variable) and waits for it, at most `limit`.
ProgramResult RunProgram(const std::vector<std::string>& argv,
                         const std::map<std::string, std::string>& env = {},
                         std::chrono::seconds limit = std::chrono::seconds(60));

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess() { Stop(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts `argv` with its output going to `log_path`, `keep_fd` (when not
  // -1) left open in the child and the environment changed by `env`. False
  // when it could not be started.
  bool Start(const std::vector<std::string>& argv, const std::string& log_path, int keep_fd = -1,
             const std::map<std::string, std::string>& env = {});
  bool Running();
  // Once it has ended: its exit code, -1 when a signal ended it.
  int exit_code() const { return exit_code_; }
  // Asks it to end, then ends it.
  void Stop();
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int exit_code_ = -1;
};

// The environment with the changes applied, as posix_spawn takes it.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& changes);

}  // namespace lintok::testing
