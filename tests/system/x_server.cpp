// SPDX-License-Identifier: Apache-2.0
#include "x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace lintok::testing {

PrivateXServer::PrivateXServer() {
  char pattern[] = "/tmp/lintok-x-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    problem_ = std::string("cannot make a folder: ") + std::strerror(errno);
    return;
  }
  dir_ = pattern;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    problem_ = "no pipe";
    return;
  }
  const std::string log = (dir_ / "xvfb.log").string();
  // -noreset: by default the server starts over when its last client leaves,
  // closing the connections it has accepted by then, so that on a busy machine
  // a client connecting just as another leaves is dropped.
  const bool spawned = server_.Start({LINTOK_XVFB_PROGRAM, "-displayfd", std::to_string(fds[1]),
                                      "-noreset", "-screen", "0", "640x480x24", "-nolisten", "tcp"},
                                     log, fds[1]);
  close(fds[1]);
  if (!spawned) {
    close(fds[0]);
    problem_ = std::string("cannot start ") + LINTOK_XVFB_PROGRAM;
    return;
  }
  // The server writes its display number once it accepts connections.
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (number.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd in{fds[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&in, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[32];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (number.find('\n') == std::string::npos) {
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    problem_ = "the X server did not start:\n" + text.str();
    server_.Stop();
    return;
  }
  display_ = ":" + number.substr(0, number.find('\n'));
}

PrivateXServer::~PrivateXServer() {
  server_.Stop();
  std::error_code ignored;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

}  // namespace lintok::testing
