// SPDX-License-Identifier: Apache-2.0
// A program's window that has the keyboard focus and counts the keys it gets,
// on an X connection of its own.
#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lintok::testing {

class FocusWindow {
 public:
  struct KeyPress {
    xcb_keycode_t keycode = 0;
    std::uint16_t state = 0;
  };

  explicit FocusWindow(const std::string& display);
  ~FocusWindow();
  FocusWindow(const FocusWindow&) = delete;
  FocusWindow& operator=(const FocusWindow&) = delete;

  // Mapped and focused.
  bool ready() const { return ready_; }
  int fd() const { return xcb_get_file_descriptor(c_); }
  xcb_connection_t* connection() const { return c_; }
  xcb_window_t root() const { return root_; }

  // Reads what has arrived.
  void Pump();
  const std::vector<KeyPress>& presses() const { return presses_; }
  void Forget() { presses_.clear(); }
  int CountPresses(xcb_keysym_t keysym);

  xcb_keycode_t KeycodeOf(xcb_keysym_t keysym);
  // The modifier bit a key such as Num Lock sets.
  std::uint16_t ModifierOf(xcb_keysym_t keysym);

 private:
  xcb_connection_t* c_ = nullptr;
  xcb_key_symbols_t* symbols_ = nullptr;
  xcb_window_t root_ = XCB_NONE;
  xcb_window_t window_ = XCB_NONE;
  bool ready_ = false;
  std::vector<KeyPress> presses_;
};

}  // namespace lintok::testing
