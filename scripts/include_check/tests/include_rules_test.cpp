// The include check: its rules on single includes, and a tree with a violation.
#include "scripts/include_check/include_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/temp_folder.h"

namespace scripts::include_check {
namespace {

TEST(IncludeRules, EachFolderIncludesOnlyWhatItMay) {
  struct test_case {
    const char* file;
    const char* include;
    bool angled;
    bool allowed;
  };
  // Each row gives a file, an include as written, whether it is angled and whether it must be
  // allowed. Together the picker rows give core/, settings/, db/ and run/ from the bottom, each
  // reaching only those below. A file under no row (unknown/) may include nothing, and an include
  // not written from the repository root ("run.h") is refused. Angled includes are judged too:
  // unistd.h and sys/utsname.h pass only in platform/, while boost/format.hpp passes in picker/.
  const test_case cases[] = {
      {"picker/core/run.cpp", "platform/text/text.h", false, true},
      {"picker/core/run.cpp", "foundation/program/options.h", false, true},
      {"picker/run/run.cpp", "picker/db/query.h", false, true},
      {"picker/core/run.cpp", "picker/db/query.h", false, false},  // a lower layer of the same folder
      {"picker/settings/recent_classes.cpp", "picker/db/queries.h", false, false},
      {"picker/db/database.cpp", "picker/settings/program_settings.h", false, true},
      {"picker/presenters/main_presenter.cpp", "picker/run/run.h", false, false},
      {"picker/tests/run_test.cpp", "picker/views/main_window.h", false, true},  // the folder's own tests
      {"picker/main.cpp", "picker/views/picker_windows.h", false, true},         // the folder's own files
      {"foundation/i18n/resources.cpp", "foundation/program/paths.h", false, false},
      {"foundation/program/options.cpp", "foundation/i18n/resources.h", false, true},
      {"foundation/i18n/resource_store.cpp", "foundation/logs/logs.h", false, true},
      {"foundation/logs/logs.cpp", "foundation/i18n/resources.h", false, false},
      {"platform/db/ado.cpp", "platform/com/variant.h", false, true},
      {"platform/com/variant.cpp", "platform/db/ado.h", false, false},  // a lower layer
      {"platform/text/text.cpp", "platform/system/win32_error.h", false, false},
      {"platform/file/tests/read_file_test.cpp", "platform/testing/temp_folder.h", false, true},
      {"platform/file/file.cpp", "platform/testing/temp_folder.h", false, false},  // only tests
      {"addin/services/settings.cpp", "addin/connect/connect.h", false, false},
      {"addin/import/tests/import_test.cpp", "addin/tests/addin_test_support.h", false, true},
      {"addin/import/tests/import_test.cpp", "makelist/reader/tool_list_file.h", false, true},  // from addin/
      {"addin/import/tool_import.cpp", "addin/tests/addin_test_support.h", false, false},
      {"export/rules/notation/notation.cpp", "export/rules/exceptions.h", false, true},
      {"export/rules/notation/notation.cpp", "export/rules/tables/export_tables.h", false, false},
      {"export/rules/tables/export_tables.cpp", "foundation/i18n/resources.h", false, true},  // from export/rules/
      // The sub-folders stand on the files right in export/rules/: those include neither, their tests both.
      {"export/rules/export_definitions.h", "export/rules/tables/system_tables.h", false, false},
      {"export/rules/export_writer.cpp", "export/rules/notation/notation.h", false, false},
      {"export/rules/export_writer.cpp", "export/rules/export_definitions.h", false, true},
      {"export/rules/tests/rule_tables_test.cpp", "export/rules/tables/system_tables.h", false, true},
      {"export/rules/tests/fixtures/fixture_run.cpp", "export/rules/notation/notation.h", false, true},
      {"export/rules/tables/system_tables.cpp", "export/rules/tables/table_builder.h", false, true},
      {"bench/host/host_bench.cpp", "bench/common/small_then_large.h", false, true},
      {"bench/host/host_bench.cpp", "addin/import/import_tools.h", false, true},
      {"bench/common/small_then_large.h", "bench/host/host_bench.h", false, false},
      {"platform/db/ado.cpp", "foundation/i18n/resources.h", false, false},  // upwards
      {"foundation/program/logs.cpp", "export/frame/logs.h", false, false},
      {"picker/core/log_channels.h", "export/frame/logs.h", false, false},  // another subsystem
      {"export/frame/export_run.cpp", "export/rules/export_writer.h", false, true},
      {"export/rules/notation.cpp", "export/frame/logs.h", false, false},  // the rules never see the frame
      {"makelist/core/quillmark_path.cpp", "foundation/wl_registry/wl_registry.h", false, true},
      {"shapegen/program/tool_export.cpp", "foundation/wl_registry/wl_registry.h", false, true},
      {"foundation/wl_registry/wl_registry.cpp", "foundation/utils/registry.h", false, false},
      {"makelist/core/quillmark_path.cpp", "shapegen/geometry/run_time_error.h", false, false},
      {"makelist/main.cpp", "shapegen/program/command_line.h", false, false},
      {"addin/connect.cpp", "shapeload/interface/qm_esp_graphic.h", false, true},
      {"addin/connect.cpp", "shapeload/dxf/dxf_file.h", false, false},
      {"addin/connect.cpp", "host/interfaces/application.h", false, true},
      {"addin/connect.cpp", "host/document.h", false, false},
      {"addin/toollist/tests/list_test.cpp", "makelist/reader/tool_list_file.h", false, true},
      {"addin/toollist/list_file.cpp", "makelist/reader/tool_list_file.h", false, false},  // only its tests
      {"addin/toollist/tests/list_test.cpp", "makelist/window/main_presenter.h", false, false},
      {"shapeload/tests/load_test.cpp", "host/testing/host_fixture.h", false, true},
      {"shapeload/graphic.cpp", "host/testing/host_fixture.h", false, false},  // only its tests
      {"picker/tests/run_test.cpp", "host/testing/host_fixture.h", false, false},
      {"picker/tests/run_test.cpp", "data/quillmark/tests/quillmark_fixture.h", false, true},
      {"picker/db/query.cpp", "data/quillmark/quillmark_builder.h", false, false},
      {"data/quillmark/tests/export_queries_test.cpp", "export/frame/export_queries.h", false, true},
      {"bench/export/export_bench.cpp", "export/frame/export_run.h", false, true},
      {"picker/core/run.cpp", "run.h", false, false},  // not written from the repository root
      {"unknown/x.cpp", "platform/text/text.h", false, false},
      {"shapegen/program/replacing_file.cpp", "unistd.h", true, false},
      {"foundation/utils/os_version.cpp", "sys/utsname.h", true, false},
      {"platform/file/unix_file.cpp", "unistd.h", true, true},
      {"picker/core/run.cpp", "boost/format.hpp", true, true},
  };
  // forbidden gives a reason only when the include is refused, so allowed means it returned
  // nothing.
  for (const test_case& c : cases)
    EXPECT_EQ(!forbidden(c.file, {c.include, c.angled}).has_value(), c.allowed) << c.file << " -> " << c.include;
  // notation.cpp lies right in export/rules/, not in notation/, so the export/rules/ row decides;
  // the message recites that row's list and, in parentheses, what its tests may also include.
  EXPECT_EQ(forbidden("export/rules/notation.cpp", {"export/frame/logs.h", false}),
            "export/rules/ may include platform/ foundation/ export/rules/ (its tests also data/), written from the "
            "repository root");
  // export_definitions.h lies right in export/rules/, and the tables/ sub-folder stands on such
  // files, so only tests may include tables/.
  EXPECT_EQ(forbidden("export/rules/export_definitions.h", {"export/rules/tables/system_tables.h", false}),
            "export/rules/tables/ stands on the files right in export/rules/, which therefore may not include it");
  // settings/ lists only picker/core/ inside picker/, so picker/db/ is out; the message names the
  // inherited outside rule instead of reciting picker/'s list.
  EXPECT_EQ(forbidden("picker/settings/recent_classes.cpp", {"picker/db/queries.h", false}),
            "picker/settings/ may include picker/core/, and outside picker/ what that folder may include, written "
            "from the repository root");
}

// The real rules must have no cycle, while the looping table has two: one among picker/'s
// sub-folders and one among the top rows.
TEST(IncludeRules, RowsThatLetSubFoldersIncludeEachOtherAreCycles) {
  EXPECT_EQ(cycles(folder_rules()), std::vector<std::string>{});
  // settings/ and db/ list each other, which makes a cycle; views/ lists db/, but nothing lists
  // views/ back. host/testing/ lists host/interfaces/, whose row names testing/ only in
  // tests_may_also, which cycles ignores. shapeload/ lists host/interfaces/ and host/ lists
  // shapeload/interface/, and the expected output reports this as the top rows shapeload/ and
  // host/.
  const folder_rule looping[] = {
      {"picker/", "platform/ picker/", ""},
      {"picker/core/", "", ""},
      {"picker/settings/", "picker/core/ picker/db/", ""},
      {"picker/db/", "picker/core/ picker/settings/", ""},
      {"picker/views/", "picker/db/", ""},
      {"shapeload/", "platform/ host/interfaces/", ""},
      {"host/", "platform/ shapeload/interface/", ""},
      {"host/interfaces/", "", "host/testing/"},
      {"host/testing/", "host/interfaces/", ""},
  };
  EXPECT_EQ(cycles(looping), (std::vector<std::string>{"picker/settings/ -> picker/db/ -> picker/settings/",
                                                       "shapeload/ -> host/ -> shapeload/"}));
}

// Blanks before and after the hash are allowed and a trailing comment does not hide the include;
// an #include inside a comment, or another directive, gives nothing.
TEST(IncludeRules, IncludeLinesAreRecognised) {
  EXPECT_EQ(parse_include("#include \"platform/text/text.h\"")->target, "platform/text/text.h");
  EXPECT_TRUE(parse_include("  #  include <unistd.h>  // why")->angled);
  EXPECT_FALSE(parse_include("// #include is mentioned").has_value());
  EXPECT_FALSE(parse_include("#pragma once").has_value());
}

// The picker rules let db/ include settings/ but not the reverse, so only the include that closes
// the loop is reported.
TEST(IncludeRules, ANewIncludeThatClosesACycleOfSubFoldersIsAViolation) {
  platform::test_support::temp_folder root;
  std::filesystem::create_directories(root / "picker/db");
  std::filesystem::create_directories(root / "picker/settings");
  std::ofstream(root / "picker/db/database.cpp") << "#include \"picker/settings/program_settings.h\"\n";
  std::ofstream(root / "picker/settings/program_settings.cpp") << "#include \"picker/db/database.h\"\n";
  const auto violations = check_tree(root.path());
  ASSERT_EQ(violations.size(), 1u);
  EXPECT_EQ(violations[0].file, "picker/settings/program_settings.cpp");
  EXPECT_EQ(violations[0].include, "picker/db/database.h");
}

TEST(IncludeRules, ATreeNamesEachViolationWithItsFileAndLine) {
  platform::test_support::temp_folder root;
  std::filesystem::create_directories(root / "picker/core");
  std::filesystem::create_directories(root / "build/picker");
  std::ofstream(root / "picker/core/a.cpp") << "#include \"picker/core/a.h\"\n\n#include \"export/frame/logs.h\"\n";
  std::ofstream(root / "build/CMakeCache.txt") << "";
  // Though this include would be a violation, build/ holds CMakeCache.txt, so its files are never
  // scanned.
  std::ofstream(root / "build/picker/generated.cpp") << "#include \"export/frame/logs.h\"\n";  // a build tree
  const auto violations = check_tree(root.path());
  ASSERT_EQ(violations.size(), 1u);
  EXPECT_EQ(violations[0].file, "picker/core/a.cpp");
  EXPECT_EQ(violations[0].line, 3);
  EXPECT_EQ(violations[0].include, "export/frame/logs.h");
}

}  // namespace
}  // namespace scripts::include_check
