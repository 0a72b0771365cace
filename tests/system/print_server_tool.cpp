// SPDX-License-Identifier: Apache-2.0
// A print scheduler of its own for scenarios written in other languages:
//
//   lintok-test-print-server NAME=PAGE,RESOLUTION ...
//
// starts a private scheduler with one queue for each argument (from a PPD of
// that default page size and resolution, e.g. a4=A4,600dpi), the first one
// the default, and prints "ready SOCKET". Then it reads commands, a line
// each, answering "ok" or "failed: REASON":
//
//   default NAME    makes queue NAME the default
//
// The scheduler and its folder go when standard input ends. Exit status 3 when
// no scheduler is installed ("skip: REASON" is printed instead); 1 when it
// does not start or a queue cannot be made ("failed: REASON").
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "cups_server.h"
#include "test_ppd.h"

namespace {

using lintok::testing::PrivateCupsServer;

std::string Admin(const PrivateCupsServer& server, const std::vector<std::string>& args) {
  std::vector<std::string> argv{LINTOK_LPADMIN_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  const lintok::testing::ProgramResult result = server.Admin(argv);
  if (result.exit_code == 0) return "ok";
  std::string reason = result.output;
  for (char& c : reason) {
    if (c == '\n') c = ' ';
  }
  return "failed: " + reason;
}

// The queue's name, from NAME=PAGE,RESOLUTION.
std::string QueueName(const std::string& queue) { return queue.substr(0, queue.find('=')); }

std::string AddQueue(const PrivateCupsServer& server, const std::string& queue) {
  const std::size_t equals = queue.find('=');
  const std::size_t comma = queue.find(',', equals);
  if (equals == std::string::npos || equals == 0 || comma == std::string::npos) {
    return "failed: a queue is NAME=PAGE,RESOLUTION, not " + queue;
  }
  const std::string name = QueueName(queue);
  lintok::testing::TestPpd ppd;
  ppd.default_page_size = queue.substr(equals + 1, comma - equals - 1);
  ppd.default_resolution = queue.substr(comma + 1);
  const std::filesystem::path path = server.dir() / (name + ".ppd");
  std::ofstream(path) << lintok::testing::PpdText(ppd);
  return Admin(server, {"-p", name, "-v", "file:///dev/null", "-P", path.string(), "-E"});
}

}  // namespace

int main(int argc, char** argv) {
  if (access(LINTOK_CUPSD_PROGRAM, X_OK) != 0) {
    std::cout << "skip: no print scheduler (cupsd) installed" << std::endl;
    return 3;
  }
  PrivateCupsServer server;
  if (!server.started()) {
    std::string reason = server.problem();
    for (char& c : reason) {
      if (c == '\n') c = ' ';
    }
    std::cout << "failed: " << reason << std::endl;
    return 1;
  }
  for (int i = 1; i < argc; ++i) {
    std::string answer = AddQueue(server, argv[i]);
    if (answer == "ok" && i == 1) answer = Admin(server, {"-d", QueueName(argv[i])});
    if (answer != "ok") {
      std::cout << answer << std::endl;
      return 1;
    }
  }
  std::cout << "ready " << server.socket_path() << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.rfind("default ", 0) == 0) {
      std::cout << Admin(server, {"-d", line.substr(8)}) << std::endl;
    } else {
      std::cout << "failed: unknown command " << line << std::endl;
    }
  }
  return 0;
}
