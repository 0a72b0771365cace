// SPDX-License-Identifier: Apache-2.0
// What a Qt key event means to the workbench's key handlers: the key code
// of the key that went down, the Shift/Ctrl/Alt state, and the 8-bit
// character the key types.
#pragma once

#include <QKeyEvent>

namespace lintok {

// Key code of the physical key, as the key-down handlers number them: letters
// and top-row digits by their capital and digit, the keypad's digits 96 to
// 105 and its decimal point 110, the navigation and editing keys End 35,
// Home 36, Left 37, Up 38, Right 39, Down 40, Insert 45, Delete 46, F1 112,
// and the punctuation keys by their US-layout codes 186 to 222. 0 for a key
// with no code.
int VirtualKeyCode(int qt_key, Qt::KeyboardModifiers modifiers);
int VirtualKeyCode(const QKeyEvent& event);

// The Shift (1), Ctrl (2) and Alt (4) bits.
int ShiftState(Qt::KeyboardModifiers modifiers);

// The character code the key types: 8 for Backspace, 13 for Enter, 27 for
// Escape, 1 to 26 for Ctrl with a letter, the byte of a printable character
// (Windows-1252 above 127). 0 when the key types nothing, when Alt is held,
// and for a character that has no byte.
int TypedCharacter(const QKeyEvent& event);

}  // namespace lintok
