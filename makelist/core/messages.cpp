/*
 * Builds each of the program's message boxes as one request to the window kit's show_message_box,
 * filling in text, caption, style and any custom buttons.
 */
#include "makelist/core/messages.h"

namespace makelist {

namespace window = platform::window;

void show_message(const std::wstring& text, const std::wstring& caption, window::box_style icon) {
  window::show_message_box({.text = text, .caption = caption, .style = window::MB_OK | icon});
}

void ShowIfMessages(const std::wstring& text, const std::wstring& title) { show_message(text, title); }

void show_error(const platform::com::exception_description& error) {
  // With error number 7 and text "x" the box reads "Error:", "Error Nr. 7" and "x" on three lines.
  show_message(L"Error:" + cr + L"Error Nr. " + std::to_wstring(error.number) + cr + error.text, program_title,
               window::MB_ICONEXCLAMATION);
}

int CustomMsgBox(const std::wstring& prompt, const std::wstring& title, const std::vector<std::wstring>& captions) {
  // An empty title falls back to the default title. MB_DEFBUTTON1 makes the first caption's button
  // the default, and the kit's answer is returned unchanged.
  return window::show_message_box({.text = prompt,
                                   .caption = title.empty() ? default_title : title,
                                   .style = window::MB_DEFBUTTON1,
                                   .custom_buttons = captions});
}

}  // namespace makelist
