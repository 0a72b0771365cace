// SPDX-License-Identifier: Apache-2.0
// The default printer's metrics read from a print scheduler of the test's
// own, with queues made from PPD files as an administrator makes them, and
// from servers that are missing or misbehave.
#include "cups/default_printer.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "cups_server.h"
#include "test_ppd.h"

namespace lintok {
namespace {

using testing::PpdText;
using testing::PrivateCupsServer;
using testing::TestPpd;

void UseServer(const std::string& server) {
  if (server.empty()) {
    unsetenv("CUPS_SERVER");
  } else {
    setenv("CUPS_SERVER", server.c_str(), 1);
  }
  cupsSetServer(nullptr);  // read CUPS_SERVER again
}

std::filesystem::path UserOptionsFile() {
  return std::filesystem::path(std::getenv("HOME")) / ".cups" / "lpoptions";
}

struct Expected {
  int resolution_x;
  int resolution_y;
  double width_mm;
  double height_mm;
};

void ExpectMetrics(const std::optional<PrinterDeviceMetrics>& metrics, const Expected& expected) {
  ASSERT_TRUE(metrics.has_value());
  EXPECT_EQ(metrics->resolution_x, expected.resolution_x);
  EXPECT_EQ(metrics->resolution_y, expected.resolution_y);
  EXPECT_NEAR(metrics->page_width * 25.4 / metrics->resolution_x, expected.width_mm, 0.5);
  EXPECT_NEAR(metrics->page_height * 25.4 / metrics->resolution_y, expected.height_mm, 0.5);
}

class DefaultPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<PrivateCupsServer>();
    if (!server_->started()) {
      GTEST_SKIP() << "no print scheduler can be started here: " << server_->problem();
    }
    UseServer(server_->socket_path());
  }

  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove(UserOptionsFile(), ignored);
    UseServer("");
  }

  void Admin(const std::vector<std::string>& args) {
    std::vector<std::string> argv{LINTOK_LPADMIN_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    const testing::ProgramResult result = server_->Admin(argv);
    ASSERT_EQ(result.exit_code, 0) << result.output;
  }

  void AddQueue(const std::string& name, const TestPpd& ppd) {
    const std::filesystem::path path = server_->dir() / (name + ".ppd");
    std::ofstream(path) << PpdText(ppd);
    Admin({"-p", name, "-v", "file:///dev/null", "-P", path.string(), "-E"});
  }

  void SetDefault(const std::string& name) { Admin({"-d", name}); }

  static void SaveUserOptions(const std::string& lines) {
    std::ofstream(UserOptionsFile()) << lines << "\n";
  }

  std::unique_ptr<PrivateCupsServer> server_;
};

TEST_F(DefaultPrinterTest, ReadsTheDefaultQueuesResolutionAndPhysicalPage) {
  AddQueue("lintok_a4", {});
  SetDefault("lintok_a4");

  const auto metrics = QueryDefaultPrinter();
  ExpectMetrics(metrics, {600, 600, 210, 297});
  ASSERT_TRUE(metrics);
  // The program keeps the page in tenths of a millimetre.
  EXPECT_NEAR(metrics->page_width / static_cast<double>(metrics->resolution_x) * 254, 2100, 5);
  EXPECT_NEAR(metrics->page_height / static_cast<double>(metrics->resolution_y) * 254, 2970, 5);
}

TEST_F(DefaultPrinterTest, FollowsTheDefaultPrinterAndItsSettings) {
  AddQueue("lintok_a4", {});
  AddQueue("lintok_letter", {.default_page_size = "Letter", .default_resolution = "300dpi"});
  AddQueue("lintok_plain", {.default_resolution = "300dpi", .resolution_option = false});

  struct Step {
    const char* what;
    std::vector<std::string> admin;
    Expected expected;
  };
  const Step steps[] = {
      {"A4 queue", {"-d", "lintok_a4"}, {600, 600, 210, 297}},
      {"Letter queue", {"-d", "lintok_letter"}, {300, 300, 215.9, 279.4}},
      {"queue with only a default resolution", {"-d", "lintok_plain"}, {300, 300, 210, 297}},
      {"A4 queue set to A5 at 600x1200",
       {"-p", "lintok_a4", "-o", "PageSize=A5", "-o", "Resolution=600x1200dpi", "-d", "lintok_a4"},
       {600, 1200, 148.2, 209.9}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    Admin(step.admin);
    ExpectMetrics(QueryDefaultPrinter(), step.expected);
  }
}

TEST_F(DefaultPrinterTest, SavedOptionsComeOnTopOfTheQueueDefaults) {
  AddQueue("lintok_a4", {});
  SetDefault("lintok_a4");

  struct Case {
    const char* lpoptions;
    Expected expected;
  };
  const Case cases[] = {
      {"Dest lintok_a4 media=Letter", {600, 600, 215.9, 279.4}},
      {"Dest lintok_a4 PageSize=A5", {600, 600, 148.2, 209.9}},
      {"Dest lintok_a4 media=Tray1,Letter", {600, 600, 215.9, 279.4}},
      {"Dest lintok_a4 media=no-such-paper", {600, 600, 210, 297}},
      {"Dest lintok_a4 Resolution=300dpi", {300, 300, 210, 297}},
      {"Dest lintok_a4 orientation-requested=4", {600, 600, 297, 210}},
      {"Dest lintok_a4 landscape Resolution=600x1200dpi", {1200, 600, 297, 210}},
      {"Default lintok_a4 media=Letter", {600, 600, 215.9, 279.4}},
      {"Dest lintok_other media=Letter", {600, 600, 210, 297}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lpoptions);
    SaveUserOptions(c.lpoptions);
    ExpectMetrics(QueryDefaultPrinter(), c.expected);
  }
}

TEST_F(DefaultPrinterTest, GivesNothingWithoutAUsableDefaultPrinter) {
  AddQueue("lintok_a4", {});
  EXPECT_FALSE(QueryDefaultPrinter()) << "a queue, but no default";

  Admin({"-p", "lintok_raw", "-v", "file:///dev/null", "-E"});
  SetDefault("lintok_raw");
  EXPECT_FALSE(QueryDefaultPrinter()) << "a default without a driver says nothing of its paper";

  AddQueue("lintok_locked", {});
  Admin({"-p", "lintok_locked", "-o", "printer-op-policy=refusing"});
  SetDefault("lintok_locked");
  EXPECT_FALSE(QueryDefaultPrinter()) << "the server refuses to describe the default";

  SetDefault("lintok_a4");
  ASSERT_TRUE(QueryDefaultPrinter());
  SaveUserOptions("Default lintok_gone");
  EXPECT_FALSE(QueryDefaultPrinter()) << "the user's default is not on the server";
}

TEST_F(DefaultPrinterTest, ReadsThePpdTheServerKeeps) {
  AddQueue("lintok_a4", {.default_resolution = "600x1200dpi"});
  std::unique_ptr<http_t, void (*)(http_t*)> http(
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1,
                   10000, nullptr),
      httpClose);
  ASSERT_TRUE(http);

  const PrinterDefaults defaults = DefaultsFromServerPpd(http.get(), "lintok_a4");
  EXPECT_EQ(defaults.resolution, (PrinterResolution{600, 1200}));
  ASSERT_TRUE(defaults.page);
  EXPECT_NEAR(defaults.page->width, 595 * 25.4 / 72, 0.01);
  EXPECT_NEAR(defaults.page->height, 842 * 25.4 / 72, 0.01);

  const PrinterDefaults missing = DefaultsFromServerPpd(http.get(), "lintok_missing");
  EXPECT_FALSE(missing.resolution);
  EXPECT_FALSE(missing.page);
}

// A socket where a print server should be, and a peer that behaves badly on
// it: never accepts, hangs up at once, or answers with something that is not
// a print server's answer.
class BadServer {
 public:
  enum class Behaviour { kNeverAccept, kHangUp, kAnswerGarbage };

  explicit BadServer(Behaviour behaviour) : behaviour_(behaviour) {
    char pattern[] = "/tmp/lintok-bad-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    dir_ = pattern;
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path().c_str(), sizeof address.sun_path - 1);
    if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd_, 16) != 0) {
      return;
    }
    if (behaviour_ != Behaviour::kNeverAccept) thread_ = std::thread([this] { Serve(); });
  }
  ~BadServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) close(fd_);
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  std::string path() const { return (dir_ / "cups.sock").string(); }

 private:
  void Serve() {
    while (!stop_) {
      pollfd listening{fd_, POLLIN, 0};
      if (poll(&listening, 1, 50) <= 0) continue;
      const int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      if (behaviour_ == Behaviour::kAnswerGarbage) {
        char request[4096];
        pollfd in{client, POLLIN, 0};
        if (poll(&in, 1, 2000) > 0) {
          [[maybe_unused]] const ssize_t got = read(client, request, sizeof request);
        }
        const char answer[] =
            "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: 9\r\n\r\n"
            "\x02\x00\x00\x00\xff\xff\x01\x02\x03";
        [[maybe_unused]] const ssize_t sent = send(client, answer, sizeof answer - 1, MSG_NOSIGNAL);
      }
      close(client);
    }
  }

  Behaviour behaviour_;
  std::filesystem::path dir_;
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST(DefaultPrinterWithoutAServer, GivesNothingAndReturns) {
  struct Case {
    const char* what;
    std::optional<BadServer::Behaviour> behaviour;  // none: nothing listens
  };
  const Case cases[] = {
      {"nothing listens", std::nullopt},
      {"never accepts", BadServer::Behaviour::kNeverAccept},
      {"hangs up at once", BadServer::Behaviour::kHangUp},
      {"answers garbage", BadServer::Behaviour::kAnswerGarbage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<BadServer> server;
    if (c.behaviour) server.emplace(*c.behaviour);
    UseServer(server ? server->path() : "/tmp/lintok-no-such-folder/cups.sock");
    EXPECT_FALSE(QueryDefaultPrinter(std::chrono::milliseconds(500)));
    UseServer("");
  }
}

}  // namespace
}  // namespace lintok
