// SPDX-License-Identifier: Apache-2.0
#include "hotkey/hot_key_grab.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <cstdlib>
#include <exception>

namespace lintok {
namespace {

constexpr xcb_keysym_t kAltL = 0xffe9;
constexpr xcb_keysym_t kAltR = 0xffea;
constexpr xcb_keysym_t kMetaL = 0xffe7;
constexpr xcb_keysym_t kNumLock = 0xff7f;
constexpr std::uint16_t kModifierBits = 0xff;

std::vector<xcb_keycode_t> KeycodesOf(xcb_key_symbols_t* symbols, xcb_keysym_t keysym) {
  std::vector<xcb_keycode_t> codes;
  xcb_keycode_t* list = xcb_key_symbols_get_keycode(symbols, keysym);
  if (list == nullptr) return codes;
  for (const xcb_keycode_t* code = list; *code != XCB_NO_SYMBOL; ++code) codes.push_back(*code);
  std::free(list);
  return codes;
}

}  // namespace

struct HotKeyGrab::Connection {
  struct Grab {
    xcb_keycode_t keycode = 0;
    std::uint16_t modifiers = 0;
    int key_code = 0;
  };

  xcb_connection_t* c = nullptr;
  xcb_window_t root = XCB_NONE;
  xcb_key_symbols_t* symbols = nullptr;
  std::uint16_t alt = XCB_MOD_MASK_1;
  std::uint16_t num_lock = 0;
  std::vector<Grab> grabs;

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    if (symbols != nullptr) xcb_key_symbols_free(symbols);
    if (c != nullptr) xcb_disconnect(c);
  }

  // The modifier bit of the first of `keysyms` that is on a modifier key, 0
  // when none is.
  std::uint16_t ModifierOf(std::initializer_list<xcb_keysym_t> keysyms) {
    xcb_get_modifier_mapping_reply_t* reply =
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr);
    if (reply == nullptr) return 0;
    const xcb_keycode_t* map = xcb_get_modifier_mapping_keycodes(reply);
    const int per_modifier = reply->keycodes_per_modifier;
    std::uint16_t mask = 0;
    for (xcb_keysym_t keysym : keysyms) {
      for (xcb_keycode_t code : KeycodesOf(symbols, keysym)) {
        for (int i = 0; i < 8 * per_modifier && mask == 0; ++i) {
          if (map[i] == code) mask = static_cast<std::uint16_t>(1u << (i / per_modifier));
        }
      }
      if (mask != 0) break;
    }
    std::free(reply);
    return mask;
  }

  // The letter of a press on one of our grabs, 0 for any other press.
  int KeyCodeOf(xcb_keycode_t keycode, std::uint16_t state) const {
    const auto locks = static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK | num_lock);
    if ((state & kModifierBits & ~locks) != alt) return 0;
    for (const Grab& grab : grabs) {
      if (grab.keycode == keycode) return grab.key_code;
    }
    return 0;
  }
};

HotKeyGrab::HotKeyGrab(KeyDown key_down) : HotKeyGrab(std::move(key_down), Options{}) {}

HotKeyGrab::HotKeyGrab(KeyDown key_down, Options options)
    : key_down_(std::move(key_down)), options_(std::move(options)) {
  not_grabbed_.assign(kKeyCodes.begin(), kKeyCodes.end());

  auto x = std::make_unique<Connection>();
  int screen_number = 0;
  x->c = xcb_connect(options_.display.empty() ? nullptr : options_.display.c_str(), &screen_number);
  if (xcb_connection_has_error(x->c) != 0) return;
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(x->c));
  for (int i = 0; i < screen_number && screen.rem > 0; ++i) xcb_screen_next(&screen);
  if (screen.rem <= 0) return;
  x->root = screen.data->root;
  x->symbols = xcb_key_symbols_alloc(x->c);
  if (x->symbols == nullptr) return;

  ui_fd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  wake_fd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (ui_fd_ < 0 || wake_fd_ < 0) {
    if (ui_fd_ >= 0) close(ui_fd_);
    if (wake_fd_ >= 0) close(wake_fd_);
    ui_fd_ = wake_fd_ = -1;
    return;
  }
  x_ = std::move(x);
  GrabKeys();
  reader_ = std::thread(&HotKeyGrab::Run, this);
}

HotKeyGrab::~HotKeyGrab() {
  if (reader_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    Wake(wake_fd_);
    reader_.join();
  }
  if (x_ && xcb_connection_has_error(x_->c) == 0) {
    if (held_) LetKeyboardGo(false, held_->time);
    for (const Connection::Grab& grab : x_->grabs) {
      xcb_ungrab_key(x_->c, grab.keycode, x_->root, grab.modifiers);
    }
    xcb_flush(x_->c);
  }
  x_.reset();
  if (ui_fd_ >= 0) close(ui_fd_);
  if (wake_fd_ >= 0) close(wake_fd_);
}

bool HotKeyGrab::Available() const {
  std::lock_guard lock(mutex_);
  return x_ != nullptr && !broken_;
}

std::vector<int> HotKeyGrab::KeyCodesNotGrabbed() const {
  std::lock_guard lock(mutex_);
  return not_grabbed_;
}

std::vector<int> HotKeyGrab::GrabAgain() {
  std::unique_lock lock(mutex_);
  if (!x_ || broken_ || !reader_.joinable() || not_grabbed_.empty()) return not_grabbed_;
  const std::uint64_t asked = ++regrabs_asked_;
  Wake(wake_fd_);
  regrabbed_.wait_for(lock, std::chrono::seconds(2),
                      [&] { return regrabs_made_ >= asked || broken_ || stop_; });
  return not_grabbed_;
}

int HotKeyGrab::FileDescriptor() const { return x_ ? ui_fd_ : -1; }

void HotKeyGrab::ProcessPendingEvents() {
  if (!x_ || processing_) return;
  processing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{processing_};

  std::uint64_t signalled = 0;
  [[maybe_unused]] const ssize_t ignored = read(ui_fd_, &signalled, sizeof signalled);

  std::exception_ptr first_error;
  for (;;) {
    std::uint64_t press = 0;
    int key_code = 0;
    {
      std::lock_guard lock(mutex_);
      while (!presses_.empty() && presses_.begin()->second.passed_on) {
        presses_.erase(presses_.begin());
      }
      if (presses_.empty()) break;
      press = presses_.begin()->first;
      key_code = presses_.begin()->second.key_code;
      presses_.erase(presses_.begin());
    }
    bool take = false;
    try {
      if (key_down_) take = key_down_(key_code);
    } catch (...) {
      if (!first_error) first_error = std::current_exception();
      take = false;
    }
    {
      std::lock_guard lock(mutex_);
      decisions_.push_back({press, take});
    }
    Wake(wake_fd_);
  }
  if (first_error) std::rethrow_exception(first_error);
}

void HotKeyGrab::Run() {
  xcb_connection_t* c = x_->c;
  for (;;) {
    std::uint64_t regrabs = 0;
    {
      std::lock_guard lock(mutex_);
      regrabs = regrabs_asked_ > regrabs_made_ ? regrabs_asked_ : 0;
    }
    if (regrabs != 0) {
      GrabKeys();
      {
        std::lock_guard lock(mutex_);
        regrabs_made_ = regrabs;
      }
      regrabbed_.notify_all();
    }
    SettleDecisionsAndDeadlines();
    xcb_flush(c);
    if (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      HandleEvent(event);
      std::free(event);
      continue;
    }
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
      if (xcb_connection_has_error(c) != 0) {
        broken_ = true;
        held_.reset();
        presses_.clear();
      }
    }
    if (xcb_connection_has_error(c) != 0) {
      regrabbed_.notify_all();
      Wake(ui_fd_);
      // Nothing more will come from the server; wait to be stopped.
      pollfd wake{wake_fd_, POLLIN, 0};
      for (;;) {
        poll(&wake, 1, -1);
        std::lock_guard lock(mutex_);
        if (stop_) return;
      }
    }
    pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {wake_fd_, POLLIN, 0}};
    poll(fds, 2, MillisecondsToDeadline());
    if ((fds[1].revents & POLLIN) != 0) {
      std::uint64_t count = 0;
      [[maybe_unused]] const ssize_t ignored = read(wake_fd_, &count, sizeof count);
    }
  }
}

void HotKeyGrab::HandleEvent(const void* event) {
  const auto* generic = static_cast<const xcb_generic_event_t*>(event);
  switch (generic->response_type & ~0x80) {
    case XCB_KEY_PRESS: {
      const auto* press = static_cast<const xcb_key_press_event_t*>(event);
      const int key_code = x_->KeyCodeOf(press->detail, press->state);
      if (key_code == 0) {
        // Not one of ours: should it have stopped the keyboard, let it go on.
        LetKeyboardGo(false, press->time);
        return;
      }
      {
        std::lock_guard lock(mutex_);
        const std::uint64_t id = next_press_++;
        presses_[id] = Press{key_code, false};
        held_ = Held{id, press->time, std::chrono::steady_clock::now() + options_.decide_within};
      }
      Wake(ui_fd_);
      return;
    }
    case XCB_MAPPING_NOTIFY: {
      auto* mapping = const_cast<xcb_mapping_notify_event_t*>(
          static_cast<const xcb_mapping_notify_event_t*>(event));
      if (mapping->request == XCB_MAPPING_KEYBOARD || mapping->request == XCB_MAPPING_MODIFIER) {
        xcb_refresh_keyboard_mapping(x_->symbols, mapping);
        GrabKeys();
      }
      return;
    }
    default:
      return;  // key releases, errors of unchecked requests
  }
}

void HotKeyGrab::SettleDecisionsAndDeadlines() {
  std::lock_guard lock(mutex_);
  for (const Decision& decision : decisions_) {
    if (held_ && held_->press == decision.press) {
      LetKeyboardGo(decision.take, held_->time);
      held_.reset();
    }
  }
  decisions_.clear();
  if (held_ && std::chrono::steady_clock::now() >= held_->deadline) {
    LetKeyboardGo(false, held_->time);
    if (auto press = presses_.find(held_->press); press != presses_.end()) {
      press->second.passed_on = true;
    }
    held_.reset();
  }
}

int HotKeyGrab::MillisecondsToDeadline() {
  std::lock_guard lock(mutex_);
  if (!held_) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(held_->deadline -
                                                                 std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, 60000));
}

void HotKeyGrab::LetKeyboardGo(bool take, std::uint32_t time) {
  xcb_allow_events(x_->c, take ? XCB_ALLOW_ASYNC_KEYBOARD : XCB_ALLOW_REPLAY_KEYBOARD, time);
}

// Also after a change of keyboard mapping (one comes whenever keys start to
// come from another keyboard device): what is held stays held while the grabs
// are made again, and only what is no longer wanted is let go afterwards, so
// that no press slips through in between.
void HotKeyGrab::GrabKeys() {
  Connection& x = *x_;
  const std::vector<Connection::Grab> before = std::move(x.grabs);
  x.grabs.clear();

  const std::uint16_t alt = x.ModifierOf({kAltL, kAltR, kMetaL});
  x.alt = alt != 0 ? alt : static_cast<std::uint16_t>(XCB_MOD_MASK_1);
  const std::uint16_t num_lock = x.ModifierOf({kNumLock});
  x.num_lock = num_lock != x.alt && num_lock != XCB_MOD_MASK_LOCK ? num_lock : 0;

  std::vector<std::uint16_t> lock_states{0, XCB_MOD_MASK_LOCK};
  if (x.num_lock != 0) {
    lock_states.push_back(x.num_lock);
    lock_states.push_back(static_cast<std::uint16_t>(x.num_lock | XCB_MOD_MASK_LOCK));
  }

  std::vector<int> failed;
  for (int key_code : kKeyCodes) {
    std::vector<xcb_keycode_t> keycodes =
        KeycodesOf(x.symbols, static_cast<xcb_keysym_t>(key_code + 32));
    for (xcb_keycode_t code : KeycodesOf(x.symbols, static_cast<xcb_keysym_t>(key_code))) {
      if (std::find(keycodes.begin(), keycodes.end(), code) == keycodes.end())
        keycodes.push_back(code);
    }
    std::vector<Connection::Grab> grabs;
    std::vector<xcb_void_cookie_t> cookies;
    for (xcb_keycode_t code : keycodes) {
      for (std::uint16_t locks : lock_states) {
        const auto modifiers = static_cast<std::uint16_t>(x.alt | locks);
        grabs.push_back({code, modifiers, key_code});
        cookies.push_back(xcb_grab_key_checked(x.c, 0, x.root, modifiers, code, XCB_GRAB_MODE_ASYNC,
                                               XCB_GRAB_MODE_SYNC));
      }
    }
    bool all = !keycodes.empty();
    std::vector<Connection::Grab> held;
    for (std::size_t i = 0; i < cookies.size(); ++i) {
      if (xcb_generic_error_t* error = xcb_request_check(x.c, cookies[i])) {
        std::free(error);
        all = false;
      } else {
        held.push_back(grabs[i]);
      }
    }
    if (all) {
      x.grabs.insert(x.grabs.end(), held.begin(), held.end());
    } else {
      // Half a hot key would work with some lock keys and not with others.
      for (const Connection::Grab& grab : held) {
        xcb_ungrab_key(x.c, grab.keycode, x.root, grab.modifiers);
      }
      failed.push_back(key_code);
    }
  }
  for (const Connection::Grab& old : before) {
    const bool kept = std::any_of(x.grabs.begin(), x.grabs.end(), [&](const Connection::Grab& g) {
      return g.keycode == old.keycode && g.modifiers == old.modifiers;
    });
    if (!kept) xcb_ungrab_key(x.c, old.keycode, x.root, old.modifiers);
  }
  xcb_flush(x.c);
  std::lock_guard lock(mutex_);
  not_grabbed_ = failed;
}

void HotKeyGrab::Wake(int fd) {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t ignored = write(fd, &one, sizeof one);
}

}  // namespace lintok
