#include "export/frame/logs.h"

#include <memory>
#include <string>


namespace qmesprit {
namespace {

// Order indexes of the line layout: the name prefix and the line end commute; the time prefix
// comes last, so it stands in front of the name prefix.
constexpr int layout_order = 100;
constexpr int time_order = 101;
constexpr std::string_view name_prefix_modifier = "prefix";

}  // namespace

platform::logging::log& app_log() { return platform::logging::current_manager().get(app_log_name); }

platform::logging::log& debug_log() { return platform::logging::current_manager().get(debug_log_name); }

std::ostream& write_wide_to_log(std::ostream& out, std::wstring_view text) { return out << utf8{text}; }

namespace {

// `timed_logs` is "*" or the name of the one log whose lines carry the time prefix.
void set_up_file_logging(const std::filesystem::path& log_file, bool all_logs, std::string_view application_log,
                         std::string_view timed_logs) {
  platform::logging::manager& kit = platform::logging::current_manager();
  kit.add_modifier("*", std::string(name_prefix_modifier), layout_order, platform::logging::name_prefix());
  kit.add_modifier("*", "line_end", layout_order, platform::logging::line_end());
  kit.add_modifier(timed_logs, "time", time_order,
                   platform::logging::time_prefix(std::string(platform::logging::standard_time_format)));
  kit.add_writer(all_logs ? "*" : application_log, std::make_shared<platform::logging::append_file_writer>(log_file));
  kit.remove_modifier(application_log, name_prefix_modifier);
  kit.mark_set_up();
}

}  // namespace

void init_logs(const std::filesystem::path& log_file, bool all_logs) {
  set_up_file_logging(log_file, all_logs, app_log_name, "*");
}

void init_logs(const std::filesystem::path& log_file, bool all_logs, std::string_view application_log) {
  set_up_file_logging(log_file, all_logs, application_log, application_log);
}

void discard_logs() { platform::logging::current_manager().mark_set_up(); }

}  // namespace qmesprit
