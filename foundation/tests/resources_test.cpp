// Resource texts: every form of the look-up, the culture that chooses a translation, file names
// beside the program, translated exceptions, and a file that cannot be read until it is mended.
#include "foundation/i18n/resources.h"

#include <gtest/gtest.h>

#include "foundation/errors/exceptions.h"
#include "foundation/i18n/culture.h"
#include "foundation/tests/resource_fixture.h"
#include "platform/process/process.h"

namespace ucl::i18n {
namespace {

// The file chooses "en". "title" exists in en, de and de-at, "only_en" only in en, and "austrian"
// only in de-at, so each test can tell which culture answered.
constexpr std::string_view two_cultures =
    "<resources>\n"
    "  <choose lang=\"en\"/>\n"
    "  <resource lang=\"en\">\n"
    "    <string id=\"title\">Tool export</string>\n"
    "    <string id=\"only_en\">English only</string>\n"
    "  </resource>\n"
    "  <resource lang=\"de\">\n"
    "    <string id=\"title\">Werkzeugexport</string>\n"
    "  </resource>\n"
    "  <resource lang=\"de-at\">\n"
    "    <string id=\"title\">Werkzeugexport (AT)</string>\n"
    "    <string id=\"austrian\">Servus</string>\n"
    "  </resource>\n"
    "</resources>\n";

using ResourcesTest = testing::resource_test;

// With no file set, each look-up returns its default, which is empty when none is given, and the
// store is never loaded, so its state stays unloaded.
TEST_F(ResourcesTest, WithoutAFileEveryLookUpGivesItsDefault) {
  EXPECT_TRUE(resource_store::instance().file().empty());
  EXPECT_EQ(resource_string("title", "Default"), L"Default");
  EXPECT_EQ(resource_string("title"), L"");
  EXPECT_EQ(resource_store::instance().state(), resource_store::load_state::unloaded);
}

// Look-ups ignore the case of the id. For a missing id the default is returned as given: it is not
// formatted ("%s/%s" stays as it is). A narrow default is converted to the wide text shown. Null
// pointers and empty strings give an empty text.
TEST_F(ResourcesTest, EveryFormOfTheLookUp) {
  set_resource_file(write_file(two_cultures).string());
  EXPECT_EQ(resource_string("TITLE"), L"Tool export");
  EXPECT_EQ(resource_string("Title", "unused"), L"Tool export");

  struct test_case {
    std::wstring result;
    std::wstring expected;
  };
  const test_case missing[] = {
      {resource_string("missing"), L""},
      {resource_string("missing", nullptr), L""},
      {resource_string("missing", L"%s/%s"), L"%s/%s"},
      {resource_string("missing", static_cast<const wchar_t*>(nullptr)), L""},
      {resource_string("missing", std::string("Gr\xFC\xDF"
                                              "e")),
       L"Gr\u00FC\u00DF"
       L"e"},
      {resource_string("missing", "Caf\xE9"), L"Caf\u00E9"},
      {resource_string("missing", static_cast<const char*>(nullptr)), L""},
      {resource_string("missing", std::string()), L""},
  };
  for (const test_case& c : missing) EXPECT_EQ(c.result, c.expected);
}

// Each case calls reset_resources first, so the preferred culture applies to a fresh load. With no
// preference the file's "en" answers. "de" picks de although de-at also matches it, since de was
// read first. "DE-AT" matches without regard to case. "de-ch" and "fr" have no translation of
// their own, and en answers. "austrian" exists in one culture only, so every case finds it.
TEST_F(ResourcesTest, PreferredCultureChoosesAmongTranslations) {
  struct test_case {
    const char* preferred;  // nullptr: none set
    const wchar_t* title;
  };
  const test_case cases[] = {
      {nullptr, L"Tool export"},  // the file's own choice
      {"de", L"Werkzeugexport"},  // de-at ranks with de, but de was read first
      {"DE-AT", L"Werkzeugexport (AT)"},
      {"de-ch", L"Tool export"},  // de ranks only through de-ch while en ranks directly
      {"fr", L"Tool export"},
  };
  const std::string file = write_file(two_cultures).string();
  for (const test_case& c : cases) {
    reset_resources();
    set_resource_file(file);
    if (c.preferred) set_resource_culture(c.preferred);
    EXPECT_EQ(resource_string("title"), c.title) << (c.preferred ? c.preferred : "none");
    EXPECT_EQ(resource_string("austrian"), L"Servus");  // a single translation always counts
  }
}

// "SYSTEM" is replaced by system_culture(), which goes first in the list ahead of the file's
// chosen "xx", so the user's translation answers.
TEST_F(ResourcesTest, SystemCultureStandsForTheUsersCulture) {
  const std::string document =
      "<r><choose lang=\"xx\"/><resource lang=\"xx\"><string id=\"k\">other</string></resource>"
      "<resource lang=\"" +
      system_culture() + "\"><string id=\"k\">user's</string></resource></r>";
  set_resource_file(write_file(document).string());
  set_resource_culture("SYSTEM");
  EXPECT_EQ(resource_store::instance().cultures().names().front(), system_culture());
  EXPECT_EQ(resource_string("k"), L"user's");
}

// Ids match without regard to case, so "K" is a second translation of "k", and the first one read
// is kept.
TEST_F(ResourcesTest, TwoTranslationsInOneCultureKeepTheFirst) {
  set_resource_file(
      write_file(
          "<r><resource lang=\"en\"><string id=\"k\">first</string><string id=\"K\">second</string></resource></r>")
          .string());
  EXPECT_EQ(resource_string("k"), L"first");
}

// The cultures are fixed at the first load, so setting "de" afterwards changes nothing.
// reset_resources drops the cultures but keeps the file, so "de" set after the reset applies at
// the next load.
TEST_F(ResourcesTest, CulturesSetAfterLoadingChangeNothingUntilReset) {
  const std::string file = write_file(two_cultures).string();
  set_resource_file(file);
  EXPECT_EQ(resource_string("title"), L"Tool export");
  set_resource_culture("de");
  EXPECT_EQ(resource_string("title"), L"Tool export");
  reset_resources();  // keeps the file, forgets the cultures
  set_resource_culture("de");
  EXPECT_EQ(resource_store::instance().file(), file);
  EXPECT_EQ(resource_string("title"), L"Werkzeugexport");
}

// set_resource_file completes a relative name against program_folder() and reads a backslash as a
// folder separator. A rooted path stays as given, and an empty name stays empty.
TEST_F(ResourcesTest, ResourceFileNamesAreCompletedAgainstTheProgramFolder) {
  struct test_case {
    const char* name;
    std::filesystem::path expected;
  };
  const test_case cases[] = {
      {"QM-Esprit-Interface.res.xml", platform::process::program_folder() / "QM-Esprit-Interface.res.xml"},
      {"lang\\QM-ToolExport.res.xml", platform::process::program_folder() / "lang" / "QM-ToolExport.res.xml"},
      {"/opt/qm/x.res.xml", "/opt/qm/x.res.xml"},
      {"", ""},
  };
  for (const test_case& c : cases) {
    set_resource_file(c.name);
    EXPECT_EQ(resource_store::instance().file(), c.expected) << c.name;
  }
}

// i18n_msg_exception looks up its id in the resources: wwhat and what give the translation, and an
// id without an entry gives the id itself.
TEST_F(ResourcesTest, I18nMessageExceptionCarriesTheTranslatedText) {
  set_resource_file(write_file(two_cultures).string());
  const errors::i18n_msg_exception translated("only_en");
  EXPECT_STREQ(translated.wwhat(), L"English only");
  EXPECT_STREQ(translated.what(), "English only");
  EXPECT_STREQ(errors::i18n_msg_exception("err_use_command").wwhat(), L"err_use_command");
}

// --- A file that cannot be read ----------------------------------------------------------------------

TEST_F(ResourcesTest, BadFileIsLoggedOnceAndDefaultsAreServedUntilReset) {
  // There are three bad files: one under a folder that does not exist, an empty file and a
  // malformed file. The log recorder is attached after set_resource_file, so it sees the load that
  // the first look-up starts. Three look-ups follow, yet only one message is logged, naming the
  // file and the reason. The state stays failed, so later look-ups return defaults without reading
  // again.
  struct test_case {
    const char* what;
    bool create;
    std::string_view content;
    const char* logged;
  };
  const test_case cases[] = {
      {"missing", false, "", "The system cannot find the file specified."},
      {"empty", true, "", "no element found"},
      {"malformed", true, "<r><resource lang=\"en\"><string id=\"title\">half</resource>", "mismatched tag"},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = std::string(c.what) + ".res.xml";
    const std::filesystem::path file = c.create ? write_file(c.content, name) : std::filesystem::path(name);
    reset_resources();
    set_resource_file(c.create ? file.string() : "no/such/folder/" + name);
    auto log = record_app_log();

    EXPECT_EQ(resource_string("title", "Title"), L"Title");
    EXPECT_EQ(resource_string("title"), L"");
    EXPECT_STREQ(errors::i18n_msg_exception("title").wwhat(), L"title");
    ASSERT_EQ(log->messages().size(), 1u);
    EXPECT_NE(log->messages()[0].find("Cannot read the resource file "), std::string::npos) << log->messages()[0];
    EXPECT_NE(log->messages()[0].find(c.logged), std::string::npos) << log->messages()[0];
    EXPECT_EQ(resource_store::instance().state(), resource_store::load_state::failed);
  }
}

// After a failed load, rewriting the file is not noticed and nothing more is logged.
// reset_resources, or setting the same file again, starts a fresh read. The second failure, after
// a reset, logs a second message, so each attempt to load logs once.
TEST_F(ResourcesTest, MendedFileIsReadAfterResetOrChoosingItAgainButNotBefore) {
  const std::filesystem::path file = write_file("<r><resource");
  set_resource_file(file.string());
  auto log = record_app_log();
  EXPECT_EQ(resource_string("title", "Title"), L"Title");

  write_file(two_cultures);
  EXPECT_EQ(resource_string("title", "Title"), L"Title");  // not read again
  EXPECT_EQ(log->messages().size(), 1u);
  reset_resources();
  EXPECT_EQ(resource_string("title", "Title"), L"Tool export");

  write_file("<r><resource");
  reset_resources();
  EXPECT_EQ(resource_string("title", "Title"), L"Title");
  EXPECT_EQ(log->messages().size(), 2u);
  write_file(two_cultures);
  set_resource_file(file.string());
  EXPECT_EQ(resource_string("title", "Title"), L"Tool export");
}

}  // namespace
}  // namespace ucl::i18n
