#include "export/frame/export_run.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "export/frame/crash_check_stop.h"
#include "export/frame/db_connection.h"
#include "export/frame/export_queries.h"
#include "export/frame/frame_messages.h"
#include "export/frame/logs.h"
#include "export/frame/output_folder_turn.h"
#include "export/frame/program_services.h"
#include "export/frame/shape_generator_start.h"
#include "export/frame/tool_records.h"
#include "export/frame/transfer_marks.h"
#include "export/rules/ado_record.h"
#include "export/rules/exceptions.h"
#include "export/rules/export_file.h"
#include "export/rules/export_writer.h"
#include "export/rules/tables/system_tables.h"
#include "platform/text/text.h"

namespace qmesprit {
namespace {

namespace fs = std::filesystem;

// A component is one part at one position; a cutting-data record has its own number.
constexpr std::wstring_view component_identity[] = {L"Pos", L"PartNr"};
constexpr std::wstring_view cutting_data_identity[] = {L"CutDataNr"};

// Makes the folder the current directory and restores the previous one at scope end.
class current_directory_scope {
 public:
  explicit current_directory_scope(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
  ~current_directory_scope() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
  }
  current_directory_scope(const current_directory_scope&) = delete;
  current_directory_scope& operator=(const current_directory_scope&) = delete;

 private:
  fs::path previous_;
};

// Everything one run holds open, released in reverse order of opening.
struct open_run {
  open_run(app_settings& settings, const export_definitions::table_rules& rules)
      : settings(settings),
        turn(std::make_unique<output_folder_turn>(settings)),
        directory(settings.export_file_path.parent_path()),
        database(connected(settings)),
        marks(connect_backend_again(database, settings)),
        tool_file(settings.export_file_path),
        kb_file(settings.kb_file_path),
        tools(open_export_query(tool_query_sql(settings), settings, database.backend)),
        components_right_to_left(open_export_query(parts_query_sql(settings, true), settings, database.backend)),
        components_left_to_right(open_export_query(parts_query_sql(settings, false), settings, database.backend)),
        cutting_data(open_export_query(cutdata_query_sql(settings), settings, database.backend)),
        warnings(settings),
        definitions({settings.mode, settings.omit_comments, settings.default_tool_type},
                    program_rule_services(warnings), rules),
        shapes(shapes_enabled(settings)) {
    if (shapes) clear_shape_folder(settings);
  }

  static db_connection connected(app_settings& settings) {
    db_connection database;
    connect_database(database, settings);
    return database;
  }

  app_settings& settings;
  // Taken before anything in the folder changes, held until both files are in place and then handed
  // to the caller.
  std::unique_ptr<output_folder_turn> turn;
  current_directory_scope directory;
  db_connection database;
  // On a connection of its own: the record sets below keep theirs reading for the whole run.
  // Committed when the run ends, also when it fails.
  transfer_mark_batch marks;
  // Written under temporary names; they take the place of the old files when the run ends.
  export_file tool_file;
  export_file kb_file;
  platform::ado::RecordsetPtr tools;
  platform::ado::RecordsetPtr components_right_to_left;
  platform::ado::RecordsetPtr components_left_to_right;
  platform::ado::RecordsetPtr cutting_data;
  settings_warning_recorder warnings;  // the rules' warnings go to this run's settings
  export_definitions definitions;
  bool shapes;  // only ever turns off: after a failed start no tool gets a shape
};

void export_tool(open_run& run, long number, const current_record& tool) {
  export_definitions& definitions = run.definitions;
  const std::wstring type_text = tagged_field_text({L"Tool Type", L"/ES", L"\\/ "}, tool);
  const int type = definitions.set_tool_type_text(type_text);
  if (auto line = app_log().line())
    line << "Exporting tool " << number << " of type '" << utf8(type_text) << "' (recognized type '" << type << "')";

  if (auto line = debug_log().line()) line << "Iterating over tool components from right to left";
  for_each_tool_record(
      *run.components_right_to_left, number,
      [&](const current_record& component) { definitions.prepare_component_right_to_left(component); },
      component_identity);
  if (auto line = debug_log().line()) line << "Iterating over tool components from left to right";
  for_each_tool_record(
      *run.components_left_to_right, number,
      [&](const current_record& component) { definitions.prepare_component_left_to_right(component); },
      component_identity);

  if (auto line = debug_log().line()) line << "Exporting tool: " << record_text{tool};
  definitions.prepare_tool_tables(tool);
  write_export_row(definitions, definitions.tool_file_fields, run.tool_file.stream());

  // A tool whose shape the generator failed to make stays unmarked, so a later run tries again.
  bool shape_in_place = true;
  if (run.shapes && tool_needs_shape(type, tool, run.settings)) {
    const shape_outcome shape = make_shape(number, run.settings);
    run.shapes = shape != shape_outcome::not_started;
    shape_in_place = shape != shape_outcome::missing;
  }
  ++run.settings.tool_count;

  if (auto line = debug_log().line()) line << "Exporting tool KB integration records";
  const std::size_t records = for_each_tool_record(
      *run.cutting_data, number,
      [&](const current_record& cutting_data) { write_kb_record(definitions, cutting_data, run.kb_file.stream()); },
      cutting_data_identity);
  if (auto line = app_log().line()) line << "Exported " << records << " KB integration records";
  // Marked only now that its tool row and all its cutting-data rows are written.
  if (shape_in_place) run.marks.mark(number);
}

void skip_tool(app_settings& settings, long number, const tool_error& rejection) {
  if (auto line = app_log().line()) line << "Skipped tool export: " << utf8(rejection.wide_message());
  settings.add_warning(frame_text("err_tool_export_error", {std::to_wstring(number), rejection.wide_message()}));
}

void export_tools(open_run& run) {
  const crash_check_stop stop = crash_check_stop::from_environment();
  long rows = 0;
  stop.check(rows, false);
  const ado_record tool(run.tools->GetFields());
  long previous = 0;
  for (; !run.tools->IsEOF(); run.tools->MoveNext()) {
    const long number = read_record_field(L"ToolNr", tool).to_int();
    if (number == 0) continue;
    // Records come ordered by tool number, so a tool named again follows its first record.
    if (number == previous) {
      if (auto line = debug_log().line()) line << "Tool " << number << " was exported from an earlier record";
      continue;
    }
    previous = number;
    try {
      export_tool(run, number, tool);
    } catch (const tool_error& rejection) {
      skip_tool(run.settings, number, rejection);
      continue;
    }
    stop.check(++rows, false);
  }
  stop.check(rows, true);
}

// The two files take the place of the old ones whatever the outcome, so a failed run leaves what
// it wrote; then the waiting marks are written. The two are one result: the tool file, which
// ESPRIT's import looks for first, goes in last, and only after the cutting-data file has. When
// either was not written whole (a full disk) or cannot be put in place, the old pair stays as it
// was. A failure of these steps is raised unless the run failed already: then that failure is
// raised and this one only logged.
void end_run(open_run& run, const std::exception_ptr& failure) {
  try {
    commit_together(run.kb_file, run.tool_file);
    run.marks.commit();
  } catch (...) {
    if (!failure) throw;
    if (auto line = app_log().line())
      line << "Also failed at the end of the run: " << utf8(failure_text(std::current_exception()));
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

std::unique_ptr<output_folder_turn> run_export(app_settings& settings) {
  return run_export(settings, rules::build_system_tables);
}

std::unique_ptr<output_folder_turn> run_export(app_settings& settings, const export_definitions::table_rules& rules) {
  // The rules record their warnings in the program's settings object: this one, for the run.
  const settings_override in_force(settings);
  if (auto line = debug_log().line()) line << "Starting export";
  try {
    open_run run(settings, rules);
    std::exception_ptr failure;
    try {
      export_tools(run);
    } catch (...) {
      failure = std::current_exception();
    }
    end_run(run, failure);
    if (settings.export_status != status_warnings) settings.export_status = status_completed;
    return std::move(run.turn);
  } catch (...) {
    report_export_error(settings, failure_text(std::current_exception()));
  }
  return nullptr;
}

void report_export_error(app_settings& settings, const std::wstring& text) {
  if (auto line = app_log().line()) line << "Error while exporting: " << utf8(text);
  settings.export_status = status_failed;
  settings.error_text = text;
}

}  // namespace qmesprit
