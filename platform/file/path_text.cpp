/*
 * Converts paths to wide text and back through the text layer's system encoding, never the locale.
 */
#include "platform/file/path_text.h"

#include "platform/text/text.h"

namespace platform::file {

std::wstring path_to_text(const std::filesystem::path& path) { return text::system_to_wide(path.native()); }

std::filesystem::path text_to_path(std::wstring_view text) { return std::filesystem::path(text::wide_to_system(text)); }

}  // namespace platform::file
