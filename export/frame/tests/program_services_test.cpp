// The rules' services in the export program: warnings reach the settings object and the
// application log, traces the debug log.
#include <gtest/gtest.h>

#include <memory>

#include "export/frame/app_settings.h"
#include "export/frame/logs.h"
#include "export/rules/memory_record.h"
#include "export/frame/program_services.h"
#include "export/rules/tables/table_builder.h"

namespace qmesprit {
namespace {

TEST(ProgramServices, WarningsGoToTheRunsSettingsAndTheApplicationLog) {
  app_settings program_settings;  // the program's object: a run on other settings leaves it alone
  const settings_override use_settings(program_settings);
  app_settings settings;
  settings_warning_recorder recorder(settings);
  platform::logging::manager kit;
  const platform::logging::manager_override use_kit(kit);
  auto app = std::make_shared<platform::logging::recording_writer>();
  auto debug = std::make_shared<platform::logging::recording_writer>();
  kit.add_writer("app", app);
  kit.add_writer("DEBUG", debug);
  kit.mark_set_up();

  export_definitions definitions({}, program_rule_services(recorder), [](export_definitions& d) {
    using namespace rules;
    table_builder(d, d.tool_file_fields).field("Shape", if_(col("A") == 90.0, 1, warn(format("Tool %1%", col("Nr")))));
  });
  for (int tool : {7, 9}) {
    definitions.set_tool_type(16);
    definitions.prepare_tool_tables(memory_record{{L"A", 35.0}, {L"Nr", tool}});
  }
  EXPECT_EQ(settings.export_status, status_warnings);
  EXPECT_EQ(settings.warnings.str(), L"Tool 7\nTool 9\n");
  EXPECT_TRUE(program_settings.warnings.str().empty());
  ASSERT_EQ(app->messages().size(), 2u);
  EXPECT_EQ(app->messages()[1], "tool warning: Tool 9");
  EXPECT_EQ(debug->messages().back(), "    Prepared node Shape: 0");
}

}  // namespace
}  // namespace qmesprit
