#pragma once
// The add-in's message boxes: every box that names no title of its own carries "QMEsprit".
#include <filesystem>
#include <string>
#include <vector>

#include "addin/services/module_state.h"
#include "platform/window/message_box.h"

namespace addin {

// The add-in's name: the title of its boxes and the source of the errors it raises.
inline constexpr wchar_t addin_title[] = L"QMEsprit";

// Shows the box through the current message sink and gives its answer.
int show_message(const std::wstring& text, platform::window::box_style style = platform::window::MB_OK);

// One box for the tools or records of a file that were passed over (unreadable_numbers.h): the
// language text of section "MSG", the file, then one line each. Nothing when there are none, so a
// file with many such lines asks for one OK.
void report_passed_over(module_state& state, const std::wstring& key, const std::wstring& english,
                        const std::filesystem::path& file, const std::vector<std::wstring>& lines);

}  // namespace addin
