#pragma once
// The workgroup file (system.mdw): the accounts that may open a Quillmark database. It is a small
// SQLite file of user names (compared without regard to case) and passwords kept only as salted
// PBKDF2-HMAC-SHA256 hashes; passwords compare exactly.
#include <filesystem>
#include <string_view>

#include "platform/db/errors.h"

namespace platform::db {

// A new workgroup holds the one user "Admin" with an empty password, as a new Jet workgroup does.
// An existing file is replaced.
void create_workgroup(const std::filesystem::path& file);

// Adds the user or gives an existing one a new password.
void set_workgroup_user(const std::filesystem::path& file, std::wstring_view user, std::wstring_view password);

// Checks a login. An empty user name stands for "Admin". An empty workgroup path stands for the
// default workgroup, in which only "Admin" without a password exists. Failures are raised in the
// words of the face: a missing workgroup file, or a wrong user name or password.
void check_login(face dialect, const std::filesystem::path& workgroup, std::wstring_view user,
                 std::wstring_view password);

}  // namespace platform::db
