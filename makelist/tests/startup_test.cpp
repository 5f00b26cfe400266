// The start-up: configuration and language file beside the program, the command line, the exchange
// folder of the file dialog, and the database with its workgroup login.
#include "makelist/tests/makelist_fixture.h"
#include "platform/db/workgroup.h"
#include "platform/process/tests/test_support.h"

namespace makelist::testing {
namespace {

using platform::process::test_support::environment_variable;

// The fixture of these start-up tests; it adds only a search over the texts of the boxes recorded
// so far.
class StartUp : public makelist_test {
 protected:
  // True when any recorded box text holds the given text anywhere in it, and false when no box was
  // shown; the login test uses it to prove the password reaches no box.
  bool any_box_contains(const std::wstring& text) const {
    const auto texts = box_texts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::wstring& t) { return t.find(text) != std::wstring::npos; });
  }
};

// Without the configuration, the only box names its full expected path followed by CR and "not
// found."; no window opens and the tool-list file stays.
TEST_F(StartUp, WithoutConfigurationTheProgramEndsAtOnce) {
  fs::remove(program_folder() / "QM-MakeList.cfg");
  const fs::path file = exchange_file();
  write_lines(file, writer_lines({}, {"1001"}));
  run({file.string()});
  EXPECT_EQ(box_texts(),
            (std::vector<std::wstring>{platform::text::utf8_to_wide((program_folder() / "QM-MakeList.cfg").string()) +
                                       L"\rnot found."}));
  // The caption keeps its closing blank, the same text the file dialog gets as its title.
  EXPECT_EQ(box(0).caption, L"QM-MakeList ");
  EXPECT_TRUE(kit_.windows.empty());
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(StartUp, WithoutLanguageFileEveryKeyedTextIsReportedOnce) {
  fs::remove(program_folder() / "QM-MakeList.res");
  // The script would cancel a first window, but the argument names no file, so error 53 is boxed,
  // the file dialog follows and, with no answer queued, is cancelled before any window opens.
  kit_.then([](main_presenter& presenter, recording_main_view&) { presenter.on_cancel(); });
  run({exchange_file("missing.tls").string()});
  const std::vector<std::wstring> texts = box_texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], L"No Languagefile found in\r" + platform::text::utf8_to_wide(program_folder().string()));
  EXPECT_TRUE(texts[1].ends_with(L"\rError Nr. 53\rFile not found"));
  // The dialog was cancelled: the program ended before any window.
  EXPECT_TRUE(kit_.windows.empty());
  ASSERT_EQ(kit_.dialogs.size(), 1u);

  // A fresh sink, so that the second run's boxes are compared without the first run's; the kit's
  // windows and dialogs are kept.
  boxes_ = platform::window::recording_sink();
  kit_.then([](main_presenter& presenter, recording_main_view& view) {
    EXPECT_EQ(view.labels[window_field::ident], L"");
    presenter.on_cancel();
  });
  // The chosen ".txt" file is refused with "Unsupported file type" and the window opens; lacking
  // the language file, each keyed label is reported once as "Error retrieving string <key>." and
  // stays empty, as the script checks on the ident label.
  kit_.answer_dialog(exchange_file("list.txt"));  // refused, so the window follows
  run({});
  EXPECT_EQ(box_texts(),
            (std::vector<std::wstring>{
                L"No Languagefile found in\r" + platform::text::utf8_to_wide(program_folder().string()),
                L"Unsupported file type", L"Error retrieving string listname.", L"Error retrieving string machtype.",
                L"Error retrieving string desc.", L"Error retrieving string user.", L"Error retrieving string ncp.",
                L"Error retrieving string mat."}));
  // The caption of the refusal box is "QMMakeList", unlike the "QM-MakeList " of the start-up
  // boxes.
  EXPECT_EQ(box(1).caption, L"QMMakeList");
}

TEST_F(StartUp, MoreThanOneArgumentImportsNothing) {
  // Any attempt to open the database would add a box of its own, so the single box below proves
  // that two arguments stop the run first.
  set_app_path("/nowhere/");  // the database is not even looked for
  const fs::path file = exchange_file("My List.tls");
  write_lines(file, writer_lines({}, {"1001"}));
  run({file.string(), "second"});
  EXPECT_EQ(box_texts(), (std::vector<std::wstring>{L"QMMakeList takes the path of one tool-list file only.\rNothing "
                                                    L"was imported."}));
  EXPECT_TRUE(kit_.windows.empty());
  EXPECT_TRUE(fs::exists(file));
}

// Blanks and mixed case in folder and file names; the import is quiet, shows no box and removes
// the file.
TEST_F(StartUp, APathIsTakenWholeWithItsCaseAndBlanks) {
  const fs::path folder = folder_ / "Exchange Folder" / "Mixed Case";
  fs::create_directories(folder);
  const fs::path file = folder / "ToolList from ESPRIT.tls";
  write_lines(file, writer_lines({.quiet_mode = "TRUE"}, {"1001"}));
  run({file.string()});
  EXPECT_TRUE(box_texts().empty());
  EXPECT_FALSE(fs::exists(file));
  // The imported list is read back as list 3, the number the other imports in these tests get as
  // well.
  EXPECT_EQ(list_rows(3).size(), 1u);
}

TEST_F(StartUp, AMissingDatabaseIsReportedAndNothingIsRead) {
  // The database file is looked for as the app path joined with "Quillmark.mde", and the box shows
  // that path as given; neither the dialog nor a window follows.
  set_app_path(folder_.string() + "/elsewhere/");
  const fs::path file = import(writer_lines({}, {"1001"}));
  EXPECT_EQ(box_texts(),
            (std::vector<std::wstring>{L"Quillmark-Path " + platform::text::utf8_to_wide(folder_.string()) +
                                       L"/elsewhere/Quillmark.mde not found."}));
  EXPECT_TRUE(kit_.windows.empty());
  EXPECT_TRUE(kit_.dialogs.empty());
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(StartUp, ADatabaseWithoutUserSettingsIsNotInitialized) {
  // An empty UserSettings table stops the program after the database opened; the file is kept.
  execute(L"DELETE FROM UserSettings");
  const fs::path file = import(writer_lines({}, {"1001"}));
  EXPECT_EQ(box_texts(), (std::vector<std::wstring>{L"Quillmark not initialized. QMMakelist stopped."}));
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(StartUp, TheWorkgroupLoginComesFromTheConfigurationAndItsPasswordIsNeverShown) {
  const std::string password = "S3cret-Pa55";
  // The named workgroup holds Admin without this password, so the login fails with error 3029.
  configure({"QuillmarkSystemdb=\"" + files_.workgroup.string() + "\"", "QuillmarkUserName=Admin",
             "QuillmarkUserPass=" + password});
  const fs::path file = import(writer_lines({.quiet_mode = "TRUE"}, {"1001"}));
  ASSERT_EQ(box_texts().size(), 1u);
  EXPECT_EQ(box(0).text, L"Error:\rError Nr. 3029\rNot a valid account name or password.");
  EXPECT_FALSE(any_box_contains(platform::text::utf8_to_wide(password)));
  EXPECT_TRUE(fs::exists(file));

  // A workgroup file that is not there is a failure of its own.
  configure({"QuillmarkSystemdb=" + (folder_ / "missing.mdw").string()});
  import(writer_lines({.quiet_mode = "TRUE"}, {"1001"}));
  // Only the start of the text is compared, since the engine words the rest.
  EXPECT_TRUE(box_texts().back().starts_with(L"Error:\rError Nr. 3028")) << box_texts().back();
}

// Admin has a password in the database's workgroup: the login is checked against it whether the
// configuration names it or leaves the workgroup to the engine, which then takes system.mdw beside
// the database.
TEST_F(StartUp, EveryLoginIsCheckedAgainstTheDatabasesWorkgroup) {
  // From here on, Admin logs in to the database's workgroup only with "Adm1n".
  platform::db::set_workgroup_user(files_.workgroup, L"Admin", L"Adm1n");
  const std::wstring refused = L"Error:\rError Nr. 3029\rNot a valid account name or password.";
  struct test_case {
    std::vector<std::string> configuration;
    bool imports;
  };
  // In order: an empty workgroup and password, refused; lower-case "admin" with no password,
  // refused; the right password with an empty workgroup name, so the engine takes the one beside
  // the database, imported; the workgroup named with only the password, imported.
  const test_case cases[] = {
      {{"QuillmarkSystemdb=", "QuillmarkUserName=Admin", "QuillmarkUserPass="}, false},
      {{"QuillmarkUserName=admin"}, false},
      {{"QuillmarkSystemdb=", "QuillmarkUserName=Admin", "QuillmarkUserPass=Adm1n"}, true},
      {{"QuillmarkSystemdb=" + files_.workgroup.string(), "QuillmarkUserPass=Adm1n"}, true},
  };
  int number = 0;
  for (const test_case& c : cases) {
    // Each case imports its own ident, "481" to "484", so the later header check can tell which
    // cases wrote a list.
    const std::string ident = "48" + std::to_string(++number);
    configure(c.configuration);
    boxes_ = platform::window::recording_sink();
    const fs::path file = import(writer_lines({.ident = ident, .quiet_mode = "TRUE"}, {"1001"}));
    EXPECT_EQ(box_texts(), c.imports ? std::vector<std::wstring>{} : std::vector<std::wstring>{refused}) << ident;
    EXPECT_EQ(fs::exists(file), !c.imports) << ident;
  }
  platform::db::set_workgroup_user(files_.workgroup, L"Admin", L"");  // for the checks' own login
  // The second loop counts again from zero to rebuild the same idents.
  number = 0;
  for (const test_case& c : cases) {
    const std::wstring ident = L"48" + std::to_wstring(++number);
    EXPECT_EQ(header_value(ident, L"Ident").has_value(), c.imports) << ident;
  }
}

TEST_F(StartUp, ADatabaseSecuredByAnotherWorkgroupIsRefused) {
  // Both database files are secured by the test's workgroup, while the configuration names a fresh
  // one that knows nothing of them.
  platform::db::secure_database(files_.front_end, files_.workgroup);
  platform::db::secure_database(files_.back_end, files_.workgroup);
  const fs::path other = folder_ / "other" / "system.mdw";
  fs::create_directories(other.parent_path());
  platform::db::create_workgroup(other);
  configure({"QuillmarkSystemdb=" + other.string()});
  const fs::path file = import(writer_lines({.quiet_mode = "TRUE"}, {"1001"}));
  ASSERT_EQ(box_texts().size(), 1u);
  EXPECT_TRUE(
      box(0).text.starts_with(L"Error:\rError Nr. 3033\rYou do not have the necessary permissions to use the '" +
                              platform::text::utf8_to_wide(files_.front_end.string()) + L"' object."))
      << box(0).text;
  EXPECT_TRUE(fs::exists(file));

  // Boxes are not reset here, so a count still of one shows that this import added no box and
  // wrote list 3.
  configure({});  // the engine's default: the workgroup beside the database, which secures it
  import(writer_lines({.quiet_mode = "TRUE"}, {"1001"}));
  EXPECT_EQ(box_texts().size(), 1u);
  EXPECT_EQ(list_rows(3).size(), 1u);
}

TEST_F(StartUp, TheFileDialogStartsInTheExchangeFolder) {
  struct test_case {
    std::optional<std::string> make_list_path, exchange;
    std::wstring expected;
  };
  // QMMakeListPath wins when set; otherwise QM2ORVELDEXCHANGE; an empty QMMakeListPath with no
  // exchange folder falls back to the program folder.
  const test_case cases[] = {
      {"/srv/makelist", "/srv/exchange", L"/srv/makelist"},
      {std::nullopt, "/srv/exchange", L"/srv/exchange"},
      {"", std::nullopt, platform::text::utf8_to_wide(program_folder().string())},
  };
  for (const test_case& c : cases) {
    environment_variable make_list_path("QMMakeListPath", c.make_list_path);
    environment_variable exchange("QM2ORVELDEXCHANGE", c.exchange);
    run({});
    // No dialog answer is queued, so each run's dialog is cancelled and the run ends.
    ASSERT_FALSE(kit_.dialogs.empty());
    EXPECT_EQ(kit_.dialogs.back().initial_directory, c.expected);
    EXPECT_EQ(kit_.dialogs.back().title, L"QM-MakeList ");
    EXPECT_EQ(kit_.dialogs.back().filter, L"*.tls");
  }
  EXPECT_TRUE(kit_.windows.empty());  // every dialog was cancelled
}

TEST_F(StartUp, AFileChosenInTheDialogIsReadAsItIsNamed) {
  // An upper-case extension and a closing blank in the name; the file is still read and removed by
  // that exact name.
  const fs::path chosen = exchange_file("Chosen List.Tls ");
  write_lines(chosen, writer_lines({.quiet_mode = "TRUE"}, {"1002"}));
  kit_.answer_dialog(chosen);
  run({});
  EXPECT_TRUE(box_texts().empty());
  // Only the tool number is given, so every other column of the row is NULL.
  EXPECT_EQ(list_rows(3), (std::vector<std::wstring>{L"1002/1/1002/NULL/NULL/NULL/NULL/NULL/NULL"}));
  EXPECT_FALSE(fs::exists(chosen));
  // Quiet mode still opens the main window here; with no script, the kit presses OK on it.
  EXPECT_EQ(kit_.windows.size(), 1u);
}

}  // namespace
}  // namespace makelist::testing
