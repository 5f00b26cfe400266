// Completing the path settings once the options are stored.
#include <system_error>

#include "export/frame/app_settings.h"
#include "export/frame/frame_messages.h"
#include "export/frame/logs.h"
#include "export/frame/setting_paths.h"
#include "foundation/errors/checked_retcode.h"
#include "foundation/errors/error_text.h"
#include "foundation/utils/environment.h"
#include "foundation/utils/registry.h"

namespace qmesprit {
namespace {

constexpr std::string_view shape_app_key = "Software\\Harlund\\QM-Esprit";

bool is_existing_directory(const std::filesystem::path& path) {
  std::error_code not_there;
  return !path.empty() && std::filesystem::is_directory(path, not_there);
}

// The native form, or two double quotes for an empty path.
std::string shown(const std::filesystem::path& path) { return path.empty() ? "\"\"" : path.string(); }

}  // namespace

// The order matters. The database path is resolved before the workgroup and shape-app defaults are
// taken from its folder, and the tool file before the shape directory is completed beside it.
void app_settings::complete_paths() {
  database_path = resolve_dir_or_path(database_path, database_file_name);
  // Without a workgroup setting, the workgroup file is looked for in the folder of the resolved
  // database path.
  if (workgroup_path.empty()) workgroup_path = database_path.parent_path();
  workgroup_path = resolve_dir_or_path(workgroup_path, workgroup_file_name);

  // Taken before the "." default is filled in, so QMESPRITExportPath is published only for an
  // output directory the user named.
  const bool output_named = !export_file_path.empty();
  if (!output_named) export_file_path = ".";
  if (!is_existing_directory(export_file_path)) throw frame_error("err_outpath_noexists");
  // The KB file is derived first, because the next line replaces export_file_path, still the
  // directory here, with the tool file path.
  kb_file_path = resolve_dir_or_path(export_file_path, kb_file_name);
  export_file_path = resolve_dir_or_path(export_file_path, tool_file_name);
  if (auto line = app_log().line()) line << "Output path: " << export_file_path.string();
  const std::filesystem::path output_dir = export_file_path.parent_path();
  if (output_named) set_env_var_logged("QMESPRITExportPath", output_dir);

  if (shape_dir.empty()) {
    shape_dir = output_dir;
  } else {
    // A shape directory is completed beside the tool file and must then exist as a directory; it
    // is published only when it was set.
    shape_dir = complete_beside(shape_dir, export_file_path);
    if (!is_existing_directory(shape_dir)) throw frame_error("err_shapeoutpath_noexists");
    set_env_var_logged("QMEspritUserModelsPath", shape_dir);
  }

  shape_args = {"/P", shape_dir.string()};
  if (!shape_format.empty()) {
    // ASCII-only upper-casing, so "geo" and "Geo" are accepted, and the member keeps the
    // upper-case form.
    for (char& c : shape_format)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (shape_format != "GEO" && shape_format != "DXF") throw frame_error("err_shape_format");
    // DXF is accepted but adds no flag: "dxf" gives shape_args {"/P", dir}, "geo" gives {"/P",
    // dir, "/GEO"}.
    if (shape_format == "GEO") shape_args.push_back("/GEO");
  }
  if (!shape_prefix.empty()) {
    shape_args.push_back("/Prefix");
    shape_args.push_back(shape_prefix);
  }

  // Fallback order for the shape generator: the explicit setting, then the registry, then the
  // database folder.
  if (shape_app_path.empty()) shape_app_path = shape_app_path_from_registry();
  if (shape_app_path.empty()) shape_app_path = database_path.parent_path();
  shape_app_path = resolve_dir_or_path(shape_app_path, shape_app_file_name);

  if (auto line = debug_log().line()) line << "Integr output file: " << kb_file_path.string();
  if (auto line = debug_log().line()) line << "Shape output path: " << shape_dir.string();
  if (auto line = app_log().line())
    line << "Path to the QMXTShape application"
         << " = " << shown(shape_app_path);
}

std::filesystem::path shape_app_path_from_registry() {
  try {
    std::string text;
    // The returned flag is not checked; text starts empty, so a read that stores nothing yields an
    // empty path.
    ucl::utils::read_registry_string("ShapeAppPath", text, shape_app_key);
    const std::filesystem::path path = path_from_ansi(text);
    if (auto line = debug_log().line())
      line << "Registry: HKCU\\" << shape_app_key << "/ShapeAppPath = " << shown(path);
    return path;
  } catch (const ucl::win32_retcode& failure) {
    if (auto line = app_log().line())
      line << "Shape app path is not found in the registry at " << shape_app_key << "\\ShapeAppPath";
    if (auto line = debug_log().line())
      line << "Warning: cannot read registry key or value  :" << ucl::errors::last_error_text(failure.code());
    return {};
  }
}

bool set_env_var_logged(std::string_view name, const std::filesystem::path& value) {
  // An empty value is not published, so this function never clears a variable.
  if (value.empty()) return false;
  try {
    return ucl::utils::set_system_env_var(name, ansi_text(value));
  } catch (const ucl::win32_retcode&) {
    if (auto line = app_log().line()) line << "Warning: Cannot set environment variable " << name;
    return false;
  }
}

}  // namespace qmesprit
