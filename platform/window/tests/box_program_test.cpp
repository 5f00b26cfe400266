// The boxes of a program that cannot load Qt: a box travels to the helper program as arguments
// and comes back as its exit code, and goes headless when the helper gives no answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/process/process.h"
#include "platform/process/tests/test_support.h"
#include "platform/testing/box_program_stand_in.h"
#include "platform/testing/temp_folder.h"
#include "platform/window/box_program.h"

namespace platform::window {
namespace {

TEST(BoxProgram, ABoxCrossesAsArguments) {
  const message_box_request boxes[] = {
      {.text = L"Tool Nb 7 could not be found.", .caption = L"QMxTShape", .style = MB_OK | MB_ICONSTOP},
      {.text = L"Gr\u00F6\u00DFe \u00D8 12\r\nzweite Zeile", .style = MB_YESNOCANCEL | MB_DEFBUTTON3},
      {.text = L"", .caption = L"Which?", .custom_buttons = {L"&Replace", L"Add", L""}},
  };
  for (const auto& box : boxes) {
    const auto arguments = box_program_arguments(box);
    const auto back = box_from_program_arguments(arguments);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->text, box.text);
    EXPECT_EQ(back->caption, box.caption);
    EXPECT_EQ(back->style, box.style);
    EXPECT_EQ(back->custom_buttons, box.custom_buttons);
  }
}

TEST(BoxProgram, ArgumentsThatDescribeNoBoxAreRefused) {
  const std::vector<std::string> cases[] = {
      {},
      {"0", "caption"},
      {"", "caption", "text"},
      {"-1", "caption", "text"},
      {"4x", "caption", "text"},
      {"4294967296", "caption", "text"},
      {"99999999999", "caption", "text"},
      {"18446744073709551616", "caption", "text"},
  };
  for (const auto& arguments : cases) EXPECT_FALSE(box_from_program_arguments(arguments).has_value());
}

// A stand-in for qm-message-box: keeps its arguments, one a line, and ends with the given code.
class ProgramSink : public ::testing::Test {
 protected:
  void helper_ends_with(int code) { test_support::write_box_program_stand_in(helper_, arguments_, code); }
  std::string arguments_seen() const {
    std::ifstream in(arguments_);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  test_support::temp_folder folder_;
  const std::filesystem::path helper_ = folder_ / "qm-message-box";
  const std::filesystem::path arguments_ = folder_ / "arguments";
  recording_sink fallback_;
  program_sink sink_{helper_, fallback_};
};

TEST_F(ProgramSink, TheHelpersExitCodeIsTheAnswer) {
  helper_ends_with(IDNO);
  EXPECT_EQ(sink_.show({.text = L"Überschreiben?", .caption = L"Shape", .style = MB_YESNO}), IDNO);
  EXPECT_EQ(arguments_seen(),
            "4\nShape\n\xC3\x9C"
            "berschreiben?\n");
  helper_ends_with(1);
  EXPECT_EQ(sink_.show({.text = L"which", .custom_buttons = {L"a", L"b"}}), 1);
  EXPECT_TRUE(fallback_.requests().empty());
}

TEST_F(ProgramSink, WithoutAnAnswerTheBoxGoesToTheFallback) {
  for (const int code : {255, 134, IDCANCEL}) {  // no box, killed, and an answer a box with OK alone cannot give
    helper_ends_with(code);
    EXPECT_EQ(sink_.show({.text = L"no answer", .style = MB_OK}), IDOK) << code;
  }
  std::filesystem::remove(helper_);
  EXPECT_EQ(sink_.show({.text = L"no helper", .style = MB_OKCANCEL | MB_DEFBUTTON2}), IDCANCEL);
  ASSERT_EQ(fallback_.requests().size(), 4u);
  EXPECT_EQ(fallback_.requests().back().text, L"no helper");
}

// The helper itself where no display is: it writes the box to standard error and answers with the
// box's default button, as every program does there, instead of failing to reach a display.
TEST(BoxProgram, WithoutADisplayTheHelperAnswersWithTheDefaultButton) {
  struct test_case {
    std::vector<std::string> box;
    int answer;
    std::string written;
  };
  const test_case cases[] = {
      {{"4", "Shape", "Overwrite?"}, IDYES, "message box \"Shape\"\n| Overwrite?\nbuttons: *Yes* / No -> Yes\n"},
      {{"260", "Shape", "Overwrite?"}, IDNO, "buttons: Yes / *No* -> No\n"},
      {{"0", "Which?", "Take which?", "&First", "Second"}, 0, "buttons: *First* / Second -> First\n"},
  };
  test_support::temp_folder folder;
  const std::filesystem::path written = folder / "standard error";
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.box.front());
    // Neither a display nor a platform that draws without one, nor the headless switch.
    process::argument_vector box{QM_BIN_DIR "/qm-message-box"};
    box.insert(box.end(), c.box.begin(), c.box.end());
    process::argument_vector argv{"/usr/bin/env",    "-u", "DISPLAY",    "-u", "WAYLAND_DISPLAY", "-u",
                                  "QT_QPA_PLATFORM", "-u", "QM_HEADLESS"};
    const process::argument_vector written_box = process::test_support::with_standard_error_into(written, box);
    argv.insert(argv.end(), written_box.begin(), written_box.end());
    const process::start_result run = process::run_and_wait(argv);
    ASSERT_TRUE(run.started) << run.error_text;
    EXPECT_EQ(run.exit_code, c.answer);
    std::ifstream in(written);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find(c.written), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace platform::window
