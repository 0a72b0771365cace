// SPDX-License-Identifier: Apache-2.0
// Alt-A, Alt-B and Alt-C in whichever program has the keyboard focus: a key
// grab on the X server's root window, with Caps Lock and Num Lock on or off.
//
// The X server holds the keyboard still from the press until the program says
// whether it takes the key (the focused program never sees it) or passes it on
// (the focused program gets it as if nothing had been in between). A thread of
// our own reads the X connection, so that the keyboard is let go after
// `Options::decide_within` even while the program's thread is busy: a press
// not decided by then goes to the focused program and is not reported
// afterwards.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lintok {

class HotKeyGrab {
 public:
  // Key codes of the letters reported: A 65, B 66, C 67.
  static constexpr std::array<int, 3> kKeyCodes{65, 66, 67};

  // Called on the thread that calls ProcessPendingEvents for every press of
  // Alt with one of the letters (key releases are not reported); returns
  // whether the key is taken. It should return promptly and leave longer work
  // until after it has returned.
  using KeyDown = std::function<bool(int key_code)>;

  struct Options {
    std::string display;  // empty: $DISPLAY
    std::chrono::milliseconds decide_within{300};
  };

  explicit HotKeyGrab(KeyDown key_down);
  HotKeyGrab(KeyDown key_down, Options options);
  ~HotKeyGrab();
  HotKeyGrab(const HotKeyGrab&) = delete;
  HotKeyGrab& operator=(const HotKeyGrab&) = delete;

  // False when there is no X server to talk to (none at all, or a desktop
  // without X), or when the connection has broken since.
  bool Available() const;

  // The key codes whose combination could not be grabbed, because another
  // program holds it (or, when not available, all three).
  std::vector<int> KeyCodesNotGrabbed() const;

  // Tries again to grab every combination not held (another program may have
  // let go of it since), and returns the key codes still not grabbed. Waits
  // for the X server's answers, up to two seconds.
  std::vector<int> GrabAgain();

  // Readable when presses wait for ProcessPendingEvents; -1 when not available.
  int FileDescriptor() const;

  // Reports the presses that arrived and passes on the decisions. An exception
  // from the callback passes its key on; the first one is thrown again once
  // every waiting press has been handled. Does nothing when called again from
  // inside the callback.
  void ProcessPendingEvents();

 private:
  struct Press {
    int key_code = 0;
    bool passed_on = false;  // the keyboard was let go before a decision
  };
  struct Held {
    std::uint64_t press = 0;
    std::uint32_t time = 0;
    std::chrono::steady_clock::time_point deadline;
  };
  struct Decision {
    std::uint64_t press = 0;
    bool take = false;
  };
  struct Connection;

  void Run();
  void HandleEvent(const void* event);
  void SettleDecisionsAndDeadlines();
  int MillisecondsToDeadline();
  void GrabKeys();
  void LetKeyboardGo(bool take, std::uint32_t time);
  static void Wake(int fd);

  KeyDown key_down_;
  Options options_;
  std::unique_ptr<Connection> x_;
  int ui_fd_ = -1;
  int wake_fd_ = -1;

  mutable std::mutex mutex_;
  std::map<std::uint64_t, Press> presses_;  // awaiting report
  std::optional<Held> held_;                // the press the keyboard may wait on
  std::vector<Decision> decisions_;
  std::vector<int> not_grabbed_;
  // Grabs asked for again, and made, on the reader's thread.
  std::uint64_t regrabs_asked_ = 0;
  std::uint64_t regrabs_made_ = 0;
  std::condition_variable regrabbed_;
  std::uint64_t next_press_ = 1;
  bool broken_ = false;
  bool stop_ = false;

  bool processing_ = false;
  std::thread reader_;
};

}  // namespace lintok
