/*
 * Runs the start in a fixed order: log the command line, parse options and resolve paths, open one
 * database connection, then run the main presenter through the modal kit. Each failing step shows
 * an error box and returns 0. Otherwise the result is the exit code the main presenter reports.
 */
#include "picker/run/run.h"

#include <boost/format.hpp>
#include <boost/program_options/errors.hpp>

#include "foundation/errors/checked_retcode.h"
#include "foundation/errors/error_text.h"
#include "foundation/program/invocation.h"
#include "foundation/utils/classic_platform_info.h"
#include "foundation/utils/file_version.h"
#include "picker/core/log_channels.h"
#include "picker/core/msg_exception.h"
#include "picker/core/option_text.h"
#include "picker/core/picker_messages.h"
#include "picker/db/database.h"
#include "picker/presenters/main_presenter.h"
#include "platform/window/message_box.h"

namespace qmte {
namespace {

namespace po = boost::program_options;
namespace window = platform::window;

// The HRESULT the connection check treats as a failed login, which gets the translated message
// instead of the provider's description.
constexpr platform::HRESULT authentication_failed = platform::make_hresult(0x80040E4Du);

void show_error(const std::wstring& text) {
  window::show_message_box({.text = text, .caption = L"Error", .style = window::MB_OK | window::MB_ICONERROR});
}

std::string win32_text(const ucl::win32_retcode& failure) {
  return without_line_end(ucl::errors::last_error_text(failure.code()));
}

// Version and system lines are only logged; when either cannot be read, that is logged too, and
// the start goes on.
void log_program_version(const invocation& started) {
  try {
    const std::string version = ucl::utils::get_file_version(started.program_file.string());
    if (auto line = AppLog().line()) line << "QM-ToolExport version: " << version;
  } catch (const ucl::win32_retcode& failure) {
    if (auto line = AppLog().line()) line << "Can't get QM-ToolExport version. Error: " << win32_text(failure);
  }
}

void log_operating_system() {
  try {
    const ucl::utils::classic::platform_info system;
    if (auto line = AppLog().line()) line << ucl::utils::classic::os_version_line(system);
  } catch (const ucl::win32_retcode& failure) {
    if (auto line = AppLog().line()) line << "Can't get platform version. Error: " << win32_text(failure);
  }
}

// Options, version and system lines, paths; false after the failure's box.
bool prepare(const invocation& started, ProgramSettings& settings) {
  // The specific program_options errors are caught before po::error, their common base, which
  // would otherwise take them all and show only the generic invalid-option text.
  try {
    ParseOptions(settings, started);
    log_program_version(started);
    log_operating_system();
    ResolvePaths(settings);
    return true;
  } catch (const msg_exception& error) {
    show_error(error.wide_message());
  } catch (const po::unknown_option& error) {
    show_error(picker_text("err_unknown_opt", {option_text(error.what())}));
  } catch (const po::invalid_command_line_syntax&) {
    show_error(picker_text("err_use_unknown"));
  } catch (const po::invalid_config_file_syntax&) {
    show_error(picker_text("err_unknown_cfg"));
  } catch (const po::error& error) {
    // A value of the wrong type, an option given twice ...
    show_error(picker_text("err_invalid_opt", {option_text(error.what())}));
  }
  return false;
}

// Opens and releases one connection; false after the failure's box.
bool connection_works(const qmdb::database& db) {
  try {
    db.OpenConnection();
    return true;
  } catch (const platform::_com_error& error) {
    // A COM error without a description shows an empty box text unless it is the login failure.
    // The log line adds the HRESULT in lowercase hex after 0x.
    const std::wstring description = error.Description().value_or(L"");
    if (auto line = AppLog().line())
      line << "Can't open connection. Error: " << log_text(description) << " (0x"
           << (boost::format("%x") % static_cast<std::uint32_t>(error.Error())).str() << ")";
    show_error(error.Error() == authentication_failed ? picker_text("err_invalid_db_auth") : description);
    return false;
  }
}

}  // namespace

int Run(const invocation& started, ProgramSettings& settings, platform::window::modal_kit& dialogs) {
  if (auto line = AppLog().line()) line << "Started as: " << ucl::program::command_line_for_log(started.arguments);
  if (!prepare(started, settings)) return 0;

  // The database is built from the settings as prepare left them, after ResolvePaths has run.
  const qmdb::database db(settings);
  if (!connection_works(db)) return 0;

  // Without a mode the main window is the whole program, so a kit that cannot show windows ends
  // here. With a mode the run goes on, and the action runs without a window.
  if (settings.mode == picker_mode::none && !dialogs.can_show_windows()) {
    show_error(picker_text("err_no_dialogs"));
    return 0;
  }
  main_presenter presenter(settings, db, dialogs, qmdb::user_number_format());
  // The exit code is read from the presenter once run returns, not from what run itself yields.
  dialogs.run(presenter);
  return presenter.exit_code();
}

}  // namespace qmte
