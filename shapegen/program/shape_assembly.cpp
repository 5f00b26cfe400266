/*
 * Turns one tool into a shape file. catmain runs draw_tool, which feeds each part from a read-only
 * snapshot through FillGeo and BuildPartContour and then closes and cleans the table; its count
 * tells the chosen writer how far to read. Each routine sets state_.step before each stage, so
 * catmain's message names the last stage reached.
 */
#include "shapegen/program/shape_assembly.h"

#include <optional>
#include <string>

#include "platform/com/exception_description.h"
#include "platform/file/path_text.h"
#include "platform/file/unchanged_file.h"
#include "platform/system/run_time_errors.h"
#include "shapegen/program/dxf_writer.h"
#include "shapegen/program/geo_writer.h"
#include "shapegen/program/messages.h"
#include "shapegen/program/program_texts.h"
#include "shapegen/program/recordset_part_row.h"
#include "shapegen/program/replacing_file.h"
#include "shapegen/program/tool_queries.h"

namespace shapegen {
namespace {

namespace dao = platform::dao;
namespace window = platform::window;

void show_export_path_message(const std::wstring& export_path) {
  window::show_message_box({.text = L"Couldn't find Quillmark exportpath\r" + export_path +
                                    L"\r\rPlease check if you have write permissions",
                            .caption = L"",
                            .style = window::MB_OK | window::MB_ICONSTOP});
}

}  // namespace

std::filesystem::path shape_file_name(const program_state& state, std::int32_t tool) {
  // Example: prefix "T", tool 42 and DXF give "T42.dxf" in the export path; any format other than
  // geo_format gets ".dxf".
  const std::wstring name =
      state.prefix + std::to_wstring(tool) + (state.output_format == geo_format ? L".geo" : L".dxf");
  return platform::file::text_to_path(state.export_path) / platform::file::text_to_path(name);
}

shape_assembly::shape_assembly(program_state& state, std::vector<std::filesystem::path> helper_folders)
    : state_(state),
      drawing_([](std::wstring_view text) { ShowMessage(text, window::MB_ICONERROR); }),
      helper_folders_(std::move(helper_folders)) {}

std::int16_t shape_assembly::draw_tool(std::int32_t tool) {
  state_.step = 38;
  const auto parts = state_.tool_database->OpenRecordset(parts_query, dao::dbOpenSnapshot, dao::dbReadOnly,
                                                         {platform::_variant_t::of_i4(tool)});
  // row keeps a reference to the set, so moving parts forward in the loop below moves the row with
  // it.
  const recordset_part_row row(*parts);
  PartRecord part;
  state_.step = 39;
  unit_flags units = FillGeo(row, part);
  state_.step = 391;
  drawing_.BuildPartContour(part, true, units);
  state_.step = 40;
  for (parts->MoveNext(); !parts->IsEOF(); parts->MoveNext()) {
    units = FillGeo(row, part);
    drawing_.BuildPartContour(part, false, units);
  }
  const std::int16_t count = drawing_.table.CloseContour();
  state_.step = 41;
  drawing_.table.CleanContour();
  return count;
}

void shape_assembly::write_dxf_file(std::int32_t tool, std::int16_t count) {
  state_.step = 42;
  const std::filesystem::path target = shape_file_name(state_, tool);
  // dxf_file_text takes the step by reference and advances it through 43 to 48, so a failure
  // inside it reports the stage it reached.
  const std::string text = dxf_file_text(drawing_.table, count, state_.step);
  state_.step = 49;
  // When the file already holds these bytes nothing is written, but vec.bat is still started
  // below.
  if (!platform::file::touch_if_unchanged(target, text)) {
    std::optional<replacing_file> file;
    try {
      file.emplace(target);
    } catch (const platform::run_time_exception&) {
      show_export_path_message(state_.export_path);
      return;
    }
    file->write(text);
    file->commit();
  }
  RunHidden({"vec.bat", target.string()}, helper_folders_);
  state_.step = 50;
}

void shape_assembly::write_geo_file(std::int32_t tool, std::int16_t count) {
  state_.step = 430;
  const std::filesystem::path target = shape_file_name(state_, tool);
  const std::string text = geo_file_text(drawing_.table, count);
  if (!platform::file::touch_if_unchanged(target, text)) {
    replacing_file file(target);
    state_.step = 431;
    file.write(text);
    file.commit();
  }
  state_.step = 432;
  state_.step = 50;
}

void shape_assembly::catmain(std::int32_t tool) {
  try {
    const std::int16_t count = draw_tool(tool);
    if (state_.output_format == geo_format) write_geo_file(tool, count);
    else write_dxf_file(tool, count);
  } catch (...) {
    // Every failure, including those from draw_tool, becomes one OK box; catmain returns normally,
    // so the caller goes on.
    ShowMessage(routine_error_text(platform::com::describe_current_exception().text, state_.step, L"catmain"));
  }
}

}  // namespace shapegen
