#pragma once
// The program's message boxes. Every message it shows goes through the window kit's current sink:
// a real box on a display, a line on standard error when headless, a recording in tests.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/exception_description.h"
#include "platform/window/message_box.h"

namespace makelist {

// The line break inside every message of the program.
inline const std::wstring cr = L"\r";
// The title of every box that names the program's own.
inline const std::wstring program_title = L"QM-MakeList ";
// The title of boxes that name none: the program's name, as the system gives it.
inline const std::wstring default_title = L"QMMakeList";

// A box with the text, the caption, an OK button and the icon (none by default).
void show_message(const std::wstring& text, const std::wstring& caption, platform::window::box_style icon = 0);

// ShowIfMessages: the text in a box with an OK button and the program's title.
void ShowIfMessages(const std::wstring& text, const std::wstring& title = program_title);

// The message of a failure: "Error:", its number and its description, with an exclamation mark.
void show_error(const platform::com::exception_description& error);

// CustomMsgBox: the prompt with one button per caption, left to right; the answer is the pressed
// button's position from 0. Neither Escape nor the close box answers it; headless, the first
// button does.
int CustomMsgBox(const std::wstring& prompt, const std::wstring& title, const std::vector<std::wstring>& captions);

}  // namespace makelist
