// The test add-in connected by ProgID: it registers a command, makes a tool when the command runs,
// sees the tool events in order, and the saved document holds what it made. Then the same through
// the camhost program.
#include <gtest/gtest.h>

#include "host/testing/host_fixture.h"
#include "host/tests/host_test_support.h"
#include "platform/process/process.h"
#include "platform/text/text.h"

namespace host {
namespace {

// QM_HOST_TEST_ADDIN names the built add-in module that the fixture registers. connect_add_ins
// returns one status line per add-in.
TEST(TestAddIn, ConnectsRunsItsCommandAndSeesTheToolEventsInOrder) {
  testing::host_fixture host;
  host.register_server(QM_HOST_TEST_ADDIN);
  EXPECT_EQ(host.connect_add_ins(), (std::vector<std::wstring>{L"QMHostTest.Connect: connected"}));
  // The add-in enables its command only while a document is open, so running the command fails
  // with E_INVALIDARG.
  EXPECT_EQ(testing::error_of([&] { host.run_command(L"Make test tool"); }), platform::E_INVALIDARG)
      << "disabled while no document is open";
  host.new_document(unit_metric, machine_mill);
  // The command makes "Test tool #1", adds it, and renames it "Test tool #2". The add-in records
  // both events in the TestEvents property.
  host.run_command(L"Make test tool");
  EXPECT_TRUE(host.event_failures().empty());

  const auto document = host.document();
  ASSERT_EQ(document->Tools()->Count(), 1);
  EXPECT_EQ(document->Tools()->Item(1)->ToolID(), L"Test tool #2");
  EXPECT_EQ(document->CustomProperties()->Item(L"TestEvents")->Value(),
            _variant_t(L"OnCreate Test tool #1; OnModify Test tool #1 -> Test tool #2"));

  const auto reopened = host.save_and_reopen();
  ASSERT_EQ(reopened->Tools()->Count(), 1);
  EXPECT_EQ(reopened->Tools()->Item(L"Test tool #2")->Number(), 7);
  // The first 8 characters are "OnCreate", which checks that the property survives saving and
  // reopening.
  EXPECT_EQ(reopened->CustomProperties()->Item(L"TestEvents")->Value().text().substr(0, 8), L"OnCreate");

  // Disconnecting takes its menu entry and toolbar away.
  host.disconnect_add_ins();
  // After disconnecting, the command is no longer found, so running it fails the same way.
  EXPECT_EQ(testing::error_of([&] { host.run_command(L"Make test tool"); }), platform::E_INVALIDARG);
}

// camhost runs as a separate process. QM_REGISTRY_DIR points it at this fixture's registry, so it
// finds the add-in registered here.
TEST(TestAddIn, CamhostRunsItFromTheCommandLine) {
  testing::host_fixture host;  // a registry of the test's own, shared with the program through QM_REGISTRY_DIR
  host.register_server(QM_HOST_TEST_ADDIN);
  const auto document = host.folder() / "doc.json";
  const auto output = host.folder() / "out.txt";
  platform::process::argument_vector command = {QM_CAMHOST,
                                                "--kb",
                                                (host.folder() / "kb.db").string(),
                                                "--new",
                                                "mm",
                                                "lathe",
                                                "--connect",
                                                "--command",
                                                "Make test tool",
                                                "--save",
                                                document.string(),
                                                "--report",
                                                output.string()};
  platform::process::start_options options;
  options.environment = {{"QM_REGISTRY_DIR", (host.folder() / "registry").string()}};
  const auto result = platform::process::run_and_wait(command, options);
  // started is false only when the process could not be launched, and error_text then says why.
  ASSERT_TRUE(result.started) << result.error_text;
  EXPECT_EQ(result.exit_code, 0);
  const std::string saved = testing::content_of(document);
  EXPECT_NE(saved.find("\"Test tool #2\""), std::string::npos);
  EXPECT_NE(saved.find("OnCreate Test tool #1; OnModify Test tool #1 -> Test tool #2"), std::string::npos);
  const std::string report = testing::content_of(output);
  // The report is checked by substring. The standard the command added has identifier "1" because
  // kb.db starts out empty.
  for (const char* expected : {"Document \"doc.json\": millimetre, lathe", "1. \"Test tool #2\": number 7, style 155",
                               "TestEvents (8) = \"OnCreate Test tool #1; OnModify Test tool #1 -> Test tool #2\"",
                               "tblPartMaterialStandard: \"1\" \"Test standard\"",
                               "Tools > Add-Ins: QMHostTest (command 1001), Add-In Manager",
                               "\"QMHostTest1\" (command 1001), tip \"Make test tool\""})
    EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;

  // Opening the saved document again shows the tool.
  host.close_document();
  // The document camhost saved opens again in the fixture's own host.
  const auto reopened = host.open_document(document);
  EXPECT_EQ(reopened->Tools()->Item(1)->ToolID(), L"Test tool #2");
}

}  // namespace
}  // namespace host
