#pragma once
// The start of the port application with the user's choice: the program, "/" and the letter (T, L
// or M), and the number, as three arguments; the picker waits for it to end.
#include <cstdint>
#include <string>

class QWidget;

namespace qmte {

// Logs the command line and the outcome; a failed start is shown in a message box owned by `owner`.
// True when the program ran.
bool ExecutePortApplication(const std::string& port_name, wchar_t letter, std::int32_t number,
                            QWidget* owner = nullptr);

}  // namespace qmte
