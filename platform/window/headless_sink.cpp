/*
 * Shows message boxes as UTF-8 text on a stream, standard error unless another is given, and
 * answers each at once: show lays the request out, write_box prints it, and the default button's
 * answer is returned.
 */
#include <iostream>

#include "platform/text/text.h"
#include "platform/window/message_box.h"

namespace platform::window {
namespace {

const char* icon_name(box_icon icon) {
  switch (icon) {
    case box_icon::error: return "error";
    case box_icon::question: return "question";
    case box_icon::warning: return "warning";
    case box_icon::information: return "information";
    case box_icon::none: break;
  }
  // box_icon::none gives null, so write_box prints no icon part.
  return nullptr;
}

std::string plain_caption(const box_button& button) { return text::wide_to_utf8(without_mnemonic(button.caption)); }

// message box "<caption>" (<icon>)
// | <each line of the text>
// buttons: <first> / *<default>* / <last> -> <answer>
void write_box(std::ostream& out, const box_layout& box) {
  out << "message box \"" << text::wide_to_utf8(box.caption) << '"';
  if (const char* icon = icon_name(box.icon)) out << " (" << icon << ')';
  out << '\n';
  const std::string text = text::wide_to_utf8(box.text);
  // lay_out has made every break "\n", so the text "a\r\nb" prints "| a" and "| b".
  for (const std::string_view line : text::split(text, '\n')) out << "| " << line << '\n';
  out << "buttons: ";
  for (std::size_t i = 0; i < box.buttons.size(); ++i) {
    if (i > 0) out << " / ";
    const bool is_default = i == box.default_index;
    out << (is_default ? "*" : "") << plain_caption(box.buttons[i]) << (is_default ? "*" : "");
  }
  // MB_YESNO | MB_DEFBUTTON2, for example, prints "buttons: Yes / *No* -> No"; std::endl flushes
  // the whole box out before show returns.
  out << " -> " << plain_caption(box.buttons[box.default_index]) << std::endl;
}

}  // namespace

headless_sink::headless_sink() : out_(&std::cerr) {}
headless_sink::headless_sink(std::ostream& out) : out_(&out) {}

int headless_sink::show(const message_box_request& request) {
  const box_layout box = lay_out(request);
  write_box(*out_, box);
  return box.default_answer();
}

}  // namespace platform::window
