#pragma once
// The add-in's message boxes: every box that names no title of its own carries "QMEsprit".
#include <string>

#include "platform/window/message_box.h"

namespace addin {

// The add-in's name: the title of its boxes and the source of the errors it raises.
inline constexpr wchar_t addin_title[] = L"QMEsprit";

// Shows the box through the current message sink and gives its answer.
int show_message(const std::wstring& text, platform::window::box_style style = platform::window::MB_OK);

}  // namespace addin
