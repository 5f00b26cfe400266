// The export program's messages: the shipped resource file with every key and fitting placeholders,
// the language the resource culture chooses, and English where a translation does not fit.
#include "export/frame/frame_messages.h"

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <exception>
#include <stdexcept>
#include <utility>

#include "export/frame/tests/frame_fixture.h"
#include "export/rules/rule_messages.h"
#include "foundation/errors/checked_retcode.h"
#include "foundation/i18n/resources.h"
#include "foundation/program/options.h"
#include "platform/com/com_error.h"
#include "platform/system/run_time_errors.h"

namespace qmesprit {
namespace {

// Built from QM_SOURCE_DIR when compiled, so the tests read the resource file in the source tree
// and not a copy installed beside a program.
const std::string shipped_resources = QM_SOURCE_DIR "/data/resources/QM-Esprit-Interface.res.xml";

// Keys the option reader raises as i18n failures: the user is shown the file's text for them, so
// the shipped file holds each in every language.
constexpr const char* option_error_keys[] = {"err_use_command", "commandhelp", "err_outpath_noexists",
                                             "err_shapeoutpath_noexists", "err_shape_format"};

// Counts the arguments a boost::wformat pattern expects. For example, "Tools exported: %1%" gives
// 1, and "Invalid program %1% %2%" gives 2.
int placeholders(const std::wstring& pattern) { return boost::wformat(pattern).expected_args(); }

using FrameMessagesTest = testing::frame_test;
using ucl::program::use_resources;

// Each key is checked in both cultures against the file's text and the built-in English. A
// translation and its English fallback must therefore take the same number of arguments, or one of
// them would fail to format at run time.
TEST_F(FrameMessagesTest, TheShippedFileHasEveryKeyWithFittingPlaceholders) {
  for (const std::string culture : {"en", "de"}) {
    use_resources(shipped_resources, culture);
    for (const frame_message& message : frame_messages()) {
      // With nullptr as the default, a key the file lacks is taken to come back empty, and the
      // next check counts that as missing.
      const std::wstring text = ucl::i18n::resource_string(message.key, nullptr);
      EXPECT_FALSE(text.empty()) << message.key;
      EXPECT_EQ(placeholders(text), message.arguments) << message.key;
      EXPECT_EQ(placeholders(std::wstring(message.english)), message.arguments) << message.key;
    }
    for (const char* key : option_error_keys) EXPECT_FALSE(ucl::i18n::resource_string(key, nullptr).empty()) << key;
  }
  // The rules' messages: each in English with the placeholders its rules fill.
  use_resources(shipped_resources, "en");
  // The rules' messages are checked only in English, and with pattern_fits instead of an exact
  // count, because a rule message states its arguments in its own form.
  for (const rule_message& message : rule_messages()) {
    const std::wstring text = ucl::i18n::resource_string(message.key, nullptr);
    EXPECT_TRUE(pattern_fits(text, message.arguments)) << message.key;
  }
}

// The empty culture and "fr" both give the English texts, while "de" gives German. A culture the
// file has no resource for therefore ends in English rather than in a key.
TEST_F(FrameMessagesTest, TheResourceCultureChoosesTheLanguage) {
  struct test_case {
    const char* culture;
    std::wstring count_line, completed;
  };
  const test_case cases[] = {
      {"", L"3 tool(s) exported\n\n", L"Export completed successfully"},
      {"de", L"3 Werkzeug(e) exportiert\n\n", L"Export erfolgreich abgeschlossen"},
      {"fr", L"3 tool(s) exported\n\n", L"Export completed successfully"},
  };
  for (const test_case& c : cases) {
    use_resources(shipped_resources, c.culture);
    EXPECT_EQ(frame_text("res_tools_exported", {L"3"}), c.count_line) << c.culture;
    EXPECT_EQ(frame_text("res_export_ok"), c.completed) << c.culture;
  }
  // With no resource file at all, frame_text falls back to the English built into the catalogue.
  use_resources("");
  EXPECT_EQ(frame_text("warn_shapeapp_invalid", {L"/opt/x"}),
            L"ShapeAppPath '/opt/x' is invalid. Skipping shapes generation.");
}

TEST_F(FrameMessagesTest, ATranslationThatDoesNotFitGivesWayToEnglish) {
  // The file's first text has two placeholders but the key takes one argument, so it is replaced
  // by English. The second holds a bare "%" and is replaced too. The third has exactly one "%1%"
  // and is used as written.
  const auto file = make_file("broken.res.xml",
                              "<texts><resource lang=\"en\">"
                              "<string id=\"warn_shapeapp_invalid\">Invalid program %1% %2%</string>"
                              "<string id=\"res_export_warn\">Warnings for 100% sure:</string>"
                              "<string id=\"res_tools_exported\">Tools exported: %1%</string>"
                              "</resource></texts>");
  use_resources(file.string());
  EXPECT_EQ(frame_text("warn_shapeapp_invalid", {L"/opt/x"}),
            L"ShapeAppPath '/opt/x' is invalid. Skipping shapes generation.");
  EXPECT_EQ(frame_text("res_export_warn"), L"Export completed with warnings:\n\n");
  EXPECT_EQ(frame_text("res_tools_exported", {L"7"}), L"Tools exported: 7");  // %1% fits one argument
  // An unknown key throws instead of returning the key as text.
  EXPECT_THROW(frame_text("no_such_key"), std::invalid_argument);
}

TEST_F(FrameMessagesTest, AFailureReadsInTheFoundationsTextOfItsKind) {
  using std::make_exception_ptr;
  // Each case pairs one kind of failure with the text shown for it. A thrown int has no kind the
  // reader knows, so it gets the generic sentence.
  const std::pair<std::exception_ptr, std::wstring> cases[] = {
      {make_exception_ptr(platform::_com_error(platform::make_hresult(0x80004005u), L"Provider", L"Table is locked.")),
       L"COM Error [80004005] Provider: Unspecified error - Table is locked."},
      {make_exception_ptr(ucl::hresult_retcode(platform::make_hresult(0x80070005u), false)), L"HRESULT: 80070005"},
      {make_exception_ptr(ucl::win32_retcode(platform::win32_error{5}, false)),
       L"LastError: [5] Access is denied.\r\n"},
      {make_exception_ptr(frame_error("err_shape_format")), L"ShapeFormat must be geo or dxf."},
      {make_exception_ptr(std::runtime_error("index out of range")), L"index out of range"},
      {make_exception_ptr(platform::run_time_exception(platform::run_time_error::file_not_found)), L"File not found"},
      {make_exception_ptr(42), L"The program ended with a failure of unknown kind."},
  };
  // failure_text takes an exception_ptr and rethrows it to find the kind.
  for (const auto& [failure, text] : cases) EXPECT_EQ(failure_text(failure), text);
}

}  // namespace
}  // namespace qmesprit
