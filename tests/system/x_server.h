// SPDX-License-Identifier: Apache-2.0
// An X server of the test's own (Xvfb on a free display number), so that
// the keys the tests send never reach the desktop the tests run from.
#pragma once

#include <filesystem>
#include <string>

#include "child_process.h"

namespace lintok::testing {

class PrivateXServer {
 public:
  PrivateXServer();
  ~PrivateXServer();
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  bool started() const { return !display_.empty(); }
  const std::string& problem() const { return problem_; }
  const std::string& display() const { return display_; }  // ":N"

  void Stop() { server_.Stop(); }

 private:
  std::filesystem::path dir_;
  ChildProcess server_;
  std::string display_;
  std::string problem_;
};

}  // namespace lintok::testing
