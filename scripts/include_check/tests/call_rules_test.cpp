// The call check: which symbols a file may need from which folders, the symbols of real object
// files (a fixture that calls up), and the compile database that names them.
#include "scripts/include_check/call_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "scripts/include_check/compile_commands.h"
#include "platform/testing/temp_folder.h"

namespace scripts::include_check {
namespace {

// A linear search, since the symbol lists come unsorted.
bool has(const std::vector<std::string>& symbols, const std::string& symbol) {
  return std::find(symbols.begin(), symbols.end(), symbol) != symbols.end();
}

// The other files pass: menu.cpp needs connect from its own folder, handlers.cpp needs connect and
// read_setting from folders below it, and settings.cpp needs nothing.
TEST(CallRules, AFileNeedsOnlySymbolsDefinedWhereItMayInclude) {
  const compiled_file tree[] = {
      {"addin/connect/connect.cpp", {{"connect"}, {"make_handlers", "read_setting", "shared", "strlen"}}},
      {"addin/connect/menu.cpp", {{"menu"}, {"connect"}}},
      {"addin/commands/handlers.cpp", {{"make_handlers", "shared"}, {"connect", "read_setting"}}},
      {"addin/services/settings.cpp", {{"read_setting", "shared"}, {}}},
      {"addin/import/tests/events_test.cpp", {{}, {"make_handlers", "picker_run"}}},
      {"picker/run/run.cpp", {{"picker_run"}, {}}},
  };
  // The expected indices follow the array's order: connect.cpp first, events_test.cpp second.
  const auto violations = upward_calls(tree);
  ASSERT_EQ(violations.size(), 2u);
  // Up into the folder that stands on it; "shared", defined below too, and "strlen", defined by
  // no file of the tree, pass.
  EXPECT_EQ(violations[0].file, "addin/connect/connect.cpp");
  EXPECT_EQ(violations[0].symbol, "make_handlers");
  EXPECT_EQ(violations[0].defined_in, "addin/commands/handlers.cpp");
  // The rule text is the include check's own verdict on connect.cpp including the defining file,
  // so a call is judged as that include would be.
  EXPECT_EQ(violations[0].rule, *forbidden("addin/connect/connect.cpp", {"addin/commands/handlers.cpp", false}));
  // The import's tests may use the commands (its row says so), never another subsystem.
  EXPECT_EQ(violations[1].file, "addin/import/tests/events_test.cpp");
  EXPECT_EQ(violations[1].symbol, "picker_run");
}

// Reads the two fixture objects that the build compiled, then judges them at their real folders
// and again at swapped ones.
TEST(CallRules, TheFixtureObjectsShowTheirCallUpAndNotTheirWeakDefinitions) {
  std::vector<std::string> objects;
  // Splits on '|'. For "a.o|b.o", end is 3, giving "a.o", and the view drops 4 characters; the
  // last piece has no '|', so min clamps npos to the size and the view empties.
  for (std::string_view list = QM_CALL_FIXTURE_OBJECTS; !list.empty();) {
    const std::size_t end = std::min(list.find('|'), list.size());
    objects.emplace_back(list.substr(0, end));
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  ASSERT_EQ(objects.size(), 2u);
  // The list's order is not relied on: whichever path names connect.cpp is read as the caller.
  const bool connect_first = objects[0].find("connect.cpp") != std::string::npos;
  const object_symbols connect = read_object_symbols(objects[connect_first ? 0 : 1]);
  const object_symbols handlers = read_object_symbols(objects[connect_first ? 1 : 0]);

  // Mangled names, as the symbol table holds them, since read_object_symbols returns names
  // unchanged.
  const std::string make_handlers = "_ZN7scripts13include_check12call_fixture13make_handlersEv";
  const std::string twice = "_ZN7scripts13include_check12call_fixture5twiceIiEET_S3_";
  EXPECT_TRUE(has(connect.defined, "_ZN7scripts13include_check12call_fixture7connectEv"));
  EXPECT_TRUE(has(connect.needed, make_handlers));
  EXPECT_TRUE(has(handlers.defined, make_handlers));
  EXPECT_FALSE(has(handlers.defined, twice)) << "a template instance is every user's own";

  // The real objects at their fixture paths give exactly one upward call.
  const compiled_file as_written[] = {{"addin/connect/connect.cpp", connect},
                                      {"addin/commands/handlers.cpp", handlers}};
  const auto violations = upward_calls(as_written);
  ASSERT_EQ(violations.size(), 1u);
  EXPECT_EQ(violations[0].symbol, make_handlers);
  // The same call from the folder above down into connect/ is what the rules allow.
  const compiled_file turned[] = {{"addin/commands/connect.cpp", connect}, {"addin/connect/handlers.cpp", handlers}};
  EXPECT_TRUE(upward_calls(turned).empty());
}

// The 13-byte file is shorter than an ELF header, so it fails on the first read before its magic
// is compared; the missing file fails when opened.
TEST(CallRules, AFileThatIsNoObjectIsAnError) {
  platform::test_support::temp_folder folder;
  std::ofstream(folder / "x.o") << "not an object";
  EXPECT_THROW(read_object_symbols(folder / "x.o"), std::runtime_error);
  EXPECT_THROW(read_object_symbols(folder / "missing.o"), std::runtime_error);
}

// Runs of blanks separate words, and quotes and backslashes group and escape; 'it'\''s.cpp' joins
// two single-quoted pieces around an escaped quote into one word, and an empty line gives no
// words.
TEST(CompileCommands, CommandLinesSplitAsTheShellSplitsThem) {
  struct test_case {
    const char* command;
    std::vector<std::string> words;
  };
  const test_case cases[] = {
      {"/usr/bin/c++  -O3 -o a/b.cpp.o -c /src/b.cpp", {"/usr/bin/c++", "-O3", "-o", "a/b.cpp.o", "-c", "/src/b.cpp"}},
      {"c++ -o \"dir with blank/x.o\" -c 'it'\\''s.cpp'", {"c++", "-o", "dir with blank/x.o", "-c", "it's.cpp"}},
      {"c++ -DTEXT=\\\"a\\ b\\\" -D\"Q=\\\"q\\\"\"", {"c++", "-DTEXT=\"a b\"", "-DQ=\"q\""}},
      {"", {}},
  };
  for (const test_case& c : cases) EXPECT_EQ(split_command_line(c.command), c.words) << c.command;
}

// Of four entries, only two come back: the generated file in build/, which holds CMakeCache.txt,
// and the file outside the root are not among the results.
TEST(CompileCommands, TheTreesSourcesWithTheirObjects) {
  platform::test_support::temp_folder root;
  std::filesystem::create_directories(root / "build");
  std::ofstream(root / "build/CMakeCache.txt") << "";
  const std::string r = root.path().string();
  std::ofstream(root / "build/compile_commands.json") << R"([
    {"directory": ")" << r << R"(/build", "command": "c++ -I. -o addin/x.cpp.o -c )"
                                                      << r << R"(/addin/x.cpp",
     "file": ")" << r << R"(/addin/x.cpp"},
    {"directory": ")" << r << R"(/build", "arguments": ["c++", "-o/tmp/objects/y.o", "-c", "../picker/y.cpp"],
     "file": "../picker/y.cpp"},
    {"directory": ")" << r << R"(/build", "command": "c++ -o gen.o -c )"
                                                      << r << R"(/build/gen/moc.cpp",
     "file": ")" << r << R"(/build/gen/moc.cpp"},
    {"directory": ")" << r << R"(/build", "command": "c++ -o lib.o -c /usr/src/lib.cpp", "file": "/usr/src/lib.cpp"}
  ])";
  const auto sources = read_compile_commands(root / "build/compile_commands.json", root.path());
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0].source, "addin/x.cpp");
  // A relative -o is taken from the entry's directory, build/ + addin/x.cpp.o; the relative
  // ../picker/y.cpp resolves from build/ to picker/y.cpp under the root.
  EXPECT_EQ(sources[0].object, root / "build/addin/x.cpp.o");
  EXPECT_EQ(sources[1].source, "picker/y.cpp");
  // An -o written against its path is read as well, and an absolute object path is kept as
  // written.
  EXPECT_EQ(sources[1].object, "/tmp/objects/y.o");

  // This entry, a source of the tree whose command has no -o, makes the whole read throw instead
  // of being left out.
  std::ofstream(root / "build/compile_commands.json")
      << R"([{"directory": "/", "command": "c++ -c x.cpp", "file": ")" << r << R"(/x.cpp"}])";
  EXPECT_THROW(read_compile_commands(root / "build/compile_commands.json", root.path()), std::runtime_error);
}

}  // namespace
}  // namespace scripts::include_check
