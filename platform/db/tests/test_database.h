#pragma once
// A small database of the stand-in in a temporary folder, for the tests of both faces: a
// front-end with its version table (with a rollback journal, as Quillmark's) linking a back-end
// with a few tools and parts (with a write-ahead log).
#include <filesystem>
#include <string>

#include "platform/testing/temp_folder.h"

namespace platform::db::testing {

using platform::test_support::temp_folder;

struct test_files {
  std::filesystem::path front_end;
  std::filesystem::path back_end;
  std::filesystem::path workgroup;
};

// Builds front-end (Quillmark.mde), back-end (QMData.mdb) and workgroup (system.mdw, with the user
// "Admin" without password and "anna" with the password "S3cret'x"). `link_type` is the type of the
// front-end's link rows ("LINK" or "PASS-THROUGH").
test_files build_test_database(const std::filesystem::path& folder, const std::wstring& link_type = L"LINK");

std::wstring connection_string(const test_files& files);

}  // namespace platform::db::testing
