// camhost's command line, and how the program reports a document it cannot read.
#include <gtest/gtest.h>

#include "host/camhost/actions.h"
#include "host/testing/host_fixture.h"
#include "host/tests/host_test_support.h"
#include "platform/process/process.h"
#include "platform/process/tests/size_limited_program.h"

namespace host::camhost {
namespace {

std::vector<action> parse(std::vector<std::string> arguments) { return parse_actions(arguments); }

// The program's exit code after the actions, run against the fixture's registry.
std::optional<int> camhost(const testing::host_fixture& host, std::vector<std::string> arguments) {
  platform::process::start_options options;
  options.environment = {{"QM_REGISTRY_DIR", (host.folder() / "registry").string()}};
  arguments.insert(arguments.begin(), QM_CAMHOST);
  return platform::process::run_and_wait(arguments, options).exit_code;
}

TEST(CamhostCommandLine, ActionsKeepTheirOrderAndValues) {
  const auto actions = parse({"--new", "mm", "lathe", "--connect", "--command", "Tool from Quillmark", "--simulate",
                              "--operation", "Rough", "T #1", "2.5", "--save", "/tmp/d.json", "--print"});
  ASSERT_EQ(actions.size(), 7u);
  EXPECT_EQ(actions[0].what, action::kind::new_document);
  EXPECT_EQ(actions[0].values, (std::vector<std::wstring>{L"mm", L"lathe"}));
  EXPECT_EQ(actions[2].values, (std::vector<std::wstring>{L"Tool from Quillmark"}));
  EXPECT_EQ(actions[4].values, (std::vector<std::wstring>{L"Rough", L"T #1", L"2.5"}));
  EXPECT_EQ(actions[6].what, action::kind::print);
  // A value is never taken for a switch.
  EXPECT_EQ(parse({"--command", "--print"})[0].values, (std::vector<std::wstring>{L"--print"}));
}

TEST(CamhostCommandLine, WhatItDoesNotUnderstand) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {}, {"--new", "mm"}, {"--save"}, {"--frobnicate"}, {"doc.json"}, {"--operation", "a", "b"}})
    EXPECT_THROW(parse(arguments), usage_error) << (arguments.empty() ? "" : arguments[0]);
}

TEST(Camhost, ADocumentItCannotReadEndsTheRunWithTheReason) {
  testing::host_fixture host;
  const std::string start = "{\"format\": \"camhost document\", \"version\": 1, \"unitCode\": ";
  std::string deep;
  for (int level = 0; level < 20000; ++level) deep += "{\"properties\": [";
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"cut short", start + "71"},
      {"a number beyond a double", start + "1e309, \"machineType\": 1}"},
      {"20,000 nested property groups", start + "71, \"customProperties\": [" + deep},
  };
  platform::process::start_options options;
  options.environment = {{"QM_REGISTRY_DIR", (host.folder() / "registry").string()}};
  for (const auto& c : cases) {
    const auto bad = host.folder() / "bad.json";
    testing::write_file(bad, c.content);
    const auto saved = host.folder() / "saved.json";
    const auto result =
        platform::process::run_and_wait({QM_CAMHOST, "--open", bad.string(), "--save", saved.string()}, options);
    ASSERT_TRUE(result.started) << c.what;
    EXPECT_EQ(result.exit_code, 1) << c.what;
    EXPECT_FALSE(std::filesystem::exists(saved)) << c.what << ": the actions after the failure do not run";
  }
  EXPECT_EQ(platform::process::run_and_wait({QM_CAMHOST, "--new", "cm", "mill"}, options).exit_code, 2);
  EXPECT_EQ(platform::process::run_and_wait({QM_CAMHOST, "--bogus"}, options).exit_code, 2);
}

// The machine setup's members that a document's header values come from are set by name, on the
// setup the document's machine uses, and kept with the document.
TEST(Camhost, SetsTheMachineSetupByName) {
  testing::host_fixture host;
  const auto saved = host.folder() / "4711.json";
  const auto run = [&](std::vector<std::string> arguments) { return camhost(host, std::move(arguments)); };
  EXPECT_EQ(run({"--new", "mm", "mill", "--setup", "ProgramName", "Housing, OP 30", "--setup", "CustomSetting10", "1.5",
                 "--setup", "programnumber", "4711", "--save", saved.string()}),
            0);
  const auto setup = host.open_document(saved)->MillSetup();
  EXPECT_EQ(platform::com::invoke(setup.get(), L"ProgramName").text(), L"Housing, OP 30");
  EXPECT_EQ(platform::com::invoke(setup.get(), L"CustomSetting10").to_double(), 1.5);
  EXPECT_EQ(platform::com::invoke(setup.get(), L"ProgramNumber").to_int(), 4711);
  EXPECT_EQ(run({"--new", "mm", "mill", "--setup", "NoSuchMember", "1"}), 1);
  // The document's own custom properties, as the knowledge base's material choice leaves them.
  EXPECT_EQ(run({"--open", saved.string(), "--property", "KBM_PartMaterialConditionName", "annealed {1.0503}",
                 "--property", "kbm_partmaterialconditionname", "hardened {1.7225}", "--save", saved.string()}),
            0);
  const auto properties = host.open_document(saved)->CustomProperties();
  ASSERT_EQ(properties->Count(), 1) << "set again, not added twice";
  EXPECT_EQ(properties->Item(1)->Value().text(), L"hardened {1.7225}");
  EXPECT_EQ(run({"--new", "mm", "mill", "--setup", "ProgramNumber", "many"}), 1) << "a whole number it is not";
}

// The report replaces its file as a whole; a place it cannot write to fails the run, as does an
// action on a document when none is open.
TEST(Camhost, WritesTheReportOrFailsTheRun) {
  testing::host_fixture host;
  const auto out = host.folder() / "out";
  std::filesystem::create_directories(out);
  const auto report = out / "report.txt";
  testing::write_file(report, std::string(100000, 'x'));
  const auto run = [&](std::vector<std::string> arguments) { return camhost(host, std::move(arguments)); };
  EXPECT_EQ(run({"--new", "mm", "lathe", "--report", report.string()}), 0);
  const std::string written = testing::content_of(report);
  EXPECT_EQ(written.rfind("Document \"Untitled\": millimetre, lathe\n", 0), 0u) << written.substr(0, 80);
  EXPECT_EQ(written.find("xxx"), std::string::npos) << "nothing of the old file is left";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 1) << "no temporary file is left";
  EXPECT_EQ(run({"--new", "mm", "lathe", "--report", (out / "none" / "report.txt").string()}), 1);
  for (const auto& action : std::vector<std::vector<std::string>>{{"--svg", "T1", (out / "t.svg").string()},
                                                                  {"--operation", "Rough", "T1", "1"},
                                                                  {"--setup", "ProgramName", "x"},
                                                                  {"--property", "Material", "x"}})
    EXPECT_EQ(run(action), 1) << action[0] << " without a document";
}

// A save past the file-size limit (ulimit -f) fails as on a full disk: the run ends with 1 and says
// which file and why, the old document stays as it was, and no temporary file is left beside it.
TEST(Camhost, ASavePastTheFileSizeLimitFailsAndKeepsTheOldDocument) {
  testing::host_fixture host;
  const auto document = host.folder() / "doc.json";
  ASSERT_EQ(camhost(host, {"--new", "mm", "mill", "--save", document.string()}), 0);
  const std::string old_document = testing::content_of(document);
  // The registry camhost rewrites as it starts fits under the limit; the new document does not.
  constexpr std::size_t limit = 32 * 1024;
  const auto run = platform::process::test_support::run_program_with_file_size_limit(
      limit,
      {QM_CAMHOST, "--open", document.string(), "--property", "Notes", std::string(2 * limit, 'n'), "--save",
       document.string()},
      {{"QM_REGISTRY_DIR", (host.folder() / "registry").string()}});
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.signal, 0) << "ended by a signal";
  EXPECT_EQ(run.exit_code, 1) << run.errors;
  EXPECT_NE(run.errors.find("camhost: The file " + document.string() +
                            " cannot be saved: The file size exceeds the limit allowed and cannot be saved."),
            std::string::npos)
      << run.errors;
  EXPECT_EQ(testing::content_of(document), old_document);
  for (const auto& entry : std::filesystem::directory_iterator(host.folder()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path() << " is left";
}

}  // namespace
}  // namespace host::camhost
