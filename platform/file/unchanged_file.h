#pragma once
// A file that is to be written anew but already holds exactly the new bytes is left as it is,
// only its modification time set, as if it had been written: renaming a new file over an existing
// one costs far more than reading and comparing a small file. Its readers take a changed time as
// the sign that the file was made.
//
//   if (!platform::file::touch_if_unchanged(target, bytes)) ...   // write the file anew
#include <filesystem>
#include <string_view>

namespace platform::file {

// When `file` is a regular file of its own (no link, no other name shares it) that holds exactly
// `content`, sets its modification time to now and returns true. Otherwise (another content,
// another kind of file, no file, or any failure, such as a file its caller does not own) returns
// false and nothing has changed.
bool touch_if_unchanged(const std::filesystem::path& file, std::string_view content);

}  // namespace platform::file
