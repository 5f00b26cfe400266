/*
 * Reads the database folder from the current user's registry anew on each call.
 */
#include "makelist/core/quillmark_path.h"

#include "foundation/wl_registry/wl_registry.h"

namespace makelist {

std::wstring quillmark_app_path() {
  return ucl::WLRegistry().getValue(ucl::hkey_current_user, L"Software\\Harlund\\Quillmark", L"QMAppPath").to_text();
}

}  // namespace makelist
