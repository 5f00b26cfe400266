// The built add-in in camhost: the toolbar's "ToolList -> Quillmark" writes the opened document's
// list and starts QMMakeList (here the stub) on it.
#include <gtest/gtest.h>

#include "addin/toollist/tests/tool_list_test_support.h"

namespace addin {
namespace {

namespace fs = std::filesystem;

class ListFromCamhost : public ::testing::Test, protected testing::tool_list_environment {};

TEST_F(ListFromCamhost, TheCommandWritesTheListAndStartsTheImport) {
  host_.register_server(QM_ADDIN_LIBRARY);
  host_.register_server(QM_SHAPE_LOADER);
  host_.new_document(host::unit_metric, host::machine_lathe);
  add_tool({.style = 157, .type = 17, .tool_id = L"Boring bar #2003", .number = 3, .turret = 2, .station = 4,
            .length_comp = 3, .orientation = 7});
  add_tool({.style = 137, .type = 16, .tool_id = L"Grooving tool 3 mm #2002", .number = 2, .station = 2,
            .length_comp = 2, .orientation = 4});
  host_.add_operation(L"Groove", L"Grooving tool 3 mm #2002", 0.75);
  const fs::path document = host_.folder() / "4712.json";
  host_.save_document(document);

  platform::process::start_options options;
  options.environment = {{"QM_REGISTRY_DIR", (host_.folder() / "registry").string()},
                         {"QMEspritUserModelsPath", (host_.folder() / "models").string()}};
  const auto run = platform::process::run_and_wait(
      {QM_CAMHOST, "--open", document.string(), "--connect", "--command", "ToolList -> Quillmark"}, options);
  ASSERT_TRUE(run.started) << run.error_text;
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(import_arguments(), std::vector<std::string>{list_file().string()});
  const std::vector<std::string> lines = imported_lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[3], "ToolListsIdent:\"4712\"");
  EXPECT_EQ(imported_tool_lines(), (std::vector<std::string>{"2002;;2;2;;1;0.75;2;4", "2003;;3;3;;2;0;4;7"}));
}

}  // namespace
}  // namespace addin
