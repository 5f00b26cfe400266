#include <algorithm>

#include "platform/window/message_box.h"

namespace platform::window {
namespace {

// The buttons of each style, left to right, with the captions the system's own boxes carry.
std::vector<box_button> style_buttons(box_style buttons) {
  switch (buttons) {
    case MB_OKCANCEL: return {{L"OK", IDOK}, {L"Cancel", IDCANCEL}};
    case MB_ABORTRETRYIGNORE: return {{L"&Abort", IDABORT}, {L"&Retry", IDRETRY}, {L"&Ignore", IDIGNORE}};
    case MB_YESNOCANCEL: return {{L"&Yes", IDYES}, {L"&No", IDNO}, {L"Cancel", IDCANCEL}};
    case MB_YESNO: return {{L"&Yes", IDYES}, {L"&No", IDNO}};
    case MB_RETRYCANCEL: return {{L"&Retry", IDRETRY}, {L"Cancel", IDCANCEL}};
    default: return {{L"OK", IDOK}};
  }
}

// A box with a Cancel button is cancelled by Escape and the close box; a box with only OK is
// answered OK by them; boxes that need a real decision cannot be dismissed that way.
std::optional<int> style_cancel_answer(box_style buttons) {
  switch (buttons) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL: return IDCANCEL;
    case MB_ABORTRETRYIGNORE:
    case MB_YESNO: return std::nullopt;
    default: return IDOK;
  }
}

box_icon icon_of(box_style style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONERROR: return box_icon::error;
    case MB_ICONQUESTION: return box_icon::question;
    case MB_ICONWARNING: return box_icon::warning;
    case MB_ICONINFORMATION: return box_icon::information;
    default: return box_icon::none;
  }
}

std::wstring with_plain_line_breaks(std::wstring_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'\r') {
      out.push_back(text[i]);
      continue;
    }
    out.push_back(L'\n');
    if (i + 1 < text.size() && text[i + 1] == L'\n') ++i;
  }
  return out;
}

}  // namespace

bool box_layout::has_answer(int answer) const {
  return std::any_of(buttons.begin(), buttons.end(), [answer](const box_button& b) { return b.answer == answer; });
}

box_layout lay_out(const message_box_request& request) {
  box_layout box;
  box.caption = request.caption;
  box.text = with_plain_line_breaks(request.text);
  box.icon = icon_of(request.style);
  if (request.custom_buttons.empty()) {
    box.buttons = style_buttons(request.style & MB_TYPEMASK);
    box.cancel_answer = style_cancel_answer(request.style & MB_TYPEMASK);
  } else {
    for (std::size_t i = 0; i < request.custom_buttons.size(); ++i)
      box.buttons.push_back({request.custom_buttons[i], static_cast<int>(i)});
  }
  const std::size_t wanted_default = (request.style & MB_DEFMASK) >> 8;
  box.default_index = wanted_default < box.buttons.size() ? wanted_default : 0;
  return box;
}

std::wstring without_mnemonic(std::wstring_view caption) {
  std::wstring out;
  out.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // A mark stands before the character it marks; "&&" thus yields the second "&".
    if (caption[i] == L'&' && ++i == caption.size()) break;
    out.push_back(caption[i]);
  }
  return out;
}

}  // namespace platform::window
