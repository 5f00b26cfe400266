#pragma once
// The user the program runs for: the name GetUserName gives on Windows, and the home folder where
// the stand-ins keep what Windows keeps in the user's profile.
#include <filesystem>
#include <string>

namespace platform {

// The login name of the process's effective user (UTF-8); the empty text when the system has no
// name for that user or cannot say.
std::string login_name();

// HOME when it is set and not empty, else the home folder the user database names for the
// process's effective user (empty when it names none).
std::filesystem::path home_folder();

}  // namespace platform
