// Starting the shape generator for a tool: when shapes are enabled, why a tool gets none, old
// databases without marks, the argument vector, and a failed start as a warning.
#include "export/frame/shape_generator_start.h"

#include <gtest/gtest.h>

#include <optional>

#include "export/frame/db_connection.h"
#include "export/frame/export_queries.h"
#include "export/frame/tests/demo_db_fixture.h"
#include "export/rules/ado_record.h"
#include "platform/process/process.h"

namespace qmesprit {
namespace {

namespace fs = std::filesystem;
using platform::_variant_t;

class ShapeStartTest : public testing::demo_db_test {
 protected:
  // The warnings the export collected in its settings, as one text.
  std::wstring warnings() const { return settings_.warnings.str(); }

  platform::process::recording_runner runner_;
  platform::process::runner_override runner_scope_{runner_};
};

// Skipping wins even with no program set, and then no warning is given. An empty path, a folder or
// a missing file each warn and raise the status to warnings; only an existing file enables shapes.
TEST_F(ShapeStartTest, ShapesAreEnabledOnlyForAnExistingProgram) {
  struct test_case {
    const char* what;
    bool skip;
    std::optional<std::string> program;  // a name in the test's folder; nothing: empty setting
    bool enabled;
    const wchar_t* warning;  // start of the warning, or nullptr for none
  };
  const test_case cases[] = {
      {"skipped, even without a program", true, std::nullopt, false, nullptr},
      {"no program", false, std::nullopt, false, L"ShapeAppPath parameter empty. Skipping shapes generation.\n"},
      {"a folder", false, "bin", false, L"ShapeAppPath '"},
      {"missing", false, "bin/none", false, L"ShapeAppPath '"},
      {"a file", false, "bin/QMxTShape", true, nullptr},
  };
  make_folder("bin");
  // The file only has to exist; nothing here makes it executable.
  make_file("bin/QMxTShape", "#!/bin/sh\n");
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh settings per case, so warnings start empty and the status starts at status_not_run.
    app_settings settings;
    settings.skip_shape_gen = c.skip;
    if (c.program) settings.shape_app_path = folder() / *c.program;
    EXPECT_EQ(shapes_enabled(settings), c.enabled);
    const std::wstring warning = settings.warnings.str();
    if (c.warning) {
      EXPECT_TRUE(warning.starts_with(c.warning)) << platform::text::wide_to_utf8(warning);
      EXPECT_EQ(settings.export_status, status_warnings);
    } else {
      EXPECT_EQ(warning, L"");
      EXPECT_EQ(settings.export_status, status_not_run);
    }
  }
  EXPECT_TRUE(logged_line_starting("[app] Skipping shape generation due to skip_shape_gen parameter"));
}

TEST_F(ShapeStartTest, EachReasonForNoShapeIsLogged) {
  struct test_case {
    int tool_type;
    _variant_t c14, c15;
    std::optional<bool> transferred;  // the ZURazuvo row; nothing: no row
    bool user_model;
    bool ignore_transferred_flag;
    bool needs_shape;
    const char* logged;
  };
  const _variant_t none = _variant_t::null();
  // Tool type 16 is skipped. The /ES tag is found in lower case in C14 and inside a longer word in
  // C15. The Transferred mark skips only when ignore_transferred_flag is off, while UserModel
  // skips even when it is on. With no ZURazuvo row, type 2 needs a shape.
  const test_case cases[] = {
      {2, none, none, std::nullopt, false, false, true, nullptr},
      {16, none, none, std::nullopt, false, true, false, "[app] Skipped shape app due to tool type 16"},
      {2, _variant_t(L"drawn /es"), none, std::nullopt, false, true, false,
       "[app] Skipped shape app due to /ES tag in Tools.C14"},
      {2, none, _variant_t(L"/ES5"), std::nullopt, false, true, false,
       "[app] Skipped shape app due to /ES tag in Tools.C15"},
      {2, none, none, true, false, false, false, "[app] Skipped shape app due to ZURazuvo.trasferred flag"},
      {2, none, none, true, false, true, true, nullptr},  // the mark counts only when asked for
      {2, none, none, false, false, false, true, nullptr},
      {2, none, none, false, true, true, false, "[app] Skipped shape app due to ZURazuvo.UserModel flag"},
  };
  settings_.mode = mode_tool;
  // Tool mode with number 1001 makes the query read the tool each case updates.
  settings_.number = 1001;
  for (const test_case& c : cases) {
    SCOPED_TRACE(&c - cases);
    const platform::ado::ConnectionPtr connection = connect();
    // The two values fill the two parameters in order; a null variant stores NULL.
    connection->Execute(L"UPDATE Tools SET C14 = ?, C15 = ? WHERE Nr = 1001", platform::ado::adCmdText,
                        std::vector{c.c14, c.c15});
    // The row is deleted first, so each case has at most the one row it inserts.
    connection->Execute(L"DELETE FROM ZURazuvo WHERE ToolNr = 1001");
    if (c.transferred)
      connection->Execute(
          L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel, UserModelName) "
          L"VALUES (4, 1001, ?, ?, '')",
          platform::ado::adCmdText, std::vector{_variant_t(*c.transferred), _variant_t(c.user_model)});
    settings_.ignore_transferred_flag = c.ignore_transferred_flag;
    const auto tool = open_export_query(tool_query_sql(settings_), settings_, connection);
    const std::size_t before = logged().size();
    EXPECT_EQ(tool_needs_shape(c.tool_type, ado_record(tool->GetFields()), settings_), c.needs_shape);
    const std::vector<std::string> all = logged();
    // Only the lines this call to tool_needs_shape logged, so each case expects at most one
    // reason.
    const std::vector<std::string> lines(all.begin() + static_cast<long>(before), all.end());
    if (c.logged) {
      EXPECT_EQ(lines, std::vector<std::string>{c.logged});
    } else {
      EXPECT_TRUE(lines.empty());
    }
  }
}

TEST_F(ShapeStartTest, AnOldDatabaseHasNoMarksToRead) {
  settings_.mode = mode_tool;
  settings_.number = 1001;
  const platform::ado::ConnectionPtr connection = connect();
  // With this front-end version the query carries no ZURazuvo columns. Ignoring the mark never
  // reads them; asking for the mark makes the read throw _com_error.
  settings_.frontend_version = L"4.4";  // no ZURazuvo columns in the tool record
  const auto tool = open_export_query(tool_query_sql(settings_), settings_, connection);
  settings_.ignore_transferred_flag = true;
  EXPECT_TRUE(tool_needs_shape(2, ado_record(tool->GetFields()), settings_));
  settings_.ignore_transferred_flag = false;
  EXPECT_THROW(tool_needs_shape(2, ado_record(tool->GetFields()), settings_), platform::_com_error);
}

TEST_F(ShapeStartTest, TheShapeGeneratorGetsAnArgumentVector) {
  settings_.shape_app_path = "/opt/quillmark esprit/QMxTShape";
  settings_.shape_args = {"/P", "/srv/out/shapes", "/GEO", "/Prefix", "T"};
  // The program path is passed whole, space included, followed by /T and the tool number, then
  // shape_args in order. The logged line joins them with spaces, and the start is waited for.
  EXPECT_TRUE(run_shape_app(7, settings_));
  ASSERT_EQ(runner_.requests().size(), 1u);
  EXPECT_EQ(runner_.requests()[0].argv, (std::vector<std::string>{"/opt/quillmark esprit/QMxTShape", "/T", "7", "/P",
                                                                  "/srv/out/shapes", "/GEO", "/Prefix", "T"}));
  EXPECT_FALSE(runner_.requests()[0].detached);
  EXPECT_TRUE(logged_line_starting(
      "[app] Starting shape app: /opt/quillmark esprit/QMxTShape /T 7 /P /srv/out/shapes /GEO /Prefix T"));
  EXPECT_EQ(warnings(), L"");
}

TEST_F(ShapeStartTest, AFailedStartIsAWarning) {
  settings_.shape_app_path = "/opt/none/QMxTShape";
  settings_.shape_args = {"/P", "/srv/out"};
  // The start fails with file_not_found. run_shape_app returns false and raises the status to
  // warnings. The warning gives the program and the command line without it, LastError [2], and
  // ends by skipping further shapes.
  runner_.script(platform::process::failed_start(platform::win32::file_not_found));
  EXPECT_FALSE(run_shape_app(12, settings_));
  EXPECT_EQ(settings_.export_status, status_warnings);
  EXPECT_TRUE(warnings().starts_with(
      L"Error executing '/opt/none/QMxTShape' with command line '/T 12 /P /srv/out' LastError: [2] "))
      << platform::text::wide_to_utf8(warnings());
  EXPECT_TRUE(warnings().ends_with(L". Skipping further shapes generation.\n"));
}

}  // namespace
}  // namespace qmesprit
