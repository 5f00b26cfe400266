// The program QM-ToolExport itself, started as the add-in starts it, against the demo database and
// with a port application that records how it was started.
#include "picker/tests/picker_test_support.h"
#include "platform/process/process.h"
#include "platform/process/tests/test_support.h"

namespace qmte::testing {
namespace {

namespace fs = std::filesystem;
namespace process = platform::process;
using namespace platform::process::test_support;
using platform::registry::Hive;

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    // The registry the program reads is a folder of files; this process writes it first.
    platform::registry::StoreOverride scope(std::make_shared<platform::registry::FileStore>(registry_.path()));
    registry_scope::put_text(Hive::current_user, L"Software\\Harlund\\Quillmark", L"QMAppPath",
                             fs::path(QM_BINARY_DIR "/demo").wstring());
    registry_scope::put_text(Hive::current_user, L"Software\\Harlund\\Quillmark", L"QMDataPath",
                             fs::path(QM_BINARY_DIR "/demo/QMData.mdb").wstring());
  }

  process::start_result start(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(),
                     {QM_BIN_DIR "/QM-ToolExport", "--PortName", PICKER_PORT_STUB, "--LogFile", log_file().string()});
    return process::system_runner().run_and_wait(
        arguments, with_variables({{"QM_REGISTRY_DIR", registry_.path().string()},
                                   {"PICKER_STUB_OUTPUT", (output_ / "started.txt").string()},
                                   {"QM_HEADLESS", "1"}}));
  }
  fs::path log_file() const { return output_ / "picker.log"; }

  temp_folder registry_;
  temp_folder output_;
};

TEST_F(ProgramTest, WithAToolTheExportIsStartedAndWaitedFor) {
  const process::start_result result = start({"/T", "1001"});
  ASSERT_TRUE(result.started) << result.error_text;
  EXPECT_EQ(read_file(output_ / "started.txt"), "/T\n1001\n");
  const std::string log = read_file(log_file());
  EXPECT_NE(log.find("QM-ToolExport version: 1.0.0.0"), std::string::npos) << log;
  EXPECT_NE(log.find(std::string("Use PortName: ") + PICKER_PORT_STUB), std::string::npos) << log;
  EXPECT_NE(log.find("Port application executed successfully"), std::string::npos) << log;
}

TEST_F(ProgramTest, WithoutAModeAndWithoutADisplayItEnds) {
  const process::start_result result = start({});
  ASSERT_TRUE(result.started) << result.error_text;
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_FALSE(fs::exists(output_ / "started.txt"));
  EXPECT_NE(read_file(log_file()).find("Started as: "), std::string::npos);
}

}  // namespace
}  // namespace qmte::testing
