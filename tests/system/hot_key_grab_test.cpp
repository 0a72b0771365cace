// SPDX-License-Identifier: Apache-2.0
// The hot keys on an X server of the test's own: a window of another program
// has the focus and counts the keys it gets, xdotool types as a person would.
#include "hotkey/hot_key_grab.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "child_process.h"
#include "focus_window.h"
#include "hotkey/hot_key_event_loop.h"
#include "x_server.h"

namespace lintok {
namespace {

using std::chrono::milliseconds;
using testing::FocusWindow;

constexpr xcb_keysym_t kA = 'a';
constexpr xcb_keysym_t kB = 'b';
constexpr xcb_keysym_t kC = 'c';
constexpr xcb_keysym_t kMarker = 'x';
constexpr xcb_keysym_t kNumLock = 0xff7f;
constexpr xcb_keysym_t kAltL = 0xffe9;

class HotKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/lintok-keys-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    log_dir_ = pattern;
    ASSERT_TRUE(x_.started()) << x_.problem();
    window_ = std::make_unique<FocusWindow>(x_.display());
    ASSERT_TRUE(window_->ready()) << "the test window did not get the focus";
  }

  void TearDown() override {
    std::error_code ignored;
    if (!log_dir_.empty()) std::filesystem::remove_all(log_dir_, ignored);
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Long enough that a press is always decided in time on a loaded machine,
  // unless a test means it not to be.
  void MakeGrab(milliseconds decide_within = milliseconds(2000)) {
    grab_ = std::make_unique<HotKeyGrab>(
        [this](int key_code) {
          reported_.push_back(key_code);
          return decide_(key_code);
        },
        HotKeyGrab::Options{x_.display(), decide_within});
    ASSERT_TRUE(grab_->Available());
  }

  // Types `keys` with xdotool while this thread goes on handling the window's
  // and (unless told not to) the grab's events, as a program's thread does
  // while a person types.
  bool Type(const std::string& keys, bool process_grab = true) {
    const std::string log = (log_dir_ / "xdotool.log").string();
    testing::ChildProcess xdotool;
    if (!xdotool.Start({LINTOK_XDOTOOL_PROGRAM, "key", keys}, log, -1,
                       {{"DISPLAY", x_.display()}})) {
      ADD_FAILURE() << "cannot start xdotool";
      return false;
    }
    const bool ended = RunUntil([&] { return !xdotool.Running(); }, process_grab);
    EXPECT_TRUE(ended && xdotool.exit_code() == 0)
        << "xdotool key " << keys << ": " << ReadFile(log);
    return ended && xdotool.exit_code() == 0;
  }

  void Process() {
    try {
      grab_->ProcessPendingEvents();
    } catch (const std::exception& error) {
      errors_.push_back(error.what());
    }
  }

  // Runs the window's events, and the grab's unless told not to, until
  // `done`, for at most ten seconds.
  bool RunUntil(const std::function<bool()>& done, bool process_grab = true) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      window_->Pump();
      if (process_grab && grab_) Process();
      if (done()) return true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      pollfd fds[2] = {{window_->fd(), POLLIN, 0},
                       {process_grab && grab_ ? grab_->FileDescriptor() : -1, POLLIN, 0}};
      poll(fds, 2, 50);
    }
  }

  // Types the marker key and waits until the window has it: everything typed
  // before it has arrived by then, wherever it went.
  void Settle() {
    ASSERT_TRUE(Type("x"));
    ASSERT_TRUE(RunUntil([this] { return window_->CountPresses(kMarker) > 0; }));
    Process();
  }

  // State of the keyboard when the marker arrived.
  std::uint16_t MarkerState() {
    const xcb_keycode_t marker = window_->KeycodeOf(kMarker);
    for (const FocusWindow::KeyPress& press : window_->presses()) {
      if (press.keycode == marker) return press.state;
    }
    return 0;
  }

  std::filesystem::path log_dir_;
  testing::PrivateXServer x_;
  std::unique_ptr<FocusWindow> window_;
  std::unique_ptr<HotKeyGrab> grab_;
  std::vector<int> reported_;
  std::vector<std::string> errors_;
  std::function<bool(int)> decide_ = [](int key_code) { return key_code != 66; };
};

TEST_F(HotKeyTest, ReportsAltWithALetterAndOnlyTakenKeysAreKeptFromTheFocusedWindow) {
  MakeGrab();
  EXPECT_TRUE(grab_->KeyCodesNotGrabbed().empty());
  const std::uint16_t num_lock = window_->ModifierOf(kNumLock);
  ASSERT_NE(num_lock, 0) << "the X server's keyboard has no Num Lock modifier";

  struct Case {
    const char* keys;
    std::vector<std::string> locks;  // toggled on before, off after
    std::vector<int> reported;
    xcb_keysym_t letter;
    int letters_in_window;
  };
  // The callback takes A and C and passes B on.
  const Case cases[] = {
      {"alt+a", {}, {65}, kA, 0},
      {"alt+b", {}, {66}, kB, 1},
      {"alt+c", {}, {67}, kC, 0},
      {"alt+a", {"Caps_Lock"}, {65}, kA, 0},
      {"alt+b", {"Caps_Lock"}, {66}, kB, 1},
      {"alt+a", {"Num_Lock"}, {65}, kA, 0},
      {"alt+c", {"Caps_Lock", "Num_Lock"}, {67}, kC, 0},
      {"alt+b", {"Caps_Lock", "Num_Lock"}, {66}, kB, 1},
      {"a", {}, {}, kA, 1},
      {"ctrl+a", {}, {}, kA, 1},
      {"alt+shift+a", {}, {}, kA, 1},
      {"super+alt+b", {}, {}, kB, 1},
      {"alt+d", {}, {}, 'd', 1},
  };
  for (const Case& c : cases) {
    std::string what = c.keys;
    for (const std::string& lock : c.locks) what += " with " + lock;
    SCOPED_TRACE(what);
    for (const std::string& lock : c.locks) ASSERT_TRUE(Type(lock));
    window_->Forget();
    reported_.clear();

    ASSERT_TRUE(Type(c.keys));
    if (!c.reported.empty()) {
      EXPECT_TRUE(RunUntil([&] { return reported_.size() >= c.reported.size(); }));
    }
    Settle();
    EXPECT_EQ(reported_, c.reported);
    EXPECT_EQ(window_->CountPresses(c.letter), c.letters_in_window);

    std::uint16_t locks = 0;
    for (const std::string& lock : c.locks) {
      const std::uint16_t bit =
          lock == "Caps_Lock" ? static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK) : num_lock;
      locks = static_cast<std::uint16_t>(locks | bit);
    }
    EXPECT_EQ(MarkerState() & (XCB_MOD_MASK_LOCK | num_lock), locks) << "lock keys not as meant";
    for (const std::string& lock : c.locks) ASSERT_TRUE(Type(lock));
  }
  EXPECT_TRUE(errors_.empty());
}

TEST_F(HotKeyTest, AKeyPassedOnArrivesWithItsAltState) {
  MakeGrab();
  ASSERT_TRUE(Type("alt+b"));
  Settle();
  ASSERT_EQ(window_->CountPresses(kB), 1);
  const std::uint16_t alt = window_->ModifierOf(kAltL);
  for (const FocusWindow::KeyPress& press : window_->presses()) {
    if (press.keycode == window_->KeycodeOf(kB)) {
      EXPECT_EQ(press.state & alt, alt);
    }
  }
}

TEST_F(HotKeyTest, CombinationsAnotherProgramHoldsAreReportedAndTheOthersWork) {
  struct Case {
    const char* what;
    std::uint16_t modifiers;
  };
  const Case cases[] = {
      {"Alt-C", XCB_MOD_MASK_1},
      {"Alt-C with Caps Lock only", XCB_MOD_MASK_1 | XCB_MOD_MASK_LOCK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    xcb_connection_t* other = xcb_connect(x_.display().c_str(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(other), 0);
    xcb_generic_error_t* error = xcb_request_check(
        other, xcb_grab_key_checked(other, 0, window_->root(), c.modifiers, window_->KeycodeOf(kC),
                                    XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    ASSERT_EQ(error, nullptr);

    MakeGrab();
    EXPECT_EQ(grab_->KeyCodesNotGrabbed(), std::vector<int>{67});
    reported_.clear();
    ASSERT_TRUE(Type("alt+c"));
    ASSERT_TRUE(Type("alt+a"));
    EXPECT_TRUE(RunUntil([&] { return !reported_.empty(); }));
    Settle();
    EXPECT_EQ(reported_, std::vector<int>{65});

    // Still held: asking again changes nothing. Once the other program lets
    // go, asking again takes the combination, and it is reported.
    EXPECT_EQ(grab_->GrabAgain(), std::vector<int>{67});
    xcb_disconnect(other);
    EXPECT_EQ(grab_->GrabAgain(), std::vector<int>{});
    EXPECT_TRUE(grab_->KeyCodesNotGrabbed().empty());
    reported_.clear();
    const int focused_got = window_->CountPresses(kC);
    ASSERT_TRUE(Type("alt+c"));
    EXPECT_TRUE(RunUntil([&] { return !reported_.empty(); }));
    Settle();
    EXPECT_EQ(reported_, std::vector<int>{67});
    EXPECT_EQ(window_->CountPresses(kC), focused_got) << "the focused window did not get it";

    grab_.reset();
  }
}

TEST_F(HotKeyTest, AThrowingCallbackPassesItsKeyOnAndTheKeyboardStaysFree) {
  decide_ = [](int key_code) -> bool {
    if (key_code == 66) throw std::runtime_error("no clipboard");
    return true;
  };
  MakeGrab();
  ASSERT_TRUE(Type("alt+b"));
  EXPECT_TRUE(RunUntil([&] { return !errors_.empty(); }));
  Settle();
  EXPECT_EQ(errors_, std::vector<std::string>{"no clipboard"});
  EXPECT_EQ(window_->CountPresses(kB), 1);

  window_->Forget();
  reported_.clear();
  ASSERT_TRUE(Type("alt+a"));
  EXPECT_TRUE(RunUntil([&] { return !reported_.empty(); }));
  Settle();
  EXPECT_EQ(reported_, std::vector<int>{65});
  EXPECT_EQ(window_->CountPresses(kA), 0);
}

TEST_F(HotKeyTest, ACallbackThatTakesLongDoesNotHoldTheKeyboard) {
  bool typed_meanwhile = false;
  decide_ = [&](int) {
    // Still deciding: what the user types now reaches the focused window.
    typed_meanwhile =
        Type("x", /*process_grab=*/false) &&
        RunUntil([&] { return window_->CountPresses(kMarker) > 0; }, /*process_grab=*/false);
    return true;
  };
  MakeGrab(milliseconds(500));
  ASSERT_TRUE(Type("alt+a"));
  EXPECT_TRUE(RunUntil([&] { return !reported_.empty(); }));
  EXPECT_TRUE(typed_meanwhile);
  // Undecided in time, the key went on to the focused window, before the
  // marker.
  ASSERT_EQ(window_->CountPresses(kA), 1);
  bool a_before_marker = false;
  for (const FocusWindow::KeyPress& press : window_->presses()) {
    if (press.keycode == window_->KeycodeOf(kMarker)) break;
    if (press.keycode == window_->KeycodeOf(kA)) a_before_marker = true;
  }
  EXPECT_TRUE(a_before_marker);
}

TEST_F(HotKeyTest, APressNotHandledInTimeGoesToTheFocusedWindowUnreported) {
  MakeGrab(milliseconds(200));
  // The program's thread is busy elsewhere: nobody handles the press.
  ASSERT_TRUE(Type("alt+a", /*process_grab=*/false));
  EXPECT_TRUE(RunUntil([&] { return window_->CountPresses(kA) == 1; }, /*process_grab=*/false));
  Process();
  EXPECT_TRUE(reported_.empty());

  // The grab goes on working.
  ASSERT_TRUE(Type("alt+a"));
  EXPECT_TRUE(RunUntil([&] { return !reported_.empty(); }));
  Settle();
  EXPECT_EQ(reported_, std::vector<int>{65});
  EXPECT_EQ(window_->CountPresses(kA), 1) << "the second press was taken";
}

TEST_F(HotKeyTest, ReportsFromAQtEventLoop) {
  int argc = 1;
  char name[] = "test_system_hotkey";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  MakeGrab();
  HotKeyEventLoopHook hook(*grab_);
  decide_ = [](int key_code) {
    QCoreApplication::quit();
    return key_code == 65;
  };
  testing::ChildProcess xdotool;
  ASSERT_TRUE(xdotool.Start({LINTOK_XDOTOOL_PROGRAM, "key", "alt+a"},
                            (log_dir_ / "xdotool.log").string(), -1, {{"DISPLAY", x_.display()}}));
  QTimer::singleShot(10000, &app, &QCoreApplication::quit);
  app.exec();
  EXPECT_EQ(reported_, std::vector<int>{65});
  EXPECT_TRUE(RunUntil([&] { return !xdotool.Running(); }, /*process_grab=*/false));
  Settle();
  EXPECT_EQ(window_->CountPresses(kA), 0);
}

TEST_F(HotKeyTest, OutlivesTheXServer) {
  MakeGrab();
  window_.reset();
  x_.Stop();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (grab_->Available() && std::chrono::steady_clock::now() < deadline) {
    pollfd in{grab_->FileDescriptor(), POLLIN, 0};
    poll(&in, 1, 50);
    EXPECT_NO_THROW(grab_->ProcessPendingEvents());
  }
  EXPECT_FALSE(grab_->Available());
  EXPECT_NO_THROW(grab_->ProcessPendingEvents());
  grab_.reset();
}

TEST(HotKeyGrabWithoutAnXServer, ReportsItselfUnavailable) {
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display != nullptr ? display : "";
  unsetenv("DISPLAY");
  for (const char* name : {"", ":4095", "no display here", "/tmp/lintok-no-such-socket:0"}) {
    SCOPED_TRACE(name);
    HotKeyGrab grab(
        [](int) {
          ADD_FAILURE() << "reported without a server";
          return true;
        },
        HotKeyGrab::Options{name, milliseconds(300)});
    EXPECT_FALSE(grab.Available());
    EXPECT_EQ(grab.FileDescriptor(), -1);
    EXPECT_EQ(grab.KeyCodesNotGrabbed(), (std::vector<int>{65, 66, 67}));
    EXPECT_NO_THROW(grab.ProcessPendingEvents());
    HotKeyEventLoopHook hook(grab);
  }
  if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
}  // namespace lintok
