// The built add-in in camhost: the toolbar's "ToolList -> Quillmark" writes the opened document's
// list and starts QMMakeList (here the stub) on it, and the exchange folder's turn lasts as long as
// that import runs, whether the host or the import is killed first.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "addin/toollist/export_tool_list.h"
#include "addin/toollist/tests/tool_list_test_support.h"
#include "platform/file/path_text.h"
#include "platform/testing/process_control.h"

namespace addin {
namespace {

namespace fs = std::filesystem;
using testing::tool_setup;

class ListFromCamhost : public ::testing::Test, protected testing::tool_list_environment {
 protected:
  ListFromCamhost() {
    host_.register_server(QM_ADDIN_LIBRARY);
    host_.register_server(QM_SHAPE_LOADER);
  }

  // A milling document whose one tool one operation uses, saved as "<ident>.json".
  fs::path save_document(const std::string& ident, const tool_setup& tool) {
    host_.new_document(host::unit_metric, host::machine_mill);
    add_tool(tool);
    host_.add_operation(L"Cut", tool.tool_id, 1);
    const fs::path file = host_.folder() / (ident + ".json");
    host_.save_document(file);
    return file;
  }

  // camhost opens the document and runs the command, the import it starts given the variables.
  platform::process::start_result send_list(const fs::path& document,
                                            std::vector<std::pair<std::string, std::string>> variables = {}) {
    platform::process::start_options options;
    options.environment = std::move(variables);
    options.environment.insert(options.environment.end(),
                               {{"QM_REGISTRY_DIR", (host_.folder() / "registry").string()},
                                {"QMEspritUserModelsPath", (host_.folder() / "models").string()}});
    return platform::process::run_and_wait(
        {QM_CAMHOST, "--open", document.string(), "--connect", "--command", "ToolList -> Quillmark"}, options);
  }

  // The import (the stub, told to wait for `release`) has read the list: its process number and
  // that of the host that started it; 0 where it told none.
  struct import_process {
    int id = 0;
    int host = 0;
  };
  import_process running_import() const {
    const fs::path running = program().string() + ".running";
    for (int tries = 0; tries < 3000 && !fs::exists(running); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    import_process import;
    std::istringstream(testing::read_file(running)) >> import.id >> import.host;
    return import;
  }
  std::vector<std::pair<std::string, std::string>> import_waits_for_release() const {
    return {{"QM_STUB_WAIT_FOR", release_.string()}, {"QM_STUB_DELETE_LIST", "1"}};
  }

  const fs::path release_ = host_.folder() / "the import may end";
};

TEST_F(ListFromCamhost, TheCommandWritesTheListAndStartsTheImport) {
  host_.new_document(host::unit_metric, host::machine_lathe);
  add_tool({.style = 157,
            .type = 17,
            .tool_id = L"Boring bar #2003",
            .number = 3,
            .turret = 2,
            .station = 4,
            .length_comp = 3,
            .orientation = 7});
  add_tool({.style = 137,
            .type = 16,
            .tool_id = L"Grooving tool 3 mm #2002",
            .number = 2,
            .station = 2,
            .length_comp = 2,
            .orientation = 4});
  host_.add_operation(L"Groove", L"Grooving tool 3 mm #2002", 0.75);
  const fs::path document = host_.folder() / "4712.json";
  host_.save_document(document);

  const auto run = send_list(document);
  ASSERT_TRUE(run.started) << run.error_text;
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(import_arguments(), std::vector<std::string>{list_file().string()});
  const std::vector<std::string> lines = imported_lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[3], "ToolListsIdent:\"4712\"");
  EXPECT_EQ(imported_tool_lines(), (std::vector<std::string>{"2002;;2;2;;1;0.75;2;4", "2003;;3;3;;2;0;4;7"}));
}

// A station's host dies while QMMakeList imports its list: the next station waits until that
// import has read and deleted its list, and its own list then reaches its own import.
TEST_F(ListFromCamhost, AHostKilledWhileItsImportRunsLeavesTheTurnToThatImport) {
  const fs::path first_document = save_document("4713", {.tool_id = L"Drill #1001", .number = 12});
  platform::process::start_result killed;
  std::jthread first_station([&] { killed = send_list(first_document, import_waits_for_release()); });
  const auto import = running_import();
  ASSERT_GT(import.id, 0) << "the import did not start";
  ASSERT_TRUE(platform::test_support::kill_process(import.host));
  first_station.join();
  EXPECT_EQ(killed.exit_code, 128 + 9) << "the host was killed";

  // The next station, with a list of its own.
  host_.new_document(host::unit_metric, host::machine_mill);
  add_tool({.tool_id = L"End mill #1004", .number = 4});
  host_.add_operation(L"Pocket", L"End mill #1004", 2);
  configure(L"ToolListWaitSeconds", L"0");
  ExportToolList(state_);
  EXPECT_EQ(testing::texts_of(boxes_),
            std::vector<std::wstring>{
                L"another tool list was still being imported from this folder; this one was not sent: " +
                platform::file::path_to_text(exchange_)});
  EXPECT_NE(testing::read_file(list_file()).find("ToolListsIdent:\"4713\""), std::string::npos)
      << "the running import's list stays as it was";

  // That import reads its list to its end and deletes it; the next station's turn then comes.
  testing::write_file(release_, "", fs::perms::owner_all);
  configure(L"ToolListWaitSeconds", L"60");
  ExportToolList(state_);
  EXPECT_EQ(boxes_.requests().size(), 1u);
  EXPECT_EQ(imported_tool_lines(), std::vector<std::string>{"1004;;4;0;;1;2;1;1"});
  EXPECT_EQ(testing::crlf_lines(testing::read_file(list_file())), imported_lines())
      << "no import of another station deleted this list";
}

// QMMakeList dies while it imports: its host's command ends, and with it the turn.
TEST_F(ListFromCamhost, AnImportKilledWhileItRunsFreesTheFolder) {
  const fs::path first_document = save_document("4714", {.tool_id = L"Drill #1001", .number = 12});
  platform::process::start_result sent;
  std::jthread first_station([&] { sent = send_list(first_document, import_waits_for_release()); });
  const auto import = running_import();
  ASSERT_GT(import.id, 0) << "the import did not start";
  ASSERT_TRUE(platform::test_support::kill_process(import.id));
  first_station.join();
  EXPECT_EQ(sent.exit_code, 0) << "the host goes on after its import";
  EXPECT_NE(testing::read_file(list_file()).find("ToolListsIdent:\"4714\""), std::string::npos)
      << "a list whose import was killed stays";

  host_.new_document(host::unit_metric, host::machine_mill);
  add_tool({.tool_id = L"End mill #1004", .number = 4});
  host_.add_operation(L"Pocket", L"End mill #1004", 2);
  configure(L"ToolListWaitSeconds", L"0");
  ExportToolList(state_);
  EXPECT_TRUE(testing::texts_of(boxes_).empty());
  EXPECT_EQ(imported_tool_lines(), std::vector<std::string>{"1004;;4;0;;1;2;1;1"});
}

}  // namespace
}  // namespace addin
