// SPDX-License-Identifier: Apache-2.0
// The main window as it is designed: its caption, the captions of its labels
// and status panels, and the menu tree with every item's caption, check mark,
// state and help topic. The layer that builds the real window makes the menus
// from this; frmLintok gives every control its designed caption from here
// before any handler runs. The captions of the preference items and the
// panels change at run time (frmLintok sets them).
#pragma once

#include <array>
#include <string_view>

namespace lintok {

struct MenuDesign {
  std::string_view name;     // the item's name in frmLintok
  std::string_view parent;   // empty for the menu bar
  std::string_view caption;  // "-" is a separator
  int help_topic;            // -1 for none
  bool checked = false;
  bool enabled = true;
};

inline constexpr std::array<MenuDesign, 19> kMainMenus{{
    {"mnuFile", "", "&File", 100},
    {"mnuCopy", "mnuFile", "&Copy", 150},
    {"mnuPref", "mnuFile", "&Preferences", 100},
    {"mnuHrc", "mnuPref", "&H.R.C.          Disabled", 100, false, false},
    {"mnuLoc", "mnuPref", "&Location       Below", 100, true, false},
    {"mnuDispChksum", "mnuPref", "&DisplayChk   Disabled", 100, false, false},
    {"mnuFormat", "mnuPref", "&Format          Font Image", 100},
    {"mnuTimg", "mnuFormat", "&Font Image", 25, true},
    {"mnuBmp", "mnuFormat", "&Bit Map", 50},
    {"mnuMeta", "mnuFormat", "&Metafile", 75},
    {"mnuHkey", "mnuPref", "Hot &Key         Alt-A", 700},
    {"mnuHotKey(0)", "mnuHkey", "Alt-&A", 700, true},
    {"mnuHotKey(1)", "mnuHkey", "Alt-&B", 700},
    {"mnuHotKey(2)", "mnuHkey", "Alt-&C", 700},
    {"separator", "mnuFile", "-", -1},
    {"mnuExit", "mnuFile", "E&xit", -1},
    {"mnuBcode", "", "&Barcode", 125},
    {"mnuHelp", "", "&Help", 100},
    {"mnuAbout", "", "&About", 100},
}};

// The item of kMainMenus named `name`; null for a name that is none.
constexpr const MenuDesign* FindMenuDesign(std::string_view name) {
  for (const MenuDesign& item : kMainMenus)
    if (item.name == name) return &item;
  return nullptr;
}

inline constexpr std::string_view kMainWindowCaption =
    "LINTOK   Ver 1.15         Barcode by Orvane";
// Label1, Label2 and the hidden Label3.
inline constexpr std::string_view kMainLabels[] = {"Barcode Data:-", "Data - Suppliment:-",
                                                   "Entry No:  1"};
// The status panels TxtStatus(0) to TxtStatus(4), in this order.
enum StatusPanel : int { kCopyModePanel, kHrcPanel, kLocationPanel, kCheckPanel, kHotKeyPanel };
inline constexpr std::array<std::string_view, 5> kStatusPanels{
    "Copy Mode:  Font", "H.R.C.:  Off", "Location:  Below", "Disp Chk:  Off", "Hot Key:  Alt-A"};

// Labels of the selection dialog.
inline constexpr std::string_view kDialogLabels[] = {"Symbology:-", "Symbology Options:-",
                                                     "Bar Code Font:-", "Size:-"};
inline constexpr std::string_view kDialogButtons[] = {"&Help", "C&ancel", "&Select"};

}  // namespace lintok
