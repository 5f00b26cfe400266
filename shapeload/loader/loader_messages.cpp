/*
 * Keeps the texts of the nine numbered loading messages and fills their placeholders.
 * show_loading_message looks a text up by its code and shows it in a warning box under the
 * loader's title, and show_library_message shows any text under the library's title.
 */
#include "shapeload/loader/loader_messages.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace shapeload {
namespace {

// One numbered message; its code is what callers pass to loading_message_text and
// show_loading_message.
struct loading_message {
  int code;
  std::wstring_view text;  // %1 and %2 stand for the parameters
};

// Searched one row at a time by code, so a code missing from the table reaches the throw below.
constexpr std::array<loading_message, 9> loading_messages{{
    {1, L"Invalid Transfer directory"},
    {2, L"Tool object reference is nothing"},
    {3, L"Error in Shape Creation Program or Geometry file\r\n'%1'\r\ndoesn't exist"},
    {4, L"Cannot open file '%1'"},
    {5, L"Error in Loading Geometry File '%1'  ReturnCode:%2"},
    {6, L"Error in loading Quillmark-Shapes:\r\n\r\n%1"},
    {7, L"Error in loading QuillmarkGeometry-Properties"},
    {8, L"Error in LoadProperties  ReturnCode:%1"},
    {9, L"Error in getting Quillmark-Shape  ReturnCode:%1"},
}};

}  // namespace

std::wstring loading_message_text(int code, std::initializer_list<std::wstring> parameters) {
  for (const auto& message : loading_messages) {
    if (message.code != code) continue;
    // The parameters are copied into a vector because an initializer_list cannot be indexed.
    const std::vector<std::wstring> values(parameters);
    std::wstring text;
    for (std::size_t i = 0; i < message.text.size(); ++i) {
      const wchar_t c = message.text[i];
      // Only a "%" followed by a digit from 1 to 9 is a placeholder, and any other "%" is copied
      // as it is. A placeholder with no parameter drops out, so code 5 given only "a.geo" yields
      // "Error in Loading Geometry File 'a.geo'  ReturnCode:".
      if (c == L'%' && i + 1 < message.text.size() && message.text[i + 1] >= L'1' && message.text[i + 1] <= L'9') {
        const std::size_t which = static_cast<std::size_t>(message.text[++i] - L'1');
        if (which < values.size()) text += values[which];
      } else {
        text += c;
      }
    }
    return text;
  }
  // Any code outside 1 to 9 throws, and no box is shown.
  throw std::invalid_argument("no loading message of that code");
}

int show_loading_message(int code, std::initializer_list<std::wstring> parameters) {
  using namespace platform::window;
  // With MB_OK as the only button, the returned value can only be the OK button.
  return show_message_box(
      {.text = loading_message_text(code, parameters), .caption = loader_title, .style = MB_OK | MB_ICONEXCLAMATION});
}

void show_library_message(const std::wstring& text, platform::window::box_style style) {
  platform::window::show_message_box({.text = text, .caption = library_title, .style = style});
}

}  // namespace shapeload
