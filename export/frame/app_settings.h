#pragma once
// The export program's one settings object: the command and its number, the database location and
// login, the output files, the shape-generator settings, the flags of the options, and the run's
// outcome for the report. It is built on first use with the registry and environment defaults;
// the option reader overwrites members and then calls complete_paths().
//
// Narrow texts hold UTF-8, as the command line and the configuration file give them; paths are
// std::filesystem paths (see setting_paths.h).
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace qmesprit {

// The command of the run (`mode`).
inline constexpr int mode_config = 0;
inline constexpr int mode_tool = 1;
inline constexpr int mode_tool_list = 2;
inline constexpr int mode_machine = 3;

// The outcome of the run (`export_status`).
inline constexpr int status_not_run = 0;
inline constexpr int status_failed = 1;
inline constexpr int status_warnings = 3;
inline constexpr int status_completed = 4;

// File names taken when a path setting names a directory.
inline constexpr std::string_view database_file_name = "Quillmark.mde";
inline constexpr std::string_view workgroup_file_name = "system.mdw";
inline constexpr std::string_view tool_file_name = "QM-Esprit-Export.csv";
inline constexpr std::string_view kb_file_name = "QM-Esprit-KB-Integration.csv";
inline constexpr std::string_view shape_app_file_name = "QMxTShape";

class app_settings {
 public:
  // The program's object: built with with_machine_defaults() on the first call, unless a test put
  // another in place (settings_override).
  static app_settings& instance();

  // The initial values of every member; nothing is read.
  app_settings() = default;
  // The initial values, then the defaults from the registry (QMAppPath, MaterialField1-3) and the
  // process environment (QMESPRITExportPath, QMEspritUserModelsPath); failed reads are logged.
  static app_settings with_machine_defaults();

  // Completes the paths, checks the output and shape directories, publishes them as machine
  // environment variables and builds `shape_args`. Raises ucl::errors::i18n_msg_exception with
  // "err_outpath_noexists", "err_shapeoutpath_noexists" or "err_shape_format".
  void complete_paths();

  // One more line of the warnings text; the run has completed with warnings from now on.
  void add_warning(std::wstring_view text);

  int mode = mode_config;
  int export_status = status_not_run;
  long number = 0;  // the tool, tool-list or machine number
  int tool_count = 0;
  std::wstring backend_version;   // "5.12", of the table QMData over the back-end connection
  std::wstring frontend_version;  // of the table Quillmark in the front-end
  int default_tool_type = 1;
  std::filesystem::path database_path;
  std::filesystem::path workgroup_path;
  std::string user_name;
  std::string password;
  // Before complete_paths the output directory, after it the tool file.
  std::filesystem::path export_file_path;
  std::filesystem::path kb_file_path;
  std::filesystem::path shape_app_path;
  std::filesystem::path shape_dir;
  // What follows "/T <tool number>" in the shape generator's argument vector: "/P" and the shape
  // directory, then "/GEO" for the geo format, then "/Prefix" and the prefix when there is one.
  std::vector<std::string> shape_args;
  std::string shape_format;  // "GEO", "DXF" or empty after complete_paths
  std::string post_process_cmd;
  std::string shape_prefix;
  std::string copy_file;
  std::filesystem::path copy_source;
  std::filesystem::path copy_target;
  std::wstring mat_class;          // stored only
  std::wstring default_mat_class;  // stored only
  bool quiet_mode = false;
  bool omit_x1y1 = false;  // stored only
  bool omit_comments = false;
  bool ignore_transferred_flag = true;
  bool skip_shape_gen = false;
  // How long an export waits for another export or import that uses its output folder.
  int export_wait_seconds = 120;
  // Columns of Materials exported as the three material names; always plain column names.
  std::wstring material_field1 = L"StNr";
  std::wstring material_field2 = L"DIN";
  std::wstring material_field3 = L"AFNOR";
  // Each writer appends its warning and a line end.
  std::wostringstream warnings;
  std::wstring error_text;
};

// Makes `settings` the program's object until the end of the scope; scopes nest.
class settings_override {
 public:
  explicit settings_override(app_settings& settings);
  ~settings_override();
  settings_override(const settings_override&) = delete;
  settings_override& operator=(const settings_override&) = delete;

 private:
  app_settings* previous_;
};

// The ShapeAppPath value under Software\Harlund\QM-Esprit (current user, else machine), or empty.
std::filesystem::path shape_app_path_from_registry();

// Publishes a machine environment variable. False for an empty value (nothing published), when
// the machine held that value already, and after a failure, which is logged; true when written.
bool set_env_var_logged(std::string_view name, const std::filesystem::path& value);

// Whether a text may name a column of Materials: 1 to 64 ASCII letters, digits and underscores.
// Such a name is safe inside brackets in SQL text.
bool is_plain_column_name(std::wstring_view name);

}  // namespace qmesprit
