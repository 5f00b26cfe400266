// "ToolList -> Quillmark" with the real QMMakeList behind it, on a fresh demo database: the list
// the command writes becomes a tool list of the database, header values with the file's own
// separators in them included. QMMakeList runs headless, in quiet mode "TRUE" from its
// configuration, which presses OK once every header field is filled.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "addin/toollist/export_tool_list.h"
#include "addin/toollist/tests/tool_list_test_support.h"
#include "data/quillmark/tests/quillmark_fixture.h"
#include "platform/process/process.h"
#include "platform/file/path_text.h"
#include "platform/registry/registry.h"

namespace addin {
namespace {

namespace fs = std::filesystem;
using platform::_variant_t;
using platform::com::invoke_put;

class ListIntoTheDatabase : public data::testing::demo_database, protected testing::tool_list_environment {
 protected:
  ListIntoTheDatabase() {
    // QMMakeList in the install folder, with its language file and a configuration of its own.
    fs::remove(program());
    fs::copy_file(QM_MAKELIST_PROGRAM, program());
    fs::copy_file(fs::path(QM_SOURCE_DIR) / "data/resources/QM-MakeList.Eng.res", install_ / "QM-MakeList.res");
    std::ofstream(install_ / "QM-MakeList.cfg", std::ios::binary)
        << "QuillmarkUserName=admin\r\nQuillmarkUserPass=\r\nQuietMode=TRUE\r\n";
    // The database's folder, as the database program leaves it in the registry QMMakeList reads.
    platform::registry::key_handle key;
    EXPECT_EQ(platform::registry::create_key(platform::registry::hive_id::current_user, L"Software\\Harlund\\Quillmark",
                                             platform::registry::KEY_ALL_ACCESS, key),
              0u);
    EXPECT_EQ(platform::registry::set_value(
                  key, L"QMAppPath", platform::registry::REG_SZ,
                  platform::registry::string_data(platform::file::path_to_text(demo_database::folder_) + L"/")),
              0u);
  }

  // The list's header row and its tool rows, as "ToolNr/Pos/T/D/Revolver/OperatingTime/Station/Orientation".
  std::vector<std::wstring> header_row(const std::wstring& ident) const {
    std::vector<std::wstring> values;
    for (const auto& row : rows(connect(), L"SELECT * FROM ToolLists WHERE Ident = ?",
                                {L"Descript", L"Who", L"NCP", L"MachineNr", L"MatClassNr"}, {_variant_t(ident)}))
      for (const auto& value : row) values.push_back(value.is_null() ? L"NULL" : value.to_text());
    return values;
  }
  std::vector<std::wstring> tool_rows(const std::wstring& ident) const {
    std::vector<std::wstring> lines;
    for (const auto& row :
         rows(connect(),
              L"SELECT ToolList.* FROM ToolList INNER JOIN ToolLists ON ToolList.ToolListNr = ToolLists.Nr "
              L"WHERE ToolLists.Ident = ? ORDER BY Pos",
              {L"ToolNr", L"Pos", L"T", L"D", L"Revolver", L"OperatingTime", L"Station", L"Orientation"},
              {_variant_t(ident)})) {
      std::wstring line;
      for (const auto& value : row) line += (line.empty() ? L"" : L"/") + (value.is_null() ? L"NULL" : value.to_text());
      lines.push_back(line);
    }
    return lines;
  }

  testing::environment_variable headless_{"QM_HEADLESS", "1"};
};

TEST_F(ListIntoTheDatabase, AMillingDocumentBecomesAToolList) {
  host_.new_document(host::unit_metric, host::machine_mill);
  const auto setup = host_.document()->MillSetup();
  // Values holding the file's separators: ":" and "=" and ";" reach the database unchanged.
  invoke_put(setup.get(), L"ProgramName", {_variant_t(L"Housing = OP30: rough; finish")});
  invoke_put(setup.get(), L"ProgramNumber", {_variant_t::of_i4(4711)});
  invoke_put(setup.get(), L"CustomSettingStr2", {_variant_t(L"DMU 50")});
  invoke_put(setup.get(), L"CustomSetting10", {_variant_t(1.0)});
  invoke_put(setup.get(), L"CustomSettingStr3", {_variant_t(L"maria:cam=1")});
  set_material(L"Quillmark CC", L"Alloyed steel {1.7225}");
  add_tool({.style = 155,
            .type = 1,
            .tool_id = L"Drill D8.5 carbide #1001",
            .number = 12,
            .station = 3,
            .length_comp = 12,
            .orientation = 1});
  add_tool({.style = 156,
            .type = 2,
            .tool_id = L"End mill D6 Z3 #1004",
            .number = 4,
            .station = 4,
            .length_comp = 4,
            .orientation = 2});
  host_.add_operation(L"Pocket", L"End mill D6 Z3 #1004", 1.125);
  host_.add_operation(L"Drill", L"Drill D8.5 carbide #1001", 2.5);
  host_.add_operation(L"Finish", L"End mill D6 Z3 #1004", 1.5);
  host_.save_and_reopen(L"4711.json");

  ExportToolList(state_);

  EXPECT_FALSE(fs::exists(list_file())) << "QMMakeList deletes the list it has read to its end";
  EXPECT_EQ(header_row(L"4711"),
            (std::vector<std::wstring>{L"Housing = OP30: rough; finish", L"maria:cam=1", L"4711", L"1", L"2"}));
  EXPECT_EQ(tool_rows(L"4711"), (std::vector<std::wstring>{L"1004/1/1004/4/1/2.62/4/2", L"1001/2/1001/12/1/2.5/3/1"}));
  // The demo's material code is a material number, as the tool-list file wants it: no message, and
  // the list names that material class (2).
  EXPECT_EQ(testing::texts_of(boxes_), std::vector<std::wstring>{});
}

// Two stations whose QMMakeListPath is one shared folder send their lists at the same moment, each
// from its own camhost with the built add-in: each list reaches the database whole and once.
TEST_F(ListIntoTheDatabase, TwoStationsOnOneFolderEachSendTheirOwnList) {
  host_.register_server(QM_ADDIN_LIBRARY);
  host_.register_server(QM_SHAPE_LOADER);
  struct station {
    std::wstring tool_id;
    long number;
    std::wstring rows;  // the list's one tool row
  };
  const station stations[] = {{L"Drill D8.5 carbide #1001", 12, L"1001/1/1001/12/1/2.5/1/1"},
                              {L"End mill D6 Z3 #1004", 4, L"1004/1/1004/4/1/2.5/1/1"}};
  // The document of each station's list, named by the list's ident.
  auto save_document = [&](const station& s, const std::wstring& ident) {
    host_.new_document(host::unit_metric, host::machine_mill);
    const auto setup = host_.document()->MillSetup();
    invoke_put(setup.get(), L"ProgramName", {_variant_t(L"List " + ident)});
    invoke_put(setup.get(), L"ProgramNumber", {_variant_t::of_i4(1)});
    invoke_put(setup.get(), L"CustomSettingStr2", {_variant_t(L"DMU 50")});
    invoke_put(setup.get(), L"CustomSetting10", {_variant_t(1.0)});
    invoke_put(setup.get(), L"CustomSettingStr3", {_variant_t(L"maria")});
    set_material(L"Quillmark CC", L"Alloyed steel {1.7225}");
    add_tool({.tool_id = s.tool_id, .number = s.number, .length_comp = s.number, .orientation = 1});
    host_.add_operation(L"Cut", s.tool_id, 2.5);
    const fs::path file = host_.folder() / (platform::text::wide_to_utf8(ident) + ".json");
    host_.save_document(file);
    return file;
  };
  platform::process::start_options options;
  options.environment = {{"QM_REGISTRY_DIR", (host_.folder() / "registry").string()},
                         {"QMEspritUserModelsPath", (host_.folder() / "models").string()}};

  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    const std::wstring idents[] = {std::to_wstring(7000 + 10 * round + 1), std::to_wstring(7000 + 10 * round + 2)};
    const fs::path documents[] = {save_document(stations[0], idents[0]), save_document(stations[1], idents[1])};
    platform::process::start_result results[2];
    {
      std::jthread first([&] {
        results[0] = platform::process::run_and_wait(
            {QM_CAMHOST, "--open", documents[0].string(), "--connect", "--command", "ToolList -> Quillmark"}, options);
      });
      results[1] = platform::process::run_and_wait(
          {QM_CAMHOST, "--open", documents[1].string(), "--connect", "--command", "ToolList -> Quillmark"}, options);
    }
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(results[i].exit_code, 0) << results[i].error_text;
      EXPECT_EQ(tool_rows(idents[i]), std::vector<std::wstring>{stations[i].rows});
    }
    EXPECT_TRUE(fs::is_empty(exchange_)) << "every list was imported and deleted, and the turn went with it";
  }
}

}  // namespace
}  // namespace addin
