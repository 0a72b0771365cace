// SPDX-License-Identifier: Apache-2.0
#include "focus_window.h"

#include <poll.h>

#include <chrono>
#include <cstdlib>

namespace lintok::testing {

FocusWindow::FocusWindow(const std::string& display) {
  c_ = xcb_connect(display.c_str(), nullptr);
  if (xcb_connection_has_error(c_) != 0) return;
  symbols_ = xcb_key_symbols_alloc(c_);
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
  root_ = screen->root;
  window_ = xcb_generate_id(c_);
  const std::uint32_t events =
      XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, root_, 10, 10, 200, 100, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
  xcb_map_window(c_, window_);
  xcb_flush(c_);

  // Focus can go only to a window that is viewable.
  bool mapped = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!mapped && std::chrono::steady_clock::now() < deadline) {
    pollfd in{fd(), POLLIN, 0};
    poll(&in, 1, 100);
    while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
      if ((event->response_type & ~0x80) == XCB_MAP_NOTIFY) mapped = true;
      std::free(event);
    }
  }
  if (!mapped) return;
  xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME);
  xcb_get_input_focus_reply_t* focus =
      xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
  ready_ = focus != nullptr && focus->focus == window_;
  std::free(focus);
}

FocusWindow::~FocusWindow() {
  if (symbols_ != nullptr) xcb_key_symbols_free(symbols_);
  xcb_disconnect(c_);
}

void FocusWindow::Pump() {
  while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
    if ((event->response_type & ~0x80) == XCB_KEY_PRESS) {
      const auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
      presses_.push_back({press->detail, press->state});
    }
    std::free(event);
  }
}

int FocusWindow::CountPresses(xcb_keysym_t keysym) {
  const xcb_keycode_t keycode = KeycodeOf(keysym);
  int count = 0;
  for (const KeyPress& press : presses_) count += press.keycode == keycode ? 1 : 0;
  return count;
}

xcb_keycode_t FocusWindow::KeycodeOf(xcb_keysym_t keysym) {
  xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols_, keysym);
  const xcb_keycode_t code = codes != nullptr ? codes[0] : 0;
  std::free(codes);
  return code;
}

std::uint16_t FocusWindow::ModifierOf(xcb_keysym_t keysym) {
  const xcb_keycode_t code = KeycodeOf(keysym);
  xcb_get_modifier_mapping_reply_t* reply =
      xcb_get_modifier_mapping_reply(c_, xcb_get_modifier_mapping(c_), nullptr);
  if (reply == nullptr) return 0;
  const xcb_keycode_t* map = xcb_get_modifier_mapping_keycodes(reply);
  std::uint16_t mask = 0;
  for (int i = 0; i < 8 * reply->keycodes_per_modifier; ++i) {
    if (map[i] == code) mask = static_cast<std::uint16_t>(1u << (i / reply->keycodes_per_modifier));
  }
  std::free(reply);
  return mask;
}

}  // namespace lintok::testing
