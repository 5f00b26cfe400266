// The system's rule tables over the demo database, as the export program runs them: the real
// queries, the record sets and their column types. One run per mode, each compared with its golden
// tool file and cutting-data file in export/rules/tests/golden/demo/ (QM_UPDATE_GOLDEN=1 rewrites
// them). These files follow the demo data; the fixture tools of the other tests do not.
#include <gtest/gtest.h>

#include "export/frame/export_run.h"
#include "export/frame/tests/demo_db_fixture.h"
#include "export/frame/tests/log_fixture.h"
#include "export/rules/tests/fixtures/golden_report.h"

namespace qmesprit::testing {
namespace {

class DemoExport : public demo_db_test {
 protected:
  // A fresh demo database, settings that name it, the output files and no shapes; then the run.
  void export_demo(int mode, long number) {
    settings_ = app_settings();
    build();
    const std::filesystem::path out = make_folder("out");
    settings_.export_file_path = out / "QM-Esprit-Export.csv";
    settings_.kb_file_path = out / "QM-Esprit-KB-Integration.csv";
    settings_.skip_shape_gen = true;
    settings_.mode = mode;
    settings_.number = number;
    run_export(settings_);
  }
};

TEST_F(DemoExport, EachModeExportsTheDemoAsItsGoldenFiles) {
  struct test_case {
    int mode;
    long number;
    const char* name;
  };
  const test_case cases[] = {
      {mode_tool, 1001, "tool-1001"},
      {mode_tool_list, 2, "tool-list-2"},  // turning tools with orientation codes
      {mode_machine, 1, "machine-1"},
      {mode_machine, 2, "machine-2"},  // turning types 15 to 19
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.name);
    export_demo(c.mode, c.number);
    EXPECT_EQ(settings_.export_status, status_completed)
        << platform::text::wide_to_utf8(settings_.warnings.str() + settings_.error_text);
    const std::filesystem::path folder = golden_folder() / "demo";
    expect_golden_file(folder, {std::string(c.name) + ".QM-Esprit-Export.csv", read_text(settings_.export_file_path)});
    expect_golden_file(folder,
                       {std::string(c.name) + ".QM-Esprit-KB-Integration.csv", read_text(settings_.kb_file_path)});
  }
}

}  // namespace
}  // namespace qmesprit::testing
