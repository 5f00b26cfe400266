/*
 * Decides whether a run makes shapes and which tools need one, then starts the shape generator per
 * tool and checks the file it should write. shapes_enabled gates the run once, and
 * tool_needs_shape filters each tool with the first reason that applies. make_shape builds the
 * file name, notes its write time, runs the generator and compares the time afterwards. Failures
 * become warnings in the settings rather than errors, and each skipped tool's reason goes to the
 * application log.
 */
#include "export/frame/shape_generator_start.h"

#include <optional>
#include <system_error>

#include <boost/algorithm/string/trim.hpp>

#include "export/frame/frame_messages.h"
#include "export/frame/logs.h"
#include "export/frame/tool_records.h"
#include "foundation/errors/error_text.h"
#include "platform/file/file.h"
#include "platform/file/path_text.h"
#include "platform/process/process.h"
#include "platform/system/system_message.h"
#include "platform/text/text.h"

namespace qmesprit {
namespace {

// Tools of this type never get a shape; it is the first check in tool_needs_shape.
constexpr int tool_type_without_shape = 16;

// When the file was last written; nothing when there is no such file.
std::optional<std::filesystem::file_time_type> last_written(const std::filesystem::path& file) {
  // With the error_code overload a missing file does not throw; any lookup error, not only
  // absence, gives nothing.
  std::error_code not_there;
  const auto time = std::filesystem::last_write_time(file, not_there);
  if (not_there) return std::nullopt;
  return time;
}

// The system's text of a start failure, without its closing line break.
std::wstring start_error_text(platform::win32_error code) {
  return platform::without_line_end(ucl::errors::last_error_text(code, std::wstring_view()));
}

}  // namespace

bool shapes_enabled(app_settings& settings) {
  if (settings.skip_shape_gen) {
    if (auto line = app_log().line()) line << "Skipping shape generation due to skip_shape_gen parameter";
    return false;
  }
  // An empty path and a path that names no file get different warning keys.
  if (settings.shape_app_path.empty()) {
    settings.add_warning(frame_text("warn_shapeapp_empty"));
    return false;
  }
  std::error_code not_there;
  // A directory fails is_regular_file as a missing path does, and a lookup error counts as false
  // instead of throwing.
  if (std::filesystem::is_regular_file(settings.shape_app_path, not_there)) return true;
  settings.add_warning(frame_text("warn_shapeapp_invalid", {platform::file::path_to_text(settings.shape_app_path)}));
  return false;
}

void clear_shape_folder(const app_settings& settings) { platform::file::remove_leftovers(settings.shape_dir); }

bool tool_needs_shape(int tool_type, const current_record& tool, const app_settings& settings) {
  // The first matching check wins: a tool of type 16 logs only that reason, even if its fields
  // also carry "/ES".
  const char* reason = nullptr;
  if (tool_type == tool_type_without_shape) {
    reason = "Skipped shape app due to tool type 16";
  } else if (field_contains_tag(tool, L"Tool_C14", L"/ES")) {
    reason = "Skipped shape app due to /ES tag in Tools.C14";
  } else if (field_contains_tag(tool, L"Tool_C15", L"/ES")) {
    reason = "Skipped shape app due to /ES tag in Tools.C15";
  } else if (!settings.ignore_transferred_flag && read_record_field(L"ZURazuvo transferred", tool).to_bool()) {
    reason = "Skipped shape app due to ZURazuvo.trasferred flag";
  } else if (field_exist(L"UserModel", tool) && read_record_field(L"UserModel", tool).to_bool()) {
    reason = "Skipped shape app due to ZURazuvo.UserModel flag";
  }
  if (!reason) return true;
  if (auto line = app_log().line()) line << reason;
  return false;
}

bool run_shape_app(long tool_number, app_settings& settings) {
  // Example: tool 42 with shape_args {"/P", "/out", "/GEO"} gives "/T 42 /P /out /GEO".
  std::vector<std::string> arguments{"/T", std::to_string(tool_number)};
  arguments.insert(arguments.end(), settings.shape_args.begin(), settings.shape_args.end());
  // The command line is built for the log and the warning before the program is put in front, so
  // it holds only the arguments.
  const std::string command_line = platform::process::display_command_line(arguments);
  const std::string program = settings.shape_app_path.string();
  if (auto line = app_log().line()) line << "Starting shape app: " << program << " " << command_line;

  arguments.insert(arguments.begin(), program);
  const platform::process::start_result started = platform::process::run_and_wait(arguments);
  // Only a start that fails counts here; a generator that starts and then fails still gives true,
  // which make_shape catches by the file time.
  if (started.started) return true;
  settings.add_warning(
      frame_text("warn_shapeapp_error", {platform::file::path_to_text(program),
                                         platform::text::utf8_to_wide(command_line), start_error_text(started.error)}));
  return false;
}

std::filesystem::path shape_file_path(long tool_number, const app_settings& settings) {
  // The format is compared exactly with "GEO"; any other value, empty included, gives ".dxf".
  const char* extension = settings.shape_format == "GEO" ? ".geo" : ".dxf";
  // The generator takes the prefix without the blanks around it.
  const std::string prefix = boost::algorithm::trim_copy(settings.shape_prefix);
  // Example: prefix "  T " and tool 7 in GEO format give the shape folder joined with "T7.geo".
  return settings.shape_dir / (prefix + std::to_string(tool_number) + extension);
}

shape_outcome make_shape(long tool_number, app_settings& settings) {
  const std::filesystem::path file = shape_file_path(tool_number, settings);
  // Compared with the file's own time before the start, not with the clock: file times are coarser
  // than the clock, and a generator that writes at once could seem to have written before it began.
  const auto before = last_written(file);
  if (!run_shape_app(tool_number, settings)) return shape_outcome::not_started;
  const auto after = last_written(file);
  // A new file has no earlier time and so counts as made. A file still carrying its earlier time,
  // or one that is gone afterwards, counts as missing.
  if (after && after != before) return shape_outcome::made;
  if (auto line = app_log().line())
    line << "No shape was made for tool " << tool_number << ": " << file.string()
         << (after ? " was not written again" : " does not exist");
  settings.add_warning(frame_text("warn_shape_missing", {std::to_wstring(tool_number)}));
  return shape_outcome::missing;
}

}  // namespace qmesprit
