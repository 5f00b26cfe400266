// The process environment: names compared without regard to case, empty and unset variables,
// ANSI narrow texts over UTF-8, folder names of any kind, and invalid names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/environment/environment.h"
#include "platform/testing/folder_names.h"
#include "platform/text/text.h"

// Read directly to see each spelling that is set, which getenv cannot show.
extern char** environ;

namespace platform::environment {
namespace {

// Every spelling of `name` that is set, compared without regard to case.
std::vector<std::string> spellings(std::string_view name) {
  std::vector<std::string> found;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    // An entry without "=" yields npos, and substr keeps the whole entry as the name.
    const std::string_view spelling = text.substr(0, text.find('='));
    if (text::iequals(spelling, name)) found.emplace_back(spelling);
  }
  return found;
}

// Leaves the variables of a test as they were found.
class ProcessVariables : public ::testing::Test {
 protected:
  ~ProcessVariables() override {
    // unsetenv matches the exact case only, so every spelling a test may set is listed.
    for (const char* name : {"QMESPRITExportPath", "QMEspritExportPath", "QM_TEST_VAR", "qm_test_var"}) unsetenv(name);
  }
};

TEST_F(ProcessVariables, NamesCompareWithoutRegardToCase) {
  // Set directly with setenv, as a parent process would pass it on.
  setenv("QMESPRITExportPath", "/srv/export", 1);
  EXPECT_EQ(get_variable(L"QMEspritExportPath"), L"/srv/export");
  EXPECT_EQ(get_variable("qmespritexportpath"), "/srv/export");
  // A name one character short does not match: whole names are compared.
  EXPECT_FALSE(get_variable(L"QMEspritExportPat").has_value());
  // With two spellings set by a parent process, the exact one wins.
  setenv("QMEspritExportPath", "/srv/other", 1);
  // Each spelling is found under its own exact name first.
  EXPECT_EQ(get_variable(L"QMEspritExportPath"), L"/srv/other");
  EXPECT_EQ(get_variable(L"QMESPRITExportPath"), L"/srv/export");
}

TEST_F(ProcessVariables, AnEmptyVariableIsSetAndAnUnsetOneIsNot) {
  ASSERT_EQ(set_variable(L"QM_TEST_VAR", L""), 0u);
  // A variable set to the empty text is set: the optional holds an empty string.
  EXPECT_EQ(get_variable(L"qm_test_var"), L"");
  EXPECT_EQ(get_variable("QM_TEST_VAR"), "");
  // A name in another case still removes the variable.
  ASSERT_EQ(unset_variable("Qm_Test_Var"), 0u);
  EXPECT_FALSE(get_variable(L"QM_TEST_VAR").has_value());
  EXPECT_FALSE(get_variable("QM_TEST_VAR").has_value());
  // Unsetting a variable that is not set gives 203.
  EXPECT_EQ(unset_variable(L"QM_TEST_VAR"), win32::envvar_not_found);
}

TEST_F(ProcessVariables, SettingReplacesTheVariableUnderAnyCase) {
  setenv("QMESPRITExportPath", "/old", 1);
  ASSERT_EQ(set_variable(L"QMEspritExportPath", L"/new"), 0u);
  // The stored spelling keeps its name; no second spelling appears.
  EXPECT_EQ(spellings("QMEspritExportPath"), (std::vector<std::string>{"QMESPRITExportPath"}));
  EXPECT_STREQ(std::getenv("QMESPRITExportPath"), "/new");

  // Two spellings become one.
  setenv("QMEspritExportPath", "/second", 1);
  ASSERT_EQ(set_variable("QMEspritExportPath", "/third"), 0u);
  // With two spellings set, the one matching the given name exactly takes the value, and the other
  // is removed.
  EXPECT_EQ(spellings("QMEspritExportPath"), (std::vector<std::string>{"QMEspritExportPath"}));
  ASSERT_EQ(unset_variable(L"qmespritexportpath"), 0u);
  EXPECT_TRUE(spellings("QMEspritExportPath").empty());
}

TEST_F(ProcessVariables, NarrowTextIsAnsiAndTheEnvironmentHoldsUtf8) {
  ASSERT_EQ(set_variable("QM_TEST_VAR", "C:\\M\xFCller"), 0u);
  // The ANSI byte of the narrow text is stored as its two-byte UTF-8 form.
  EXPECT_STREQ(std::getenv("QM_TEST_VAR"), "C:\\M\xC3\xBCller");
  EXPECT_EQ(get_variable(L"QM_TEST_VAR"), L"C:\\M\u00FCller");
  EXPECT_EQ(get_variable("QM_TEST_VAR"), "C:\\M\xFCller");
  // The explicit length keeps the NUL inside the view; the value is cut there.
  ASSERT_EQ(set_variable(L"QM_TEST_VAR", std::wstring_view(L"cut\0here", 8)), 0u);
  EXPECT_EQ(get_variable(L"QM_TEST_VAR"), L"cut");
}

TEST_F(ProcessVariables, AFolderOfAnyNameComesBackAsItWasSet) {
  // Each name is checked both ways: its bytes set directly read back as its text, and its text
  // written back gives the same bytes.
  for (const auto& name : test_support::folder_names) {
    const std::string folder = "/srv/" + name.bytes;
    ASSERT_EQ(setenv("QM_TEST_VAR", folder.c_str(), 1), 0);
    EXPECT_EQ(get_variable(L"QM_TEST_VAR"), L"/srv/" + name.text) << name.what;
    ASSERT_EQ(set_variable(L"QM_TEST_VAR", L"/srv/" + name.text), 0u) << name.what;
    EXPECT_STREQ(std::getenv("QM_TEST_VAR"), folder.c_str()) << name.what;
  }
}

TEST_F(ProcessVariables, InvalidNamesAreRefused) {
  // The name with a NUL needs its explicit length of 3, or the view would stop at "A".
  for (std::wstring_view name : {std::wstring_view(L""), std::wstring_view(L"A=B"), std::wstring_view(L"A\0B", 3)}) {
    EXPECT_EQ(set_variable(name, L"x"), win32::invalid_parameter);
    EXPECT_EQ(unset_variable(name), win32::invalid_parameter);
  }
  // No refused name left a variable "A" behind.
  EXPECT_EQ(std::getenv("A"), nullptr);
}

}  // namespace
}  // namespace platform::environment
