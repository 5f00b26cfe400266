#include "addin/services/messages.h"

namespace addin {

int show_message(const std::wstring& text, platform::window::box_style style) {
  return platform::window::show_message_box({.text = text, .caption = addin_title, .style = style});
}

}  // namespace addin
