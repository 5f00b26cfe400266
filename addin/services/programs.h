#pragma once
// Files and programs as the add-in's commands use them.
#include <filesystem>
#include <string>
#include <vector>

namespace platform::file {
class file_lock;
}

namespace addin::global {

// Whether a file or a folder of that path exists.
bool FileExists(const std::filesystem::path& path);

// Starts the program and waits, without a time limit, until that very child has ended. The
// command is an argument vector: the program's path first, then each argument, every piece
// reaching the program exactly as given (blanks and all; nothing is quoted or split); the one way
// the add-in starts programs. A program that cannot be started fails with a _com_error carrying
// its Win32 code and the system's text; nothing is shown here.
void ShellAndWait(const std::vector<std::wstring>& command);
// The same, the program holding the lock together with the add-in: it stays taken until both have
// ended, whichever of them ends first.
void ShellAndWait(const std::vector<std::wstring>& command, const platform::file::file_lock& shared_lock);

}  // namespace addin::global
