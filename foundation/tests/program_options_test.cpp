// The start-up that the export program and the tool picker share: the files beside the program, the
// options of the command line and the configuration file, and what the shared options choose.
#include "foundation/program/options.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/i18n/resources.h"
#include "foundation/tests/log_fixture.h"
#include "platform/testing/temp_folder.h"

namespace ucl::program {
namespace {

namespace fs = std::filesystem;
namespace po = boost::program_options;

// A program "demo" in a temporary folder with the shared options and one of its own, "Name".
class ProgramOptions : public ::testing::Test {
 protected:
  // The constructor builds two option groups: the command line holds only Help, with "?" as its
  // short form, and the configuration group holds Name plus the shared file and log options. all_
  // merges both so the command line may give any of them, while read_options also receives
  // configuration_ alone, so a configuration file may hold only that group's options (see the
  // Help=1 case below).
  ProgramOptions() {
    command_line_.add_options()("Help,?", "show usage help");
    // clang-format off
    configuration_.add_options()
        ("Name", po::value<std::string>())
        ("ConfigFile", po::value<std::string>())
        ("ResourceFile", po::value<std::string>())
        ("ResourceCulture", po::value<std::string>())
        ("LogFile", po::value<std::string>())
        ("log", po::bool_switch())
        ("debuglog,d", po::bool_switch());
    // clang-format on
    all_.add(command_line_).add(configuration_);
  }
  // Calls use_resources with an empty name after each test, because reading options can load
  // demo.res.xml and the texts read through i18n::resource_string outlive this fixture.
  ~ProgramOptions() override { use_resources(""); }

  // Binary mode writes the text byte for byte, with no line-ending translation. The path is
  // relative to the temporary folder, so "site/demo.cfg" needs the site folder to be created
  // first.
  void write(const fs::path& file, const std::string& text) { std::ofstream(folder_ / file, std::ios::binary) << text; }

  // Prepends "demo" as the program name, as argv[0] would be, and reads as if the program lived at
  // folder_/demo, so default file names resolve inside folder_. The one flag applies to all three
  // files: when true, a given folder that exists is taken to hold the default name.
  po::variables_map read(std::vector<std::string> arguments, bool folder_holds_default_name = false) {
    arguments.insert(arguments.begin(), "demo");
    program_files files{.configuration = {"demo.cfg", folder_holds_default_name},
                        .resources = {"demo.res.xml", folder_holds_default_name},
                        .log = {"demo.log", folder_holds_default_name}};
    return read_options({arguments, folder_ / "demo"}, files, all_, configuration_);
  }
  // Gives the Name option as text, or "(none)" when neither the command line nor a configuration
  // file that was read set it.
  std::string name(std::vector<std::string> arguments, bool folder_holds_default_name = false) {
    return given_text(read(std::move(arguments), folder_holds_default_name), {"Name"}).value_or("(none)");
  }

  platform::test_support::temp_folder folder_;
  po::options_description command_line_{"Command line options"};
  po::options_description configuration_{"Configuration options"};
  po::options_description all_;
  // A logging manager with a fixed clock, installed through kit_scope_ for the fixture's lifetime
  // so that log lines written while reading options go to it. kit_scope_ is declared after kit_,
  // so it is built after it and destroyed before it.
  platform::logging::manager kit_{testing::fixed_time};
  platform::logging::manager_override kit_scope_{kit_};
};

// Each case gives a ConfigFile value, or none, and the folder flag. A relative path resolves
// against the program folder and is normalised, so "site/../other.cfg" ends beside the program. A
// rooted path stays as given. Only with the flag set does an existing folder get "demo.cfg"
// appended; "missing" does not exist, so it stays a plain path even then.
TEST_F(ProgramOptions, FilesLieBesideTheProgramUnlessGivenElsewhere) {
  fs::create_directory(folder_ / "site");
  const invocation started{{"demo"}, folder_ / "demo"};
  struct test_case {
    std::optional<fs::path> given;
    bool folder_holds_default_name;
    fs::path located;
  };
  const test_case cases[] = {
      {std::nullopt, false, folder_ / "demo.cfg"},
      {"other.cfg", false, folder_ / "other.cfg"},
      {"site/../other.cfg", false, folder_ / "other.cfg"},
      {"/etc/demo/x.cfg", false, "/etc/demo/x.cfg"},
      {"site", false, folder_ / "site"},
      {"site", true, folder_ / "site" / "demo.cfg"},
      {"missing", true, folder_ / "missing"},
  };
  for (const test_case& c : cases)
    EXPECT_EQ(locate(started, {"demo.cfg", c.folder_holds_default_name}, c.given), c.located)
        << c.given.value_or("(none)");
}

// A Name on the command line overrides the file's Name, and the "#" line in demo.cfg is read as a
// comment. The words after --Name=given are accepted without error. Options may start with "/",
// "-" or "--". A ConfigFile that is missing, or that is a folder while the flag is off, yields no
// Name and raises no error.
TEST_F(ProgramOptions, TheCommandLineWinsOverTheConfigurationFile) {
  fs::create_directory(folder_ / "site");
  write("demo.cfg", "# beside the program\nName=from-file\n");
  write("other.cfg", "Name=from-other-file\n");
  write("site/demo.cfg", "Name=from-site\n");
  struct test_case {
    std::vector<std::string> arguments;
    bool folder_holds_default_name;
    std::string name;
  };
  const test_case cases[] = {
      {{}, false, "from-file"},
      {{"/Name", "given"}, false, "given"},
      {{"--Name=given", "some", "words"}, false, "given"},
      {{"-ConfigFile", "other.cfg"}, false, "from-other-file"},
      {{"/ConfigFile", "missing.cfg"}, false, "(none)"},
      {{"/ConfigFile", "site"}, false, "(none)"},  // a folder is no file
      {{"/ConfigFile", "site"}, true, "from-site"},
  };
  for (const test_case& c : cases)
    EXPECT_EQ(name(c.arguments, c.folder_holds_default_name), c.name) << ::testing::PrintToString(c.arguments);
}

// An option in the wrong case ("--name"), a shortened name ("/Nam"), a missing value and a
// repeated single-value option each throw a po::error subclass. Help belongs to the command line
// only, so inside demo.cfg it is an unknown option.
TEST_F(ProgramOptions, MalformedOptionsAreTheOptionLibrarysErrors) {
  const std::vector<std::string> cases[] = {{"--name", "x"}, {"/Nam", "x"}, {"/Name"}, {"/Name", "a", "/Name", "b"}};
  for (const auto& arguments : cases) EXPECT_THROW(read(arguments), po::error) << arguments.front();
  write("demo.cfg", "Help=1\n");  // a command-line option is no configuration
  EXPECT_THROW(read({}), po::unknown_option);
}

// The default file is demo.res.xml beside the program. ResourceCulture picks the "de" text from
// it, and ResourceFile swaps the whole file. A missing file leaves the look-up at its default
// "(none)" instead of throwing.
TEST_F(ProgramOptions, TheResourceFileBesideTheProgramOrTheOneGiven) {
  write("demo.res.xml",
        "<texts><resource lang=\"en\"><string id=\"title\">Demo</string></resource>"
        "<resource lang=\"de\"><string id=\"title\">Vorf\xC3\xBChrung</string></resource></texts>");
  write("other.res.xml", "<texts><resource lang=\"en\"><string id=\"title\">Other</string></resource></texts>");
  struct test_case {
    std::vector<std::string> arguments;
    std::wstring title;
  };
  const test_case cases[] = {
      {{}, L"Demo"},
      {{"/ResourceCulture", "de"}, L"Vorf\u00fchrung"},
      {{"/ResourceFile", "other.res.xml"}, L"Other"},
      {{"/ResourceFile", "missing.res.xml"}, L"(none)"},
  };
  for (const test_case& c : cases) {
    // The options are read only for their effect on the resource texts; the returned values are
    // not used.
    read(c.arguments);
    EXPECT_EQ(i18n::resource_string("title", L"(none)"), c.title) << ::testing::PrintToString(c.arguments);
  }
}

// Without /log, /LogFile or -d no log file is made. /log or -d writes demo.log beside the program,
// /LogFile names another file, and only -d also writes the debug line with its "[DEBUG]" tag.
TEST_F(ProgramOptions, LogOptionsChooseTheFileAndTheLogs) {
  struct test_case {
    std::vector<std::string> arguments;
    fs::path file;  // empty: no log file
    bool debug_written;
  };
  const test_case cases[] = {
      {{}, "", false},
      {{"/log"}, "demo.log", false},
      {{"/LogFile", "run.log"}, "run.log", false},
      {{"-d"}, "demo.log", true},
  };
  for (const test_case& c : cases) {
    // A fresh manager for each case, so every case opens its log file anew and its lines reach
    // only that file.
    platform::logging::manager kit(testing::fixed_time);
    platform::logging::manager_override scope(kit);
    read(c.arguments);
    if (auto line = ucl::logs::app_log().line()) line << "application line";
    if (auto line = ucl::logs::debug_log().line()) line << "debug line";
    // When no file is expected, only the absence of demo.log is checked, since that is the default
    // name.
    if (c.file.empty()) {
      EXPECT_FALSE(fs::exists(folder_ / "demo.log"));
      continue;
    }
    const std::string text = testing::read_text(folder_ / c.file);
    EXPECT_NE(text.find("application line\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("[DEBUG] debug line\n") != std::string::npos, c.debug_written) << text;
    // Removed so that the next case, which may use the same file, sees no old lines.
    fs::remove(folder_ / c.file);
  }
}

// bool_switch always stores a value, false by default, so was_given has to treat a false switch as
// absent. log=0 from the file and the unused -d both count as not given, while Name and the "/?"
// form of Help count as given.
TEST_F(ProgramOptions, ASwitchGivenAsFalseCountsAsNotGiven) {
  write("demo.cfg", "log=0\n");
  const po::variables_map values = read({"/Name", "x"});
  EXPECT_FALSE(was_given(values, "log"));
  EXPECT_FALSE(was_given(values, "debuglog"));
  EXPECT_TRUE(was_given(values, "Name"));
  EXPECT_FALSE(was_given(values, "Help"));
  EXPECT_TRUE(was_given(read({"/?"}), "Help"));
}

// command_line_for_log joins the arguments with blanks and shows the user-password option's value
// as "****". This holds whether the value follows "=" or comes as the next argument, with the
// option name in any case and after "/", "-" or "--". The option name given as another option's
// value, or the option with nothing after it, is logged unchanged.
TEST(CommandLineForLog, ThePasswordIsMasked) {
  struct test_case {
    std::vector<std::string> arguments;
    std::string logged;
  };
  const test_case cases[] = {
      {{"/opt/qm/QM-Esprit-Interface", "/T", "5"}, "/opt/qm/QM-Esprit-Interface /T 5"},
      {{"p", "/QuillmarkUserPass=s3cret"}, "p /QuillmarkUserPass=****"},
      {{"p", "-quillmarkuserpass", "s3cret"}, "p -quillmarkuserpass ****"},
      {{"p", "/QuillmarkUserName", "QuillmarkUserPass"}, "p /QuillmarkUserName QuillmarkUserPass"},
      {{"p", "/QuillmarkUserPass"}, "p /QuillmarkUserPass"},
      {{"picker", "--QuillmarkUserPass", "s3cret", "/T", "5"}, "picker --QuillmarkUserPass **** /T 5"},
      {{"picker", "-QuillmarkUserPass=s3cret"}, "picker -QuillmarkUserPass=****"},
      {{"picker", "--quillmarkuserpass", "s3cret"}, "picker --quillmarkuserpass ****"},
      {{"picker", "--QuillmarkUserName", "anna"}, "picker --QuillmarkUserName anna"},
      {{"picker", "--QuillmarkUserPass"}, "picker --QuillmarkUserPass"},
  };
  for (const test_case& c : cases) EXPECT_EQ(command_line_for_log(c.arguments), c.logged);
}

}  // namespace
}  // namespace ucl::program
