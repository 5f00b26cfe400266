#include "foundation/logs/logs.h"

#include <memory>
#include <string>

namespace ucl::logs {
namespace {

// Order indexes of the line layout: the name prefix and the line end commute; the time prefix
// comes last, so it stands in front of the name prefix.
constexpr int layout_order = 100;
constexpr int time_order = 101;
constexpr std::string_view name_prefix_modifier = "prefix";

}  // namespace

platform::logging::log& app_log() { return platform::logging::current_manager().get(app_log_name); }

platform::logging::log& debug_log() { return platform::logging::current_manager().get(debug_log_name); }

void log_to_file(const std::filesystem::path& file, bool all_logs, timed_logs timed, std::string_view application_log) {
  namespace logging = platform::logging;
  logging::manager& kit = logging::current_manager();
  kit.add_modifier("*", std::string(name_prefix_modifier), layout_order, logging::name_prefix());
  kit.add_modifier("*", "line_end", layout_order, logging::line_end());
  kit.add_modifier(timed == timed_logs::every_log ? "*" : application_log, "time", time_order,
                   logging::time_prefix(std::string(logging::standard_time_format)));
  kit.add_writer(all_logs ? "*" : application_log, std::make_shared<logging::append_file_writer>(file));
  kit.remove_modifier(application_log, name_prefix_modifier);
  kit.mark_set_up();
}

void discard_logs() { platform::logging::current_manager().mark_set_up(); }

}  // namespace ucl::logs
