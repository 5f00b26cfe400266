// Starting a program and waiting for it: the arguments reach the program as pieces (blanks and
// all), the call returns only once that child has ended, and a program that cannot start is an
// error for the caller, with nothing shown.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "addin/services/programs.h"
#include "platform/com/com_error.h"
#include "platform/file/path_text.h"
#include "platform/process/process.h"
#include "platform/testing/temp_folder.h"
#include "platform/window/message_box.h"

namespace addin {
namespace {

namespace fs = std::filesystem;

class ShellAndWait : public ::testing::Test {
 protected:
  // The stub program copied into a folder whose path has blanks.
  ShellAndWait() : program_(folder_ / "Quillmark programs" / "QM Tool Export") {
    fs::create_directories(program_.parent_path());
    fs::copy_file(QM_ADDIN_STUB_PROGRAM, program_);
  }
  std::vector<std::string> recorded_arguments() const {
    std::ifstream in(fs::path(program_.string() + ".args"), std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> pieces;
    for (std::size_t begin = 0, end; (end = content.find('\0', begin)) != std::string::npos; begin = end + 1)
      pieces.push_back(content.substr(begin, end - begin));
    return pieces;
  }

  platform::test_support::temp_folder folder_;
  fs::path program_;
  platform::window::recording_sink boxes_;
  platform::window::scoped_message_sink boxes_scope_{boxes_};
};

TEST_F(ShellAndWait, PassesEachPieceAsItIs) {
  global::ShellAndWait({platform::file::path_to_text(program_), L"/srv/make list/QMEspritList.tls", L"",
                        L"\"quoted\" & $HOME;", L"Gr\u00FC\u00DFe"});
  EXPECT_EQ(recorded_arguments(),
            (std::vector<std::string>{"/srv/make list/QMEspritList.tls", "", "\"quoted\" & $HOME;",
                                      "Gr\xC3\xBC\xC3\x9F"
                                      "e"}));
}

TEST_F(ShellAndWait, ReturnsOnlyWhenTheChildHasEnded) {
  // The stub writes its record only after its pause: the record is there when the call returns.
  ::setenv("QM_STUB_DELAY_MS", "300", 1);
  global::ShellAndWait({platform::file::path_to_text(program_)});
  EXPECT_TRUE(fs::exists(program_.string() + ".args"));
  EXPECT_TRUE(recorded_arguments().empty());
}

TEST_F(ShellAndWait, GoesThroughTheProcessRunnerAsAnArgumentVector) {
  platform::process::recording_runner runner;
  platform::process::runner_override scope(runner);
  global::ShellAndWait({L"/opt/quillmark/QMMakeList", L"/srv/exchange/QMEspritList.tls"});
  ASSERT_EQ(runner.requests().size(), 1u);
  EXPECT_EQ(runner.requests()[0].argv,
            (platform::process::argument_vector{"/opt/quillmark/QMMakeList", "/srv/exchange/QMEspritList.tls"}));
  EXPECT_FALSE(runner.requests()[0].detached);
}

TEST_F(ShellAndWait, AProgramThatCannotStartIsTheCallersError) {
  try {
    global::ShellAndWait({platform::file::path_to_text(folder_ / "missing program"), L"argument"});
    ADD_FAILURE() << "a missing program fails";
  } catch (const platform::_com_error& e) {
    EXPECT_EQ(e.Error(), platform::hresult_from_win32(platform::win32::file_not_found));
    EXPECT_FALSE(e.Description().value_or(L"").empty());
  }
  EXPECT_TRUE(boxes_.requests().empty());
}

}  // namespace
}  // namespace addin
