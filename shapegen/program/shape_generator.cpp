/*
 * Runs the generator for one command line. run owns the shared program_state, the shape_assembly
 * that writes files and the tool_export that walks tools and lists, both bound to that state. Main
 * parses the arguments and picks port_form for the database program's call or option_form for the
 * export program's. Members are declared state_, assembly_, export_, so each is built after what
 * it refers to.
 */
#include "shapegen/program/shape_generator.h"

#include "platform/com/exception_description.h"
#include "platform/db/dao.h"
#include "platform/file/path_text.h"
#include "platform/process/process.h"
#include "shapegen/program/command_line.h"
#include "shapegen/program/messages.h"
#include "shapegen/program/program_state.h"
#include "shapegen/program/program_texts.h"
#include "shapegen/program/shape_assembly.h"
#include "shapegen/program/tool_export.h"

namespace shapegen {
namespace {

// The run's routines and the values they share, for one command line.
class run {
 public:
  explicit run(const run_options& options) : assembly_(state_, options.helper_folders) {}

  // Every error that no routine below handles ends the run here, shown with the step and "Main".
  void Main(std::span<const std::string> arguments) {
    try {
      state_.step = 1;
      const command_line line = parse_command_line(arguments);
      state_.step = 2;
      // An empty command line shows only the usage text and opens no database.
      if (line.form == command_line::form_kind::empty) {
        ShowMessage(usage_text());
        return;
      }
      state_.step = 3;
      // These defaults are set before either form runs: DXF output and no prefix, which
      // option_form may override.
      state_.output_format = dxf_format;
      state_.prefix.clear();
      state_.step = 4;
      if (line.form == command_line::form_kind::port) port_form(line.port);
      else option_form(line.options);
    } catch (...) {
      ShowMessage(routine_error_text(platform::com::describe_current_exception().text, state_.step, L"Main"));
    }
  }

 private:
  // Started by the database program: its database, and its active tool list or tool.
  void port_form(const shapegen::port_form& port) {
    state_.step = 5;
    // A false result from OpenToolDatabase ends the run here without a further message.
    if (!export_.OpenToolDatabase()) return;
    state_.step = 6;
    state_.step = 7;
    state_.database_name = port.application;
    state_.tool_database = platform::dao::DBEngine().OpenDatabase(platform::file::text_to_path(state_.database_name));
    state_.step = 8;
    // Instance and path are both required; if either is missing, "Wrong Call" is shown and nothing
    // is written, although the database is already open.
    if (!port.instance) {
      ShowMessage(L"Wrong Call");
      return;
    }
    state_.instance = *port.instance;
    state_.step = 9;
    if (!port.path) {
      ShowMessage(L"Wrong Call");
      return;
    }
    state_.export_path = folder_with_separator(*port.path);
    state_.step = 10;
    // Only the exact text "ToolLists" selects the active list; any other instance value exports
    // the active tool.
    if (state_.instance == L"ToolLists") export_.ExportToolList(export_.GetActiveList(*state_.tool_database));
    else export_.ExportTool(export_.GetActiveTool(*state_.tool_database));
    state_.step = 11;
  }

  // Started by the export program: a tool, a tool list or both, tool first.
  void option_form(const shapegen::option_form& options) {
    // The prefix is checked before the database is opened, so a refused prefix ends the run with
    // only the stop box.
    if (options.prefix && !is_allowed_prefix(*options.prefix)) {
      ShowMessage(L"The prefix \"" + *options.prefix +
                      L"\" is not allowed: a file-name prefix may contain "
                      L"neither \"/\" nor \"..\".",
                  platform::window::MB_ICONSTOP);
      return;
    }
    state_.step = 12;
    if (!export_.OpenToolDatabase()) return;
    state_.step = 17;
    state_.step = 18;
    if (options.export_path) state_.export_path = folder_with_separator(*options.export_path);
    if (options.prefix) state_.prefix = *options.prefix;
    if (options.geo) state_.output_format = geo_format;
    if (options.tool) {
      state_.step = 19;
      // The option text is converted through a variant, so a value that fails to convert reaches
      // Main's handler and is reported with step 19, or 21 for the list below.
      export_.ExportTool(platform::_variant_t(*options.tool).to_int());
      state_.step = 20;
    }
    if (options.tool_list) {
      state_.step = 21;
      export_.ExportToolList(platform::_variant_t(*options.tool_list).to_int());
      state_.step = 22;
    }
  }

  program_state state_;
  shape_assembly assembly_;
  tool_export export_{state_, assembly_};
};

}  // namespace

run_options default_run_options() { return {.helper_folders = {platform::process::program_folder()}}; }

void run_shape_generator(std::span<const std::string> arguments, const run_options& options) {
  // A fresh run is built for each call, so no state carries over from one command line to the
  // next.
  run(options).Main(arguments);
}

}  // namespace shapegen
