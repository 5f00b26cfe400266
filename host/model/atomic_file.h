#pragma once
// Replacing a file as one step: the new content goes to a temporary file in the same folder,
// which then takes the file's place, so a reader (or a crash) finds the old or the new content,
// never a part of it.
#include <filesystem>
#include <string_view>

namespace host::model {

// Fails with a _com_error naming the file; the old file is then untouched.
void replace_file_atomically(const std::filesystem::path& file, std::string_view content);

}  // namespace host::model
