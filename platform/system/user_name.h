#pragma once
// The name of the user the program runs for, as GetUserName gives it on the original platform.
#include <string>

namespace platform {

// The login name of the process's effective user (UTF-8); the empty text when the system has no
// name for that user or cannot say.
std::string login_name();

}  // namespace platform
