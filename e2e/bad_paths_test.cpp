// A bad path given to each program: a folder that is not there, named with a byte that is no valid
// UTF-8. Every program answers with its own message and ends, none aborts.
#include <gtest/gtest.h>

#include "e2e/workstation.h"
#include "platform/process/tests/test_support.h"

namespace e2e {
namespace {

using strings = std::vector<std::string>;
using variables = std::vector<std::pair<std::string, std::string>>;

// Every case runs one program with a path under a folder that does not exist, whose last name
// holds a byte that is no valid UTF-8, and looks for that program's own message in what the run
// reports.
TEST(BadPaths, EveryProgramAnswersWithItsOwnMessage) {
  workstation w;
  const fs::path nowhere = w.root() / "nicht da" / "Fr\xE4ser";
  // The replacement character stands where the stray byte was, as programs that show the path as
  // UTF-8 text print it.
  const std::string shown = (w.root() / "nicht da" / "Fr\xEF\xBF\xBDser").string();  // as UTF-8 text shows it
  // Programs that read the path through the ANSI code page see "?" for the stray byte, so their
  // messages use this form.
  const std::string in_ansi = (w.root() / "nicht da" / "Fr?ser").string();           // as the ANSI code page holds it
  // A registry whose database path leads nowhere, for the programs that open the database.
  const fs::path lost_registry = w.root() / "registry elsewhere";
  // Both database values are written into a registry folder of their own, and only the cases that
  // pass database_nowhere read them.
  for (const auto& [name, value] :
       variables{{"QMAppPath", nowhere.string() + "/"}, {"QMDataPath", (nowhere / "QMData.mdb").string()}}) {
    // QMAppPath ends in "/", which is why the expected database messages end the folder with "/'"
    // or go on with "/Quillmark.mde".
    const auto set = w.run_answered("qm-reg", {"set", "HKCU", "Software\\Harlund\\Quillmark", name, "REG_SZ", value},
                                    {{"QM_REGISTRY_DIR", lost_registry.string()}});
    // Every database case depends on these values, so a failed write stops the test here.
    ASSERT_EQ(set.exit_code, 0) << set.messages;
  }
  const variables database_nowhere{{"QM_REGISTRY_DIR", lost_registry.string()}};
  // Given as QM_REGISTRY_DIR, this file makes camhost's registration and qm-reg's key open fail.
  const fs::path a_file = w.root() / "install" / "QM-MakeList.cfg";  // a file where a folder belongs

  // A case: `what` names it in failure output, `environment` is added to the run, and `message`
  // must appear somewhere in the run's messages.
  struct test_case {
    const char* what;
    std::string program;
    strings arguments;
    variables environment;
    std::string message;
  };
  // Programs that take the path as UTF-8 expect `shown`, those that read the database folder
  // through the ANSI code page expect `in_ansi`; the export case with the database nowhere expects
  // both the database engine's error and the program's own line.
  const test_case cases[] = {
      {"a document saved nowhere",
       "camhost",
       {"--new", "mm", "mill", "--save", (nowhere / "4711.json").string()},
       {},
       "camhost: The file " + shown + "/4711.json cannot be saved: The system cannot find the file specified."},
      {"a document opened from nowhere",
       "camhost",
       {"--open", (nowhere / "4711.json").string()},
       {},
       "camhost: The document " + shown + "/4711.json cannot be read: there is no such file"},
      {"a report written nowhere",
       "camhost",
       {"--new", "mm", "mill", "--report", (nowhere / "report.txt").string()},
       {},
       "camhost: The report " + shown + "/report.txt cannot be written."},
      {"the registry in a file",
       "camhost",
       {"--new", "mm", "mill"},
       {{"QM_REGISTRY_DIR", a_file.string()}},
       "camhost: DllRegisterServer of " + (w.install() / "libQMHost.so").string() + " failed."},
      {"the export folder nowhere",
       "QM-Esprit-Interface",
       {"/T", "1001"},
       {{"QMESPRITExportPath", nowhere.string()}},
       "| The output directory (OutputPath or QMESPRITExportPath) does not exist."},
      {"the database nowhere, export",
       "QM-Esprit-Interface",
       {"/T", "1001"},
       database_nowhere,
       "| COM Error [80004005] Microsoft JET Database Engine: Unspecified error - Cannot start your application. The "
       "workgroup information file is missing or opened exclusively by another user.\n| \n| The database directory "
       "(QuillmarkAppPath or QMAppPath) '" +
           in_ansi + "/' does not exist."},
      {"the database nowhere, picker",
       "QM-ToolExport",
       {},
       database_nowhere,
       "| Could not find file '" + in_ansi + "/'."},
      {"the database nowhere, shapes",
       "QMxTShape",
       {"/T", "1001", "/P", w.shapes().string()},
       database_nowhere,
       "| Quillmark could not be found " + in_ansi + "/Quillmark.mde"},
      {"the shape folder nowhere",
       "QMxTShape",
       {"/T", "1001", "/P", nowhere.string()},
       {},
       "| Couldn't find Quillmark exportpath\n| " + shown + "/\n"},
      {"the database nowhere, list import",
       "QMMakeList",
       {(w.exchange() / "QMEspritList.tls").string()},
       database_nowhere,
       "| Quillmark-Path " + in_ansi + "/Quillmark.mde not found."},
      {"a tool-list file from nowhere",
       "QMMakeList",
       {(nowhere / "QMEspritList.tls").string()},
       {},
       "| " + shown + "/QMEspritList.tls\n| Error Nr. 53\n| File not found"},
      {"the registry in a file, qm-reg",
       "qm-reg",
       {"get", "HKCU", "Software\\Harlund\\Quillmark", "QMAppPath"},
       {{"QM_REGISTRY_DIR", a_file.string()}},
       "qm-reg: open key: The configuration registry key could not be read."},
      {"a server library from nowhere",
       "qm-regsvr",
       {(nowhere / "libQMEsprit.so").string()},
       {},
       "qm-regsvr: DllRegisterServer in " + shown + "/libQMEsprit.so failed: The server library " + shown +
           "/libQMEsprit.so of a registration cannot be loaded"},
  };
  for (const test_case& c : cases) {
    const answered_run run = w.run_answered(c.program, c.arguments, c.environment);
    // An exit code of 128 or more counts as an end by signal, so the program must have ended on
    // its own.
    EXPECT_LT(run.exit_code, 128) << c.what << ": ended by a signal\n" << run.messages;
    // The message is found as a substring, so other lines and text around it in the run's messages
    // do not matter.
    EXPECT_NE(run.messages.find(c.message), std::string::npos) << c.what << ":\n" << run.messages;
  }
}

}  // namespace
}  // namespace e2e
