#pragma once
// What the tool-list import's tests share: the demo database in a temporary folder, a registry of
// the test's own that leads to it, the program's folder with the shipped configuration and
// English language file, message boxes that are recorded, a window kit that plays the user, and
// tool-list files written as the add-in writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "data/quillmark/tests/quillmark_fixture.h"
#include "makelist/startup/program.h"
#include "makelist/tests/recording_window_kit.h"
#include "platform/registry/registry.h"
#include "platform/registry/store.h"
#include "platform/text/text.h"
#include "platform/window/message_box.h"

namespace makelist::testing {

namespace fs = std::filesystem;

inline fs::path shipped(const std::string& name) {
  return fs::path(QM_SOURCE_DIR) / (name.ends_with(".cfg") ? "data/config" : "data/resources") / name;
}

// Writes the lines as the add-in does: ANSI text, every line ended by CR LF.
inline void write_lines(const fs::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& line : lines)
    out << platform::text::wide_to_ansi(platform::text::utf8_to_wide(line)) << "\r\n";
}

// The header values of a tool-list file; QuietMode is no line of the writer's and is added only
// when given.
struct file_header {
  std::string ident = "4711";
  std::string description = "Housing, operation 30";
  std::string material = "1.7225";
  std::string machine_name = "DMU 50";
  std::string machine_nr = "1";
  std::string who = "maria";
  std::string ncp = "O4711";
  std::optional<std::string> quiet_mode{};
};

// A tool-list file line by line as the add-in's writer lays it out, with the given tool lines.
inline std::vector<std::string> writer_lines(const file_header& header, const std::vector<std::string>& tools) {
  auto quoted = [](const std::string& key, const std::string& value) { return key + ":\"" + value + "\""; };
  std::vector<std::string> lines{
      "*------- Quillmark MakeList File -------",
      quoted("FileVersion", "2.0"),
      "*------- Quillmark tool list -------",
      quoted("ToolListsIdent", header.ident),
      "ToolListVersion:",
      quoted("ToolListsDescript", header.description),
      quoted("HARLUNDMaterialCode", header.material),
      quoted("MachineName", header.machine_name),
      quoted("MachineNr", header.machine_nr),
      quoted("ToolListsWho", header.who),
      quoted("ToolListsNCP", header.ncp),
  };
  if (header.quiet_mode) lines.push_back(quoted("QuietMode", *header.quiet_mode));
  lines.insert(lines.end(), {"*------- Quillmark tool assemblies -------",
                             "* Ident; Ver; T; D; H; R; Operating Time; StationID; Orientation", "Tools:"});
  lines.insert(lines.end(), tools.begin(), tools.end());
  return lines;
}

// A value as the tests compare it: NULL as "NULL", numbers and texts as their text.
inline std::wstring shown(const platform::_variant_t& value) {
  return value.is_null() || value.is_empty() ? std::wstring(L"NULL") : value.to_text();
}

class makelist_test : public data::testing::demo_database {
 protected:
  makelist_test() {
    fs::create_directories(program_folder());
    fs::copy_file(shipped("QM-MakeList.cfg"), program_folder() / "QM-MakeList.cfg");
    fs::copy_file(shipped("QM-MakeList.Eng.res"), program_folder() / "QM-MakeList.res");
    set_app_path(folder_.string() + "/");
    setup_.program_folder = program_folder();
    setup_.version_label = L"3.5";
    setup_.now = [] { return 45400.5; };  // 2024-04-18 12:00:00
  }

  fs::path program_folder() const { return folder_ / "program"; }
  fs::path exchange_file(const std::string& name = "QMEspritList.tls") const { return folder_ / name; }

  // QMAppPath: the database folder with its closing separator.
  void set_app_path(const std::string& folder) { set_quillmark_value(L"QMAppPath", folder); }
  void set_quillmark_value(const std::wstring& name, const std::string& value) {
    platform::registry::key_handle key;
    ASSERT_EQ(platform::registry::create_key(platform::registry::hive_id::current_user, L"Software\\Harlund\\Quillmark",
                                             platform::registry::KEY_ALL_ACCESS, key),
              0u);
    ASSERT_EQ(platform::registry::set_value(key, name, platform::registry::REG_SZ,
                                            platform::registry::string_data(platform::text::utf8_to_wide(value))),
              0u);
  }

  // Replaces the configuration beside the program.
  void configure(const std::vector<std::string>& lines) { write_lines(program_folder() / "QM-MakeList.cfg", lines); }

  // Writes the tool-list file and runs the program on it.
  fs::path import(const std::vector<std::string>& lines) {
    const fs::path file = exchange_file();
    write_lines(file, lines);
    run({file.string()});
    return file;
  }
  void run(const std::vector<std::string>& arguments) { exit_status_ = run_make_list(arguments, kit_, setup_); }

  // The texts of the boxes shown so far, CR as "\r".
  std::vector<std::wstring> box_texts() const {
    std::vector<std::wstring> texts;
    for (const auto& request : boxes_.requests()) texts.push_back(request.text);
    return texts;
  }
  const platform::window::message_box_request& box(std::size_t index) const { return boxes_.requests().at(index); }

  // The rows of a list as "ToolNr/Pos/T/D/H/Revolver/OperatingTime/Station/Orientation", by position.
  std::vector<std::wstring> list_rows(int list_nr) const {
    std::vector<std::wstring> out;
    for (const auto& row :
         rows(connect(), L"SELECT * FROM ToolList WHERE ToolListNr = " + std::to_wstring(list_nr) + L" ORDER BY Pos",
              {L"ToolNr", L"Pos", L"T", L"D", L"H", L"Revolver", L"OperatingTime", L"Station", L"Orientation"})) {
      std::wstring line;
      for (const auto& value : row) line += (line.empty() ? L"" : L"/") + shown(value);
      out.push_back(line);
    }
    return out;
  }
  // A column of a list's header row; nothing when the list does not exist.
  std::optional<std::wstring> header_value(const std::wstring& ident, const std::wstring& column) const {
    const auto found = rows(connect(), L"SELECT * FROM ToolLists WHERE Ident = '" + ident + L"'", {column});
    if (found.empty()) return std::nullopt;
    return shown(found.front().front());
  }
  int list_count() const {
    return rows(connect(), L"SELECT Count(*) AS N FROM ToolLists", {L"N"}).front().front().to_int();
  }
  void execute(const std::wstring& sql) const { connect()->Execute(sql); }

  std::shared_ptr<platform::registry::memory_store> registry_ = std::make_shared<platform::registry::memory_store>();
  platform::registry::store_override registry_scope_{registry_};
  platform::window::recording_sink boxes_;
  platform::window::scoped_message_sink sink_{boxes_};
  recording_window_kit kit_;
  run_setup setup_;
  int exit_status_ = -1;  // of the last run
};

}  // namespace makelist::testing
