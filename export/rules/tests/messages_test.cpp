// Localised texts, formatted texts, rejections and warnings in rules, with and without a resource
// file, and the catalogue of their English texts.
#include <gtest/gtest.h>

#include <fstream>

#include "export/rules/exceptions.h"
#include "export/rules/rule_messages.h"
#include "export/rules/tests/rule_test_support.h"
#include "foundation/i18n/resources.h"
#include "foundation/program/options.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text.h"

namespace qmesprit::rules {
namespace {

using testing::rule_test;

// A resource file of the test's own, chosen for the process while the test runs.
class MessagesTest : public rule_test {
 protected:
  // Resources are dropped before and after each test, so every test starts from the English texts
  // and leaves no file selected.
  void SetUp() override { forget_resources(); }
  void TearDown() override { forget_resources(); }

  // Wraps the given string entries in an English resource file in the test's own folder,
  // overwriting any earlier one, and makes it the program's resources.
  void use_resources(const std::string& strings) {
    const auto file = folder_.path() / "test.res.xml";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << "<resources>\n  <choose lang=\"en\"/>\n  <resource lang=\"en\">\n"
        << strings << "  </resource>\n</resources>\n";
    ucl::program::use_resources(file);
  }

 private:
  // Selecting an empty path is what SetUp and TearDown use to drop the file again.
  static void forget_resources() { ucl::program::use_resources(""); }
  platform::test_support::temp_folder folder_;
};

// Each catalogue entry's English pattern must fit its argument count, and looking up its key
// returns that very entry. An unknown key throws std::invalid_argument.
TEST(RuleMessages, EveryEnglishTextFitsItsArguments) {
  for (const rule_message& message : rule_messages()) {
    EXPECT_TRUE(pattern_fits(std::wstring(message.english), message.arguments)) << message.key;
    EXPECT_EQ(&find_rule_message(message.key), &message);
  }
  EXPECT_THROW(find_rule_message("err_unknown"), std::invalid_argument);
}

// An id present in the file gives its text, and one absent from it falls back to English. A key
// outside the catalogue throws while the rule is built, before any evaluation.
TEST_F(MessagesTest, LocalizedTextsComeFromTheResourceFileOrInEnglish) {
  EXPECT_EQ(evaluate(localized("err_cutter_not_found")), L"The tool has no cutting component.");
  use_resources("    <string id=\"err_cutter_not_found\">Kein Schneidteil</string>\n");
  EXPECT_EQ(evaluate(localized("err_cutter_not_found")), L"Kein Schneidteil");
  EXPECT_EQ(evaluate(localized("err_naming_not_found")), L"The tool has no naming component.");
  EXPECT_THROW(localized("err_not_in_the_catalogue"), std::invalid_argument);
}

TEST_F(MessagesTest, FormattedArguments) {
  // Each value is put into the one argument as text. Large and small reals take exponent form,
  // NULL gives nothing and true appears as -1.
  const auto message = format(localized("err_orientation"), col("O"));
  struct test_case {
    variant value;
    const wchar_t* expected;
  };
  const test_case cases[] = {
      {variant(2.5), L"Unknown tool orientation '2.5'."},
      {variant(1234567.0), L"Unknown tool orientation '1.23457e+006'."},
      {variant(0.00001), L"Unknown tool orientation '1e-005'."},
      {variant::null(), L"Unknown tool orientation ''."},
      {variant(true), L"Unknown tool orientation '-1'."},
      {variant(L"Z+"), L"Unknown tool orientation 'Z+'."},
  };
  for (const test_case& c : cases) EXPECT_EQ(evaluate(message, memory_record{{L"O", c.value}}), c.expected);

  // A pattern of the rule's own with a printf-like directive; an integer variable.
  EXPECT_EQ(evaluate(format("%.4f", col("X")), memory_record{{L"X", 3.00434}}), L"3.0043");
  EXPECT_EQ(evaluate(format("%.4f", col("X") / 2.0), memory_record{{L"X", 1e7}}), L"5000000.0000");
  EXPECT_EQ(evaluate(format("%.4f", col("X")), memory_record{{L"X", L"text"}}), L"text");
  // Tool type 14 makes tooltype 1, which fills the class description's only argument.
  definitions().set_tool_type(14);
  EXPECT_EQ(evaluate(format(localized("val_descr_def_class"), tooltype)),
            L"Tool class without an ESPRIT tool type, exported as type 1");
  // Every evaluation starts with no argument bound.
  EXPECT_EQ(evaluate(message, memory_record{{L"O", L"a"}}), L"Unknown tool orientation 'a'.");
}

TEST_F(MessagesTest, TheProgramsResourceFileHasEveryRuleMessage) {
  // The program's shipped resource file, under the source folder, must hold every rule message
  // with a text that fits its arguments and equals the English one.
  ucl::program::use_resources(QM_SOURCE_DIR "/data/resources/QM-Esprit-Interface.res.xml");
  for (const rule_message& message : rule_messages()) {
    const std::wstring text = ucl::i18n::resource_string(message.key, nullptr);
    EXPECT_FALSE(text.empty()) << message.key;
    EXPECT_TRUE(pattern_fits(text, message.arguments)) << message.key;
    EXPECT_EQ(text, message.english) << message.key;
  }
}

TEST_F(MessagesTest, AResourceTextThatDoesNotFitGivesWayToTheEnglishText) {
  // Only "Winkel %1% zu klein" fits its message. The others have no placeholder, two for one
  // argument, or "%1" without its closing sign, so those messages keep their English texts.
  use_resources(
      "    <string id=\"err_orientation\">Orientierung unbekannt</string>\n"
      "    <string id=\"err_holder_a4_big\">Winkel %1% und %2%</string>\n"
      "    <string id=\"err_holder_a4_small\">Winkel %1% zu klein</string>\n"
      "    <string id=\"err_turning_tool_type\">Typ %1</string>\n");
  const memory_record record{{L"O", 180.5}};
  EXPECT_EQ(evaluate(format(localized("err_orientation"), col("O")), record), L"Unknown tool orientation '180.5'.");
  EXPECT_EQ(evaluate(format(localized("err_holder_a4_big"), col("O")), record),
            L"Holder angle A4 180.5 is above 180 degrees.");
  EXPECT_EQ(evaluate(format(localized("err_turning_tool_type"), col("O")), record),
            L"Unknown turning tool type '180.5'.");
  EXPECT_EQ(evaluate(format(localized("err_holder_a4_small"), col("O")), record), L"Winkel 180.5 zu klein");
}

TEST_F(MessagesTest, FaultyPatternsOfTheRulesFailWhileTheRulesAreBuilt) {
  // A wrong number of arguments or a malformed pattern throws std::invalid_argument when format is
  // called, not when it is evaluated.
  EXPECT_THROW(format(localized("err_orientation")), std::invalid_argument);
  EXPECT_THROW(format(localized("err_orientation"), col("A"), col("B")), std::invalid_argument);
  EXPECT_THROW(format("%1% %2%", col("A")), std::invalid_argument);
  EXPECT_THROW(format("%1", col("A")), std::invalid_argument);
}

TEST_F(MessagesTest, RejectionAndWarning) {
  try {
    // reject raises a tool_error carrying the formatted text, so the line after it is never
    // reached.
    evaluate(reject(format(localized("err_holder_a4_small"), col("A4"))), memory_record{{L"A4", 9.5}});
    ADD_FAILURE() << "not rejected";
  } catch (const tool_error& error) {
    EXPECT_EQ(error.wide_message(), L"Holder angle A4 9.5 is below 10 degrees.");
  }

  // A warning takes one real constant among its column arguments: 35.0 prints as 35.
  const auto warning = warn(format(localized("warn_insert_geometry"), col("ToolNr"), 35.0, col("L"), col("N")));
  // warn evaluates to empty and lets the rule go on.
  EXPECT_TRUE(evaluate(warning, memory_record{{L"ToolNr", 7}, {L"L", 8.0}, {L"N", 2.0}}).is_empty());
  EXPECT_TRUE(evaluate(warning, memory_record{{L"ToolNr", 9}, {L"L", 8.0}, {L"N", 2.0}}).is_empty());
  const std::wstring first =
      L"Tool 7: the insert (tool angle 35, cutting length 8, nose 2) fits no insert shape; it is exported with "
      L"insert shape 0.";
  // Each evaluation adds one warning. It is kept as wide text and also written to the application
  // log with the prefix "tool warning: ".
  ASSERT_EQ(logs_.warnings().size(), 2u);
  EXPECT_EQ(logs_.warnings()[0], first);
  ASSERT_EQ(logs_.app_lines().size(), 2u);
  EXPECT_EQ(logs_.app_lines()[0], "tool warning: " + platform::text::wide_to_utf8(first));
}

}  // namespace
}  // namespace qmesprit::rules
