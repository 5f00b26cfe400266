#include "picker/core/log_channels.h"

#include "platform/text/text.h"

namespace qmte {

platform::logging::log& AppLog() { return qmesprit::app_log(); }

platform::logging::log& DebugLog() { return qmesprit::debug_log(); }

void set_up_logs(const std::optional<std::filesystem::path>& file, bool debug) {
  if (file) {
    qmesprit::init_logs(*file, debug, app_log_name);
  } else {
    qmesprit::discard_logs();
  }
}

std::string log_text(std::wstring_view text) { return platform::text::wide_to_utf8(text); }

std::string without_line_end(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace qmte
