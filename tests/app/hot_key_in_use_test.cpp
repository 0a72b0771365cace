// SPDX-License-Identifier: Apache-2.0
// Another X client holds Alt-A before the workbench starts, as a second copy
// of it or a desktop shortcut would: the hot key's status panel says so, and
// a key chosen later is taken once it is free.
#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <QApplication>
#include <QLabel>
#include <cstdlib>

#include "program_session.h"

namespace lintok::testing {
namespace {

// An X client of its own that holds Alt with a letter.
class OtherClient {
 public:
  OtherClient() : c_(xcb_connect(nullptr, nullptr)) {}
  ~OtherClient() { xcb_disconnect(c_); }
  OtherClient(const OtherClient&) = delete;
  OtherClient& operator=(const OtherClient&) = delete;

  bool Hold(xcb_keysym_t letter) {
    if (xcb_connection_has_error(c_) != 0) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c_);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, letter);
    bool held = codes != nullptr && codes[0] != XCB_NO_SYMBOL;
    if (held) {
      xcb_generic_error_t* error =
          xcb_request_check(c_, xcb_grab_key_checked(c_, 0, root, XCB_MOD_MASK_1, codes[0],
                                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
      held = error == nullptr;
      std::free(error);
    }
    std::free(codes);
    xcb_key_symbols_free(symbols);
    return held;
  }

 private:
  xcb_connection_t* c_;
};

TEST(HotKeyInUse, ThePanelTellsOfItAndAnotherKeyIsTaken) {
  auto other = std::make_unique<OtherClient>();
  ASSERT_TRUE(other->Hold('a'));

  ProgramSession session;
  const HotKeyGrab* grab = session.Program().HotKeys();
  ASSERT_NE(grab, nullptr);
  ASSERT_TRUE(grab->Available());
  EXPECT_EQ(grab->KeyCodesNotGrabbed(), std::vector<int>{65});
  auto* panel = session.Main().findChild<QLabel*>(QStringLiteral("TxtStatus(4)"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->text(), QStringLiteral("Alt-A in use"));
  EXPECT_TRUE(panel->toolTip().contains(QStringLiteral("Alt-A"))) << panel->toolTip().toStdString();
  EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()) + panel->indent(),
            panel->contentsRect().width())
      << "the text fits the panel";

  session.Command("mnuHotKey(1)").trigger();
  EXPECT_EQ(panel->text(), QStringLiteral("Hot Key:  Alt-B"));
  EXPECT_EQ(panel->toolTip(), QString());

  // The other client lets go: choosing Alt-A again takes it.
  other.reset();
  session.Command("mnuHotKey(0)").trigger();
  EXPECT_EQ(panel->text(), QStringLiteral("Hot Key:  Alt-A"));
  EXPECT_EQ(panel->toolTip(), QString());
  EXPECT_EQ(grab->KeyCodesNotGrabbed(), std::vector<int>{});
}

TEST(HotKeyInUse, AFreeKeyShowsAsChosen) {
  ProgramSession session;
  auto* panel = session.Main().findChild<QLabel*>(QStringLiteral("TxtStatus(4)"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->text(), QStringLiteral("Hot Key:  Alt-A"));
  EXPECT_EQ(panel->toolTip(), QString());
}

}  // namespace
}  // namespace lintok::testing
