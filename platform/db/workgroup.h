#pragma once
// The workgroup file (system.mdw): the accounts that may open a Quillmark database, and the
// workgroup's identity. It is a small SQLite file of user names (compared without regard to case)
// and passwords kept only as salted PBKDF2-HMAC-SHA256 hashes; passwords compare exactly. A user
// without a password keeps no hash: the hash of an empty password would hide nothing, and
// checking it would cost every program's start-up a hashing run.
//
// A login is always checked against a workgroup: the one the caller names, else the engine's
// default workgroup. A database secured by a workgroup records that workgroup's identity and opens
// only for a login checked against the same workgroup.
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/db/errors.h"

namespace platform::db {

// Where the engine's default workgroup is set, as Jet keeps it: this value under HKLM.
inline constexpr std::wstring_view engine_settings_key = L"Software\\Microsoft\\Jet\\4.0\\Engines";
inline constexpr std::wstring_view system_db_value = L"SystemDB";
inline constexpr std::string_view workgroup_file_name = "system.mdw";

// The table of a database file that records the identity of the workgroup that secures it.
inline constexpr std::string_view securing_table_name = "MSysWorkgroup";

// A new workgroup, with an identity of its own, holds the one user "Admin" without a password, as
// a new Jet workgroup does. An existing file is replaced.
void create_workgroup(const std::filesystem::path& file);

// Adds the user or gives an existing one a new password (an empty one removes it).
void set_workgroup_user(const std::filesystem::path& file, std::wstring_view user, std::wstring_view password);

// The workgroup a login that names none is checked against: the file that SystemDB names, else
// system.mdw beside the database when it is there. Empty when neither is: the engine's built-in
// workgroup, in which only "Admin" without a password exists and which secures no database.
std::filesystem::path default_workgroup(const std::filesystem::path& database);

// Checks a login against the workgroup file (empty: the built-in workgroup) and gives the
// workgroup's identity, empty for the built-in one. An empty user name stands for "Admin".
// Failures are raised in the words of the face: a workgroup file that is missing or damaged (one
// that is no workgroup, or whose user's hash names an iteration count no writer uses), or a wrong
// user name or password.
std::string check_login(face dialect, const std::filesystem::path& workgroup, std::wstring_view user,
                        std::wstring_view password);

// Secures the database file by the workgroup: records the workgroup's identity in it, giving a
// workgroup that has none an identity first.
void secure_database(const std::filesystem::path& database, const std::filesystem::path& workgroup);

// Raises "no permission" for `file` when the database that the connection holds under `schema`
// ("main" or an attached name) records a securing workgroup other than `workgroup_id`.
void check_secured_by(face dialect, sqlite3* db, const std::string& schema, std::string_view workgroup_id,
                      const std::filesystem::path& file);

}  // namespace platform::db
