#pragma once
// What the tests of "Tool from Quillmark" share: rows and tool files as the export program writes
// them, the real export program run on a fresh demo database, a picker stand-in that puts a tool
// file in place when the import starts it, and the host with the add-in's state, the shape loader's
// recording stand-in and the import's folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "addin/import/tool_file.h"
#include "addin/tests/addin_test_support.h"
#include "addin/tests/shape_loader_standin/recorded_calls.h"
#include "data/quillmark/quillmark_builder.h"
#include "platform/com/activation.h"
#include "platform/file/path_text.h"
#include "platform/ini/profile.h"
#include "platform/process/process.h"
#include "platform/process/tests/test_support.h"
#include "platform/registry/registry.h"
#include "platform/registry/store.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text.h"

namespace addin::testing {

namespace fs = std::filesystem;
using host::com_ptr;
using platform::_variant_t;

// --- Rows and files ------------------------------------------------------------------------------

// A row of the tool file, 127 fields.
class tool_row {
 public:
  explicit tool_row(std::wstring_view line) : fields_(tool_file::split_line(line)) {
    fields_.resize(tool_file::column_count);
  }
  // Rows of the demo data as the export program writes them: the drill of the machining centre
  // "DMU 50" (type 1, style 155) and the outside turning tool of the lathe "Index G200" (type 15,
  // style 167, lathe orientation 17, shifts 32 and 125).
  static tool_row drill() {
    return tool_row(
        L"1;155;Drill D8.5 carbide #1001;12;71;1001;-1;1;;2;;;;;;TiAlN;R;;;1;Drill D8.5 carbide - HSK63 WD "
        L"8.5x43 - Stock;8.5;;36;;;0;2;;;;43;;;;;;8;63;160.5;;1;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;0;;"
        L"116;;;;;;;;;DMU 50;0;;TiAlN;;;;;0;0;0;1;0;43;0;0;4.3;0;2;43;0;4;0;8;;0;");
  }
  static tool_row turning_tool() {
    return tool_row(
        L"15;167;Turning tool PCLNR 2020 CNMG 120408 #2001;1;71;2001;1;1;;1;;;;;;;;;;2;Turning tool PCLNR 2020 "
        L"CNMG 120408 - PCLNR 2020K12 - Stock;0.8;;;;;0.8;2;85;;;12;;;;;;12.7;0;125;;1;U-9;2;27;0;2;12;0;125;20;20;"
        L"0;0;0;42;0;Insert CNMG 120408 PM - CNMG 120408-PM - Insert;U-9;12;2;0;17;0;0;12.9;2;;;Insert CNMG 120408 "
        L"PM - CNMG 120408-PM - Insert;;;12.9;;0;0;0;0;0;;;;;;17;;0.8;2;;;32;;125;;;;;;;;;Index G200;0;;;85;;;;0;0;"
        L"0.8;1;0.8;12;0.8;95;1.2;0;1;12;0;4;0;0;7;0;");
  }

  tool_row& set(std::size_t column, std::wstring value) {
    fields_.at(column) = std::move(value);
    return *this;
  }
  const std::wstring& operator[](std::size_t column) const { return fields_.at(column); }
  const tool_file::row& fields() const { return fields_; }
  // Each value followed by ";", as the export program writes a row.
  std::wstring line() const {
    std::wstring out;
    for (const auto& field : fields_) out += field + L";";
    return out;
  }

 private:
  tool_file::row fields_;
};

// Lines in the ANSI code page, each ended by CR LF.
inline std::string ansi_lines(const std::vector<std::wstring>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += platform::text::wide_to_ansi(line) + "\r\n";
  return bytes;
}

// The header lines of a tool file (the column-name line shortened), then the rows.
inline std::vector<std::wstring> tool_file_lines(const std::vector<tool_row>& rows) {
  std::vector<std::wstring> lines{L"*------- Quillmark-ESPRIT-Interface File -------", L"FileVersion: 2.0",
                                  L"* Tool Style;Operation;ToolID;ToolNumber"};
  for (const auto& row : rows) lines.push_back(row.line());
  return lines;
}

inline std::string tool_file_bytes(const std::vector<tool_row>& rows) { return ansi_lines(tool_file_lines(rows)); }

inline std::string read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// --- The real export program ---------------------------------------------------------------------

// The registry values by which the export program and the picker find the database and the shape
// generator, written into the registry folder given, or without one into the registry in force.
inline void put_quillmark_registry(const data::quillmark_files& database,
                                   const std::optional<fs::path>& registry_folder = std::nullopt) {
  namespace reg = platform::registry;
  std::optional<reg::store_override> scope;
  if (registry_folder) scope.emplace(std::make_shared<reg::file_store>(*registry_folder));
  const auto put = [](std::wstring_view key_path, std::wstring_view name, const fs::path& value) {
    reg::key_handle key;
    ASSERT_EQ(reg::create_key(reg::hive_id::current_user, key_path, reg::KEY_ALL_ACCESS, key), 0u);
    ASSERT_EQ(reg::set_value(key, name, reg::REG_SZ, reg::string_data(platform::file::path_to_text(value))), 0u);
  };
  put(L"Software\\Harlund\\Quillmark", L"QMAppPath", database.front_end.parent_path() / "");
  put(L"Software\\Harlund\\Quillmark", L"QMDataPath", database.back_end);
  put(L"Software\\Harlund\\QM-Esprit", L"ShapeAppPath", QM_BIN_DIR "/QMxTShape");
}

// The export folder after QM-Esprit-Interface exported every tool of a demo machine (1 the
// machining centre "DMU 50", 2 the lathe "Index G200") from a fresh demo database, with the shape
// generator beside it; the programs read a registry of their own below `folder`. `change_database`
// runs on the fresh database before the export.
inline fs::path export_demo_machine(const fs::path& folder, int machine,
                                    const std::function<void(const data::quillmark_files&)>& change_database = {}) {
  const fs::path registry = folder / "export-registry";
  const auto database = data::build_quillmark(folder / "db");
  if (change_database) change_database(database);
  put_quillmark_registry(database, registry);
  const fs::path out = folder / "export";
  fs::create_directories(out);
  platform::process::start_options options;
  options.environment = {{"QM_REGISTRY_DIR", registry.string()}, {"QM_HEADLESS", "1"}};
  const auto result = platform::process::system_runner().run_and_wait(
      {QM_BIN_DIR "/QM-Esprit-Interface", "/M", std::to_string(machine), "/OutputPath", out.string()}, options);
  EXPECT_TRUE(result.started) << result.error_text;
  EXPECT_TRUE(fs::exists(out / "QM-Esprit-Export.csv"));
  return out;
}

// --- The picker as the import starts it -----------------------------------------------------------

// Stands in for QM-ToolExport: records each command and, as the export program would, puts the
// tool file it was given and a cutting-data file with its column names only into the export folder.
// Without a tool file it writes nothing, as when the user closes the picker without a choice.
class picker_standin final : public platform::process::runner {
 public:
  explicit picker_standin(fs::path export_folder) : export_folder_(std::move(export_folder)) {}

  void will_write(std::string tool_file) { tool_file_ = std::move(tool_file); }
  void writes_nothing() { tool_file_.reset(); }
  // Runs this before it returns, in place of the export (a test that changes the folder).
  void will_also(std::function<void()> action) { action_ = std::move(action); }
  void fails_to_start() { fails_ = true; }
  const std::vector<platform::process::argument_vector>& started() const { return started_; }
  // What each waited-for start was given besides its arguments.
  const std::vector<platform::process::start_options>& options() const { return options_; }

  platform::process::start_result run_and_wait(const platform::process::argument_vector& argv,
                                               const platform::process::start_options& options) override {
    started_.push_back(argv);
    options_.push_back(options);
    platform::process::start_result result;
    if (fails_) {
      result.error = 2;
      result.error_text = "The system cannot find the file specified.";
      return result;
    }
    if (tool_file_) {
      write_bytes(export_folder_ / "QM-Esprit-Export.csv", *tool_file_);
      write_bytes(export_folder_ / "QM-Esprit-KB-Integration.csv",
                  "* Standard;Esprit-Class;Esprit-Condition;Esprit-Operation;Tool;Esprit-Mat1;Esprit-Mat2;"
                  "Esprit-Mat3;units;CalcStyle;Diam.;ae;ZDepth;Flutes;pitch;Vc;Feed/fl.;Comment\r\n");
    }
    if (action_) action_();
    result.started = true;
    result.exit_code = 0;
    return result;
  }
  platform::process::start_result start_detached(const platform::process::argument_vector& argv,
                                                 const platform::process::start_options&) override {
    started_.push_back(argv);
    platform::process::start_result result;
    result.started = true;
    return result;
  }

 private:
  fs::path export_folder_;
  std::optional<std::string> tool_file_;
  std::function<void()> action_;
  bool fails_ = false;
  std::vector<platform::process::argument_vector> started_;
  std::vector<platform::process::start_options> options_;
};

// --- The host with the add-in's state ------------------------------------------------------------

// The host in process with a document, the add-in's state with the shape loader's recording
// stand-in, the import's three folders in their variables, and the picker stand-in.
class import_environment : public addin_environment {
 protected:
  import_environment()
      : export_folder_(host_.folder() / "export"),
        install_folder_(host_.folder() / "install"),
        models_folder_(host_.folder() / "models") {
    for (const auto& folder : {export_folder_, install_folder_, models_folder_}) fs::create_directories(folder);
    host_.register_server(QM_SHAPE_LOADER_STANDIN);
    state_.ShapeLoader = platform::com::create_instance<shapeload::_QMEspGraphic>(shapeload::progid_qm_esp_graphic);
    loader_ = state_.ShapeLoader.query<IRecordedCalls>();
  }

  // A text value in the add-in's configuration file.
  void configure(const std::wstring& key, const std::wstring& value) {
    ASSERT_TRUE(platform::ini::write_private_profile_string(L"Default", key, value, folder_ / "QMEsprit.cfg"));
  }
  // The calls the stand-in received since the last look, without those of its set-up.
  std::vector<std::wstring> loader_calls() {
    auto calls = loader_->calls();
    loader_->clear_calls();
    return calls;
  }
  com_ptr<host::ITool> tool(const std::wstring& tool_id) {
    return host_.document()->Tools()->Item(_variant_t(tool_id));
  }
  static _variant_t parameter(const com_ptr<host::ITool>& tool, const wchar_t* name) {
    return tool->Parameters()->Item(_variant_t(name))->Value();
  }
  static _variant_t property(const com_ptr<host::ITool>& tool, const wchar_t* name) {
    return tool->CustomProperties()->Item(_variant_t(name))->Value();
  }
  // A user-model file in the models folder.
  void put_model(const std::wstring& name) {
    write_bytes(models_folder_ / platform::file::text_to_path(name), "solid model\n");
  }

  // The active document saved, changed as JSON and opened again: the way to setups the host's
  // interfaces only read (turret types, interface sizes, machine types).
  com_ptr<host::IDocument> reopen_changed(const std::function<void(nlohmann::ordered_json&)>& change) {
    const fs::path file = host_.folder() / "changed.json";
    host_.save_document(file);
    auto document = nlohmann::ordered_json::parse(read_bytes(file));
    change(document);
    write_bytes(file, document.dump(1));
    return host_.open_document(file);
  }

  fs::path export_folder_;
  fs::path install_folder_;
  fs::path models_folder_;
  platform::process::test_support::environment_variable export_path_{"QMEspritExportPath", export_folder_.string()};
  platform::process::test_support::environment_variable install_path_{"QMEspritInstallPath",
                                                                      install_folder_.string() + "/"};
  platform::process::test_support::environment_variable models_path_{"QMEspritUserModelsPath", models_folder_.string()};
  com_ptr<IRecordedCalls> loader_;
};

}  // namespace addin::testing
