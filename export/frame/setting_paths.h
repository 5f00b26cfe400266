#pragma once
// Paths as the export program's settings hold them. Texts from the command line and the
// configuration file are UTF-8, texts from the registry and the environment come in the ANSI code
// page; in both "\" counts as a folder separator. A path leaves the program (log line, connection
// string, environment variable, argument vector) in its native form, path.string().
//
// A path is completed against a folder when a relative path is put below that folder; an absolute
// path and an empty path stay as they are. The program's initial directory is the current
// directory while the options are read, before the export run changes it.
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/program/paths.h"
#include "platform/file/setting_path.h"

namespace qmesprit {

using platform::file::path_from_setting;
std::filesystem::path path_from_ansi(std::string_view ansi_text);
// The native form in the ANSI code page, for the foundation's narrow environment calls.
std::string ansi_text(const std::filesystem::path& path);

// The path completed against the initial directory.
std::filesystem::path complete_path(const std::filesystem::path& path);

// The path completed against the initial directory; when that names an existing directory, the
// directory with `file_name` appended.
std::filesystem::path resolve_dir_or_path(const std::filesystem::path& path, std::string_view file_name);

// The path completed against the folder of `file`, which is itself first completed against the
// initial directory: complete_beside("shapes", output file) lies below the output directory.
std::filesystem::path complete_beside(const std::filesystem::path& path, const std::filesystem::path& file);

}  // namespace qmesprit
