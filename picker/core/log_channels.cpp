#include "picker/core/log_channels.h"

#include <memory>

#include "platform/text/text.h"

namespace qmte {

using platform::logging::default_manager;

platform::logging::log& AppLog() {
  static platform::logging::log& channel = default_manager().get(app_log_name);
  return channel;
}

platform::logging::log& DebugLog() {
  static platform::logging::log& channel = default_manager().get(debug_log_name);
  return channel;
}

void set_up_logs(platform::logging::manager& logs, const std::optional<std::filesystem::path>& file, bool debug) {
  if (file) {
    const std::string_view writing = debug ? std::string_view("*") : app_log_name;
    logs.add_modifier(app_log_name, "time", 1,
                      platform::logging::time_prefix(std::string(platform::logging::standard_time_format)));
    logs.add_modifier(writing, "line end", 2, platform::logging::line_end());
    logs.add_writer(writing, std::make_shared<platform::logging::append_file_writer>(*file));
  }
  logs.mark_set_up();
}

std::string log_text(std::wstring_view text) { return platform::text::wide_to_utf8(text); }

std::string without_line_end(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace qmte
