#pragma once
// The add-in in the host's user interface: one entry in the host's "Add-Ins" submenu that shows or
// hides the toolbar, followed by a separator, and the toolbar named after the add-in with a button
// for each of its two commands:
//   button  caption     command  screen tip (ToolBar key, default)               help string (key, default)
//   1       QMEsprit1   1        ScreenTip1, "Tool from Quillmark"              HelpString1, "get Tool from Quillmark"
//   2       QMEsprit2   2        ScreenTip2, "ToolList -> Quillmark"            HelpString2, "put the actuak Toollist to Quillmark"
// with the bitmaps Bitmaps/QMEsprit16-<n>.bmp and QMEsprit32-<n>.bmp beside the library. Both the
// connection and the shutdown first remove an entry and a toolbar of the add-in's name, so a host
// that ended without clean-up leaves nothing twice.
#include <array>
#include <string>

#include "addin/services/module_state.h"
#include "host/interfaces/application.h"

namespace addin::ui {

// The command identifiers the host gave for the user numbers 0 to 10 (only 0 to 2 are used).
using command_ids = std::array<long, 11>;

// The host's "Add-Ins" submenu: menu bar item 3, its item 17, SubMenu, each reached by name.
// A host without it fails here.
com_ptr<host::IMenu> find_add_in_menu(host::IApplication& application);

// The entry at the top of the submenu (running command 0) and a separator below it, after the
// leftovers of an earlier run are gone. Every failing step is skipped.
void put_menu_entry(const com_ptr<host::IMenu>& menu, const std::wstring& name, long command_id);
// Removes the entry and a separator that is then first. Every failing step is skipped.
void remove_menu_entry(const com_ptr<host::IMenu>& menu, const std::wstring& name);

// A new toolbar with its buttons, texts (from the language file, section "ToolBar") and bitmaps,
// at its saved position. Every failing step is skipped; the toolbar, or null when the host made
// none.
com_ptr<host::IToolbar> build_toolbar(module_state& state, const command_ids& ids);
// Removes the toolbar of the add-in's name from the host's toolbars; a failure is skipped.
void remove_toolbar(module_state& state);

}  // namespace addin::ui
