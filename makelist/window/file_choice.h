#pragma once
// The file dialog: its settings, and its test of the chosen file (only tool-list files are read).
#include <filesystem>
#include <optional>
#include <string>

#include "platform/window/modal_kit.h"

namespace makelist {

// The open-file dialog over tool-list files ("*.tls"), titled with the program's title, opened in
// the exchange directory. The chosen file, or nothing when it was cancelled.
std::optional<std::filesystem::path> ShowOpenDialog(platform::window::modal_kit& windows,
                                                    const std::wstring& exchange_directory);

// Whether the name's extension (the text after its last ".", blanks trimmed, in any letter case)
// is "TLS". A name without "." is its own extension, so only "tls" itself passes then.
bool is_tool_list_file_name(const std::filesystem::path& chosen);

}  // namespace makelist
