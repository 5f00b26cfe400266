/*
 * Runs the whole program: the program object holds the state and serves as the reader_host. run
 * calls Form_Load, which fills the state from the setup, the environment, the language and
 * configuration files, opens the database, then imports the command-line file or asks through
 * show_dialog. A failure Form_Load has shown ends through end_failed, which notes the outcome and
 * throws program_end; run lets program_end end quietly and abandons the list write on any other
 * exception. The exit status comes from the outcome noted in the state.
 */
#include "makelist/startup/program.h"

#include "makelist/core/language_lines.h"
#include "makelist/core/quillmark_path.h"
#include "makelist/database/tool_list_queries.h"
#include "makelist/reader/tool_list_import.h"
#include "makelist/window/file_choice.h"
#include "platform/environment/environment.h"
#include "platform/file/path_text.h"
#include "platform/process/process.h"
#include "platform/text/text.h"
#include "platform/version/version.h"

namespace makelist {
namespace {

// An unset variable reads as empty, so Form_Load's fallbacks treat unset and empty alike.
std::wstring variable(std::wstring_view name) { return platform::environment::get_variable(name).value_or(L""); }

// The program's state, the start-up and the two ways into the reader.
class program final : public reader_host {
 public:
  program(platform::window::modal_kit& windows, const run_setup& setup) : windows_(windows), setup_(setup) {}

  // The exit status (run_outcome).
  int run(std::span<const std::string> arguments) {
    try {
      Form_Load(arguments);
      // Shown by the program itself unless the reader has shown it already.
      if (!state_.window_shown) {
        show_main_window();
        commit_list_write(state_);
      }
    } catch (const program_end&) {
      // Ends at once: what is not committed is rolled back when the program's state goes.
    } catch (...) {
      // The write is abandoned before the message, so nothing half written survives.
      abandon_list_write(state_);
      show_error(platform::com::describe_current_exception());
      note_outcome(state_, run_outcome::failed);
    }
    return exit_status(state_);
  }

  void show_main_window() override {
    main_presenter presenter(state_, setup_.now);
    // Set before the window runs, so run does not show it a second time.
    state_.window_shown = true;
    windows_.run(presenter);
    if (presenter.end() != window_end::saved) throw program_end{};
  }

  void show_dialog() override {
    // Cancelling ends the run with the outcome cancelled.
    const std::optional<std::filesystem::path> chosen = ShowOpenDialog(windows_, state_.exchange_directory);
    if (!chosen) {
      note_outcome(state_, run_outcome::cancelled);
      throw program_end{};
    }
    // Refused without ending, so run still shows the main window.
    if (!is_tool_list_file_name(*chosen)) {
      show_message(L"Unsupported file type", default_title);
      note_outcome(state_, run_outcome::refused);
      return;
    }
    std::error_code ignored;
    // A missing file is passed over silently. ImportToolListFile calls show_dialog again when its
    // file is not found, so the dialog returns until it is cancelled or a readable file is chosen.
    if (std::filesystem::exists(*chosen, ignored)) ImportToolListFile(state_, *chosen, *this);
  }

 private:
  void Form_Load(std::span<const std::string> arguments) {
    state_.version_label = setup_.version_label;
    state_.program_folder = setup_.program_folder;
    // Tried in order: QMMakeListPath, then QM2ORVELDEXCHANGE, then the program folder.
    state_.exchange_directory = variable(L"QMMakeListPath");
    state_.language = LoadLanguageFile(state_.program_folder, program_title);
    if (state_.exchange_directory.empty()) state_.exchange_directory = variable(L"QM2ORVELDEXCHANGE");
    if (state_.exchange_directory.empty())
      state_.exchange_directory = platform::file::path_to_text(state_.program_folder);
    // Only an empty program folder can leave the folder empty; with a file argument the run goes
    // on without it.
    if (state_.exchange_directory.empty() && arguments.empty()) {
      ShowIfMessages(state_.line(line_no_exchange_folder));
      end_failed();
    }
    std::optional<configuration> config = ReadConfig(state_.program_folder, program_title);
    if (!config) end_failed();
    state_.config = std::move(*config);
    state_.header.quiet_mode = state_.config.quiet_mode;

    // Tested before the database, so two or more arguments never open it.
    if (arguments.size() > 1) {
      ShowIfMessages(state_.line(line_one_file_only) + cr + state_.line(line_nothing_imported));
      end_failed();
    }
    OpenToolDatabase();
    if (arguments.empty()) show_dialog();
    else ImportToolListFile(state_, std::filesystem::path(arguments.front()), *this);
  }

  // Without the database the window cannot work either: the program ends after the message.
  void OpenToolDatabase() {
    const std::wstring file = quillmark_app_path() + L"Quillmark.mde";
    std::error_code ignored;
    if (!std::filesystem::exists(platform::file::text_to_path(file), ignored)) {
      ShowIfMessages(L"Quillmark-Path " + file + L" not found.");
      end_failed();
    }
    platform::dao::DBEngine engine;
    // The workgroup from the configuration is set before the database opens.
    set_workgroup(engine, state_.config);
    state_.database = engine.OpenDatabase(platform::file::text_to_path(file));
    if (!has_user_settings(state_.db())) {
      ShowIfMessages(L"Quillmark not initialized. QMMakelist stopped.");
      end_failed();
    }
  }

  // Ends the program at once after a failure it has shown.
  [[noreturn]] void end_failed() {
    note_outcome(state_, run_outcome::failed);
    throw program_end{};
  }

  platform::window::modal_kit& windows_;
  const run_setup& setup_;
  program_state state_;
};

// "1.0.0.0" gives "1.0".
std::wstring major_minor(const std::string& version) {
  const std::size_t first = version.find('.');
  const std::size_t second = first == std::string::npos ? std::string::npos : version.find('.', first + 1);
  return platform::text::utf8_to_wide(version.substr(0, second));
}

}  // namespace

run_setup installed_setup() {
  const platform::version::version_value version =
      platform::version::query_version_value(platform::process::program_path(), platform::version::file_version_query);
  // A version that cannot be queried gives an empty label.
  return {.program_folder = platform::process::program_folder(),
          .version_label = major_minor(version ? version.text : "")};
}

int run_make_list(std::span<const std::string> arguments, platform::window::modal_kit& windows,
                  const run_setup& setup) {
  // Each call builds a fresh program, so no state passes from one run to the next.
  return program(windows, setup).run(arguments);
}

}  // namespace makelist
