#pragma once
// The user database's entry of the process's effective user, behind login_name() and
// home_folder(). Two implementations, one linked into each program: the system's lookup, and
// the local user file for a fully static program (qm_lean_program in cmake/qm_helpers.cmake).
#include <pwd.h>

#include <vector>

namespace platform::details {

// The entry, or nothing when the database has none or cannot be read; `buffer` holds its texts.
const passwd* own_user_entry(passwd& entry, std::vector<char>& buffer);

}  // namespace platform::details
