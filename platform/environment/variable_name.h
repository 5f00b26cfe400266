#pragma once
// Shared by the process and the machine variables: what a variable name may be.
#include <string_view>

namespace platform::environment {

// Not empty, and without "=" or NUL.
bool is_valid_variable_name(std::wstring_view name);

}  // namespace platform::environment
