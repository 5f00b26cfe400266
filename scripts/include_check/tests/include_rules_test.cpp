// The include check: its rules on single includes, and a tree with a violation.
#include "scripts/include_check/include_rules.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/testing/temp_folder.h"

namespace qm::include_check {
namespace {

TEST(IncludeRules, EachFolderIncludesOnlyWhatItMay) {
  struct Case {
    const char* file;
    const char* include;
    bool angled;
    bool allowed;
  };
  const Case cases[] = {
      {"picker/core/run.cpp", "platform/text/text.h", false, true},
      {"picker/core/run.cpp", "foundation/program/options.h", false, true},
      {"picker/core/run.cpp", "picker/db/query.h", false, true},
      {"platform/db/ado.cpp", "foundation/i18n/resources.h", false, false},  // upwards
      {"foundation/program/logs.cpp", "export/frame/logs.h", false, false},
      {"picker/core/log_channels.h", "export/frame/logs.h", false, false},  // another subsystem
      {"export/frame/export_run.cpp", "export/rules/export_writer.h", false, true},
      {"export/rules/notation.cpp", "export/frame/logs.h", false, false},  // the rules never see the frame
      {"makelist/main.cpp", "shapegen/registry/wl_registry.h", false, true},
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
  for (const Case& c : cases)
    EXPECT_EQ(!forbidden(c.file, {c.include, c.angled}).has_value(), c.allowed) << c.file << " -> " << c.include;
  EXPECT_EQ(forbidden("export/rules/notation.cpp", {"export/frame/logs.h", false}),
            "export/rules/ may include platform/ foundation/ export/rules/ (its tests also data/), written from the "
            "repository root");
}

TEST(IncludeRules, IncludeLinesAreRecognised) {
  EXPECT_EQ(parse_include("#include \"platform/text/text.h\"")->target, "platform/text/text.h");
  EXPECT_TRUE(parse_include("  #  include <unistd.h>  // why")->angled);
  EXPECT_FALSE(parse_include("// #include is mentioned").has_value());
  EXPECT_FALSE(parse_include("#pragma once").has_value());
}

TEST(IncludeRules, ATreeNamesEachViolationWithItsFileAndLine) {
  platform::test_support::temp_folder root;
  std::filesystem::create_directories(root / "picker/core");
  std::filesystem::create_directories(root / "build/picker");
  std::ofstream(root / "picker/core/a.cpp") << "#include \"picker/core/a.h\"\n\n#include \"export/frame/logs.h\"\n";
  std::ofstream(root / "build/CMakeCache.txt") << "";
  std::ofstream(root / "build/picker/generated.cpp") << "#include \"export/frame/logs.h\"\n";  // a build tree
  const auto violations = check_tree(root.path());
  ASSERT_EQ(violations.size(), 1u);
  EXPECT_EQ(violations[0].file, "picker/core/a.cpp");
  EXPECT_EQ(violations[0].line, 3);
  EXPECT_EQ(violations[0].include, "export/frame/logs.h");
}

}  // namespace
}  // namespace qm::include_check
