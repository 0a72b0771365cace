// SPDX-License-Identifier: Apache-2.0
// The main window's menu tree as it is designed: every item's caption and
// help topic, for the layer that builds the real menus. The captions of the
// preference items change at run time (frmLintok sets them); these are the
// captions before the window loads.
#pragma once

#include <array>
#include <string_view>

namespace lintok {

struct MenuDesign {
  std::string_view name;     // the item's name in frmLintok
  std::string_view parent;   // empty for the menu bar
  std::string_view caption;  // "-" is a separator
  int help_topic;            // -1 for none
};

inline constexpr std::array<MenuDesign, 19> kMainMenus{{
    {"mnuFile", "", "&File", 100},
    {"mnuCopy", "mnuFile", "&Copy", 150},
    {"mnuPref", "mnuFile", "&Preferences", 100},
    {"mnuHrc", "mnuPref", "&H.R.C.          Disabled", 100},
    {"mnuLoc", "mnuPref", "&Location       Below", 100},
    {"mnuDispChksum", "mnuPref", "&DisplayChk   Disabled", 100},
    {"mnuFormat", "mnuPref", "&Format          Font Image", 100},
    {"mnuTimg", "mnuFormat", "&Font Image", 25},
    {"mnuBmp", "mnuFormat", "&Bit Map", 50},
    {"mnuMeta", "mnuFormat", "&Metafile", 75},
    {"mnuHkey", "mnuPref", "Hot &Key         Alt-A", 700},
    {"mnuHotKey(0)", "mnuHkey", "Alt-&A", 700},
    {"mnuHotKey(1)", "mnuHkey", "Alt-&B", 700},
    {"mnuHotKey(2)", "mnuHkey", "Alt-&C", 700},
    {"separator", "mnuFile", "-", -1},
    {"mnuExit", "mnuFile", "E&xit", -1},
    {"mnuBcode", "", "&Barcode", 125},
    {"mnuHelp", "", "&Help", 100},
    {"mnuAbout", "", "&About", 100},
}};

// Labels of the selection dialog.
inline constexpr std::string_view kDialogLabels[] = {"Symbology:-", "Symbology Options:-",
                                                     "Bar Code Font:-", "Size:-"};
inline constexpr std::string_view kDialogButtons[] = {"&Help", "C&ancel", "&Select"};

}  // namespace lintok
