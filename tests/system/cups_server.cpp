// SPDX-License-Identifier: Apache-2.0
#include "cups_server.h"

#include <grp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace lintok::testing {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Connects(const std::string& socket_path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
  const bool connected =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

// The group whose members may administer the server: ours.
std::string SystemGroup() {
  if (const group* g = getgrgid(getegid()); g != nullptr && g->gr_name != nullptr) {
    return g->gr_name;
  }
  return "root";
}

}  // namespace

PrivateCupsServer::PrivateCupsServer() {
  // Short: the socket path must fit a socket address.
  char pattern[] = "/tmp/lintok-cups-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    problem_ = std::string("cannot make a folder: ") + std::strerror(errno);
    return;
  }
  dir_ = pattern;
  for (const char* sub : {"root", "state", "cache", "spool", "tmp", "log", "ssl"}) {
    std::filesystem::create_directories(dir_ / sub);
  }
  std::filesystem::permissions(
      dir_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                std::filesystem::perms::others_exec);
  WriteConfiguration();

  const std::string program = LINTOK_CUPSD_PROGRAM;
  if (program.empty() || access(program.c_str(), X_OK) != 0) {
    problem_ = "no print scheduler (cupsd) installed";
    return;
  }
  if (!scheduler_.Start({program, "-f", "-c", (dir_ / "cupsd.conf").string(), "-s",
                         (dir_ / "cups-files.conf").string()},
                        (dir_ / "log" / "cupsd.out").string())) {
    problem_ = "cannot start " + program;
    return;
  }
  started_ = WaitUntilListening();
}

PrivateCupsServer::~PrivateCupsServer() {
  scheduler_.Stop();
  if (!dir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
}

void PrivateCupsServer::WriteConfiguration() const {
  const std::string d = dir_.string();
  std::ofstream files(dir_ / "cups-files.conf");
  files << "ServerRoot " << d << "/root\n"
        << "StateDir " << d << "/state\n"
        << "CacheDir " << d << "/cache\n"
        << "RequestRoot " << d << "/spool\n"
        << "TempDir " << d << "/tmp\n"
        << "ServerKeychain " << d << "/ssl\n"
        << "Printcap " << d << "/printcap\n"
        << "ErrorLog " << d << "/log/error_log\n"
        << "AccessLog " << d << "/log/access_log\n"
        << "PageLog " << d << "/log/page_log\n"
        << "FileDevice Yes\n"
        << "SystemGroup " << SystemGroup() << "\n";

  // Anyone may do anything, except on queues under the "refusing" policy,
  // where a user that does not exist is the only one allowed.
  std::ofstream conf(dir_ / "cupsd.conf");
  conf << "Listen " << socket_path() << "\n"
       << "LogLevel warn\n"
       << "Browsing No\n"
       << "WebInterface No\n"
       << "DefaultAuthType None\n"
       << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
       << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"
       << "<Policy refusing>\n  <Limit All>\n    AuthType Basic\n"
       << "    Require user lintok-nobody-at-all\n    Order deny,allow\n  </Limit>\n"
       << "</Policy>\n";
}

bool PrivateCupsServer::WaitUntilListening() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    if (!scheduler_.Running()) {
      problem_ = "the scheduler ended at start:\n" + ReadFile(dir_ / "log" / "cupsd.out") +
                 ReadFile(dir_ / "log" / "error_log");
      return false;
    }
    if (Connects(socket_path())) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  problem_ = "the scheduler did not listen within 30 s:\n" + ReadFile(dir_ / "log" / "error_log");
  return false;
}

ProgramResult PrivateCupsServer::Admin(const std::vector<std::string>& argv) const {
  return RunProgram(argv, {{"CUPS_SERVER", socket_path()}});
}

}  // namespace lintok::testing
