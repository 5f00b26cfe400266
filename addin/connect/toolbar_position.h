#pragma once
// Where the add-in's toolbar stood when the host last ended (module mToolBar), kept per user in
// HKEY_CURRENT_USER\Software\D.P.Technology\Esprit\<name> as decimal texts: "tbPosition" (the
// docking position), "tbTop" and "tbLeft". Both calls skip each failing step and report nothing.
#include <string>

#include "host/interfaces/commands.h"

namespace addin::mToolBar {

std::wstring toolbar_key(const std::wstring& name);

// Hides the toolbar, applies the saved docking position (codes 1 to 4) and coordinates, and shows
// it again; code 0 (also a missing or unreadable one) places it without docking it. Docked at the
// top (1) the top coordinate, at the bottom (4) too, and docked left or right (2, 3) the left one
// is moved by 10. Any other code leaves the toolbar as the host made it. A coordinate that is
// missing or not a number leaves that coordinate as it was.
void RestoreToolbarPosition(const host::com_ptr<host::IToolbar>& toolbar, const std::wstring& name);

// Writes "tbLeft", "tbTop" and "tbPosition", each value that can be read; without a toolbar nothing.
void SaveToolbarPosition(const host::com_ptr<host::IToolbar>& toolbar, const std::wstring& name);

}  // namespace addin::mToolBar
