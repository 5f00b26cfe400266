// camhost's command line, and how the program reports a document it cannot read.
#include <gtest/gtest.h>

#include "host/camhost/actions.h"
#include "host/testing/host_fixture.h"
#include "host/tests/host_test_support.h"
#include "platform/process/process.h"

namespace host::camhost {
namespace {

std::vector<action> parse(std::vector<std::string> arguments) { return parse_actions(arguments); }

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
  const auto bad = host.folder() / "bad.json";
  testing::write_file(bad, "{\"format\": \"camhost document\", \"version\": 1, \"unitCode\": 71");
  const auto saved = host.folder() / "saved.json";
  platform::process::start_options options;
  options.environment = {{"QM_REGISTRY_DIR", (host.folder() / "registry").string()}};
  const auto result =
      platform::process::run_and_wait({QM_CAMHOST, "--open", bad.string(), "--save", saved.string()}, options);
  ASSERT_TRUE(result.started);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_FALSE(std::filesystem::exists(saved)) << "the actions after the failure do not run";
  EXPECT_EQ(platform::process::run_and_wait({QM_CAMHOST, "--new", "cm", "mill"}, options).exit_code, 2);
  EXPECT_EQ(platform::process::run_and_wait({QM_CAMHOST, "--bogus"}, options).exit_code, 2);
}

// The machine setup's members that a document's header values come from are set by name, on the
// setup the document's machine uses, and kept with the document.
TEST(Camhost, SetsTheMachineSetupByName) {
  testing::host_fixture host;
  const auto saved = host.folder() / "4711.json";
  platform::process::start_options options;
  options.environment = {{"QM_REGISTRY_DIR", (host.folder() / "registry").string()}};
  const auto run = [&](std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), QM_CAMHOST);
    return platform::process::run_and_wait(arguments, options).exit_code;
  };
  EXPECT_EQ(run({"--new", "mm", "mill", "--setup", "ProgramName", "Housing, OP 30", "--setup", "CustomSetting10", "1.5",
                 "--setup", "programnumber", "4711", "--save", saved.string()}),
            0);
  const auto setup = host.open_document(saved)->MillSetup();
  EXPECT_EQ(platform::com::invoke(setup.get(), L"ProgramName").text(), L"Housing, OP 30");
  EXPECT_EQ(platform::com::invoke(setup.get(), L"CustomSetting10").to_double(), 1.5);
  EXPECT_EQ(platform::com::invoke(setup.get(), L"ProgramNumber").to_int(), 4711);
  EXPECT_EQ(run({"--new", "mm", "mill", "--setup", "NoSuchMember", "1"}), 1);
  // The document's own custom properties, as the knowledge base's material choice leaves them.
  EXPECT_EQ(run({"--open", saved.string(), "--property", "KBM_PartMaterialConditionName", "annealed {P1}",
                 "--property", "kbm_partmaterialconditionname", "hardened {P2}", "--save", saved.string()}),
            0);
  const auto properties = host.open_document(saved)->CustomProperties();
  ASSERT_EQ(properties->Count(), 1) << "set again, not added twice";
  EXPECT_EQ(properties->Item(1)->Value().text(), L"hardened {P2}");
  EXPECT_EQ(run({"--new", "mm", "mill", "--setup", "ProgramNumber", "many"}), 1) << "a whole number it is not";
}

}  // namespace
}  // namespace host::camhost
