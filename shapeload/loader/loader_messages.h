#pragma once
// The loader's message boxes. The loading methods show numbered messages (codes 1 to 9) with the
// loader's title, only when their caller did not ask for silence; a few boxes of the geometry
// classes are shown whatever the caller asked.
#include <initializer_list>
#include <string>

#include "platform/window/message_box.h"

namespace shapeload {

inline constexpr wchar_t loader_title[] = L"Quillmark-Esprit-Graphic";
// The library's own name, the title of the boxes that have none of their own.
inline constexpr wchar_t library_title[] = L"QMEspritGetShape";

// The text of a loading message, its parameters put in place of %1 and %2.
std::wstring loading_message_text(int code, std::initializer_list<std::wstring> parameters);

// m_ShowMessage: the loading message in a box with the warning icon, an OK button and the
// loader's title; the pressed button.
int show_loading_message(int code, std::initializer_list<std::wstring> parameters);

// A box with the library's title, shown even while the loading methods are silenced.
void show_library_message(const std::wstring& text, platform::window::box_style style);

}  // namespace shapeload
