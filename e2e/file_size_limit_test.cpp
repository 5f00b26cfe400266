// Every program that writes files, started under a file-size limit (ulimit -f) that one of its
// writes passes: the write fails as on a full disk and the program says so as it says any failed
// write. None is ended by SIGXFSZ, and a file it replaces keeps its old content.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "e2e/workstation.h"
#include "platform/process/tests/test_support.h"

namespace e2e {
namespace {

using platform::process::test_support::read_file;
using strings = std::vector<std::string>;

TEST(FileSizeLimit, EveryProgramFailsItsWriteAndKeepsTheOldFile) {
  workstation w;
  // Below every file the programs write. Opening a database with a write-ahead log writes SQLite's
  // 32 KiB shared index beside it, so the programs that read the database fail there already.
  constexpr std::size_t tiny = 256;
  // Above that index, the export's files, the contours and the document, but below the knowledge
  // base that the add-in fills.
  constexpr std::size_t below_knowledge_base = 64 * 1024;
  const fs::path tool_file = w.exported() / "QM-Esprit-Export.csv";
  const fs::path contour = w.shapes() / "1001.dxf";
  const fs::path tool_list = w.exchange() / "QMEspritList.tls";
  const fs::path back_end = w.database() / "QMData.mdb";
  const fs::path user_hive = w.root() / "registry" / "HKEY_CURRENT_USER.hive";
  const fs::path classes_hive = w.root() / "registry" / "HKEY_CLASSES_ROOT.hive";
  fs::copy_file(fs::path(QM_SOURCE_DIR) / "makelist" / "fuzz" / "seeds" / "writer.tls", tool_list);
  std::ofstream(tool_file, std::ios::binary) << "the tool file of an earlier export\r\n";
  std::ofstream(contour, std::ios::binary) << "the contour of an earlier run\r\n";

  struct test_case {
    const char* what;
    std::string program;
    strings arguments;
    std::size_t limit;
    std::optional<fs::path> replaced;  // a file the program replaces, which keeps its old content
    int exit_code;
    std::string message;
  };
  const std::string database_failed = "| disk I/O error";
  const test_case cases[] = {
      {"the export",
       "QM-Esprit-Interface",
       {"/T", "1001"},
       tiny,
       tool_file,
       1,
       "| Export failed with error:\n| \n| COM Error [80004005] Microsoft JET Database Engine: Unspecified error - "
       "disk I/O error"},
      {"the picker", "QM-ToolExport", {}, tiny, tool_file, 0, "message box \"Error\" (error)\n" + database_failed},
      {"the shape generator",
       "QMxTShape",
       {"/T", "1001", "/P", w.shapes().string()},
       tiny,
       contour,
       0,
       "message box \"Shape\"\n" + database_failed},
      {"the tool-list import",
       "QMMakeList",
       {tool_list.string()},
       tiny,
       back_end,
       1,
       "| Error Nr. 3000\n" + database_failed},
      {"the add-in's import into the knowledge base",
       "camhost",
       {"--kb", w.knowledge_base().string(), "--new", "mm", "mill", "--connect", "--command", "Tool from Quillmark"},
       below_knowledge_base,
       std::nullopt,
       0,
       "message box \"QMEsprit\"\n" + database_failed},
      {"a registry value",
       "qm-reg",
       {"set", "HKCU", "Software\\Harlund\\Quillmark", "Notes", "REG_SZ", std::string(2 * tiny, 'n')},
       tiny,
       user_hive,
       1,
       "qm-reg: set value: The configuration registry key could not be written."},
      {"a server library's registration",
       "qm-regsvr",
       {(w.install() / "libQMEspritGetShape.so").string()},
       tiny,
       classes_hive,
       1,
       "(0x800703f5 The configuration registry key could not be written.)"},
      {"the demo database",
       QM_MAKE_DEMO_DB,
       {(w.root() / "demo").string()},
       tiny,
       std::nullopt,
       1,
       "qm-make-demo-db: disk I/O error"},
      {"a synthetic database",
       QM_DBGEN,
       {(w.root() / "synthetic").string(), "10"},
       tiny,
       std::nullopt,
       1,
       "qm-dbgen: disk I/O error"},
  };
  for (const test_case& c : cases) {
    const std::string old_content = c.replaced ? read_file(*c.replaced) : "";
    const auto run = w.run_with_file_size_limit(c.limit, c.program, c.arguments);
    ASSERT_TRUE(run.started) << c.what;
    EXPECT_EQ(run.signal, 0) << c.what << ": ended by a signal";
    EXPECT_EQ(run.exit_code, c.exit_code) << c.what << ":\n" << run.errors;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.what << ":\n" << run.errors;
    if (c.replaced) {
      EXPECT_EQ(read_file(*c.replaced), old_content) << c.what;
    }
  }
}

}  // namespace
}  // namespace e2e
