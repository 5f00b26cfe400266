// A German installation, each program set to German by its own setting: the picker and the export
// program by ResourceCulture in their configuration files, the tool-list import by its language
// file, the add-in by the host's language. Every program that has German texts shows them, on the
// road and in its own messages.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/workstation.h"

namespace e2e {
namespace {

using strings = std::vector<std::string>;

void append_line(const fs::path& file, const std::string& line) {
  std::ofstream out(file, std::ios::binary | std::ios::app);
  out << line << '\n';
  ASSERT_TRUE(out) << file;
}

class GermanInstallation : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(append_line(w_.install() / "QM-ToolExport.cfg", "ResourceCulture=de"));
    ASSERT_NO_FATAL_FAILURE(append_line(w_.install() / "QM-Esprit-Interface.cfg", "ResourceCulture=de"));
    fs::copy_file(w_.install() / "QM-MakeList.Ger.res", w_.install() / "QM-MakeList.res",
                  fs::copy_options::overwrite_existing);
  }

  workstation w_;
};

TEST_F(GermanInstallation, EveryProgramWithGermanTextsSpeaksGerman) {
  // "Tool from Quillmark" with the host in German: the add-in's toolbar, run by its German screen
  // tip, and the result of the export program that the picker started.
  const auto road = w_.camhost(
      {"--language", "4", "--new", "mm", "mill", "--connect", "--command", "Werkzeug aus Quillmark", "--print"});
  ASSERT_EQ(road.exit_code, 0) << road.messages;
  expect_in(road.report, {"tip \"Werkzeug aus Quillmark\"", "tip \"Werkzeugliste -> Quillmark\"", "Tools: 4"});
  expect_in(road.messages, {"| 4 Werkzeug(e) exportiert\n", "| Export erfolgreich abgeschlossen\n"});

  // Each program's own message.
  struct test_case {
    const char* what;
    std::string program;
    strings arguments;
    std::vector<std::pair<std::string, std::string>> environment;
    std::string message;
  };
  const test_case cases[] = {
      {"the add-in without its exchange folder",
       "camhost",
       {"--language", "4", "--new", "mm", "mill", "--connect", "--command", "Werkzeugliste -> Quillmark"},
       {{"QMMakeListPath", ""}},
       "| Enviorementvariable :QMMakeListPath nicht gesetzt!\n"},
      {"the picker asked for a machine the database lacks",
       "QM-ToolExport",
       {"/M", "9999"},
       {},
       "| Die Datenbank hat keine Maschine 9999, und hier kann kein Dialog zur Auswahl gezeigt werden."},
      {"the export program without a command",
       "QM-Esprit-Interface",
       {},
       {},
       "message box \"Fehler\"\n| Genau ein Befehl ist anzugeben"},
      {"the tool-list import given two files",
       "QMMakeList",
       {"a.tls", "b.tls"},
       {},
       "| QMMakeList nimmt nur den Pfad einer einzigen Werkzeuglisten-Datei.\n| Nichts wurde eingelesen.\n"},
  };
  for (const test_case& c : cases) {
    const answered_run run = w_.run_answered(c.program, c.arguments, c.environment);
    EXPECT_NE(run.messages.find(c.message), std::string::npos) << c.what << ":\n" << run.messages;
  }
}

}  // namespace
}  // namespace e2e
