#pragma once
// Where the Quillmark database lies: the registry value that the database program maintains.
#include <string>

namespace makelist {

// QMAppPath under Software\Harlund\Quillmark in HKEY_CURRENT_USER, read anew by a new WLRegistry
// object: the database folder with its closing separator, or the empty text when it is missing.
std::wstring quillmark_app_path();

}  // namespace makelist
