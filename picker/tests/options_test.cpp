// Reading the picker's options from the command line and QM-ToolExport.cfg.
#include <boost/program_options/errors.hpp>
#include <fstream>
#include <sstream>

#include "foundation/i18n/resources.h"
#include "foundation/program/options.h"
#include "picker/core/msg_exception.h"
#include "picker/tests/picker_test_support.h"
#include "platform/process/tests/test_support.h"
#include "platform/text/text.h"

namespace qmte::testing {
namespace {

namespace fs = std::filesystem;
namespace po = boost::program_options;
using platform::process::test_support::read_file;
using platform::process::test_support::temp_folder;

// Whether the log text has the line behind a time prefix "dd.MM.yyyy hh:mm:ss ".
bool has_timed_line(const std::string& text, const std::string& message) {
  // Each '0' in the shape matches any one digit and every other character must match itself, so
  // any timestamp of that layout is accepted.
  constexpr std::string_view shape = "00.00.0000 00:00:00 ";
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // The length test runs first, so substr never starts past the end of a shorter line; equal
    // lengths also mean the message ends the line.
    if (line.size() != shape.size() + message.size() || line.substr(shape.size()) != message) continue;
    bool timed = true;
    for (std::size_t i = 0; i < shape.size(); ++i)
      timed = timed && (shape[i] == '0' ? std::isdigit(static_cast<unsigned char>(line[i])) != 0 : line[i] == shape[i]);
    if (timed) return true;
  }
  return false;
}

// A program folder holding the shipped resource file and whatever configuration a test writes.
class Options : public ::testing::Test {
 protected:
  // The parse looks for the resource file beside the program path, which is the temporary folder,
  // so each test starts with the shipped file in place.
  Options() { fs::copy_file(shipped_resources::file(), folder_ / "QM-ToolExport.res.xml"); }
  // Parsing may switch the process-wide resources to this folder's file; resetting them keeps the
  // next test from reading it.
  ~Options() override { ucl::program::use_resources(""); }

  void write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

  void parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "QM-ToolExport");
    // The program path folder_/QM-ToolExport makes the configuration and resource files be looked
    // up in folder_; the inserted name fills the program-name slot of the arguments.
    ParseOptions(settings_, {arguments, folder_ / "QM-ToolExport"});
  }

  std::wstring refused(std::vector<std::string> arguments) {
    return refusal([&] { parse(std::move(arguments)); });
  }

  temp_folder folder_;
  registry_scope registry_;
  ProgramSettings settings_;
  // A logging kit of the test's own, since the log options add files to it.
  platform::logging::manager logs_;
  // Declared after logs_, so this override ends before the manager it points to is destroyed.
  platform::logging::manager_override logs_scope_{logs_};
};

TEST_F(Options, ModeAndNumberInEveryWriting) {
  struct test_case {
    std::vector<std::string> arguments;
    picker_mode mode;
    std::int32_t number;
  };
  // Cases cover slash, single-dash and double-dash spellings, a value glued to /T, --Tool=12, a
  // negative value after --Machine, and leading words that are not options.
  const test_case cases[] = {
      {{}, picker_mode::none, 0},
      {{"/T", "12"}, picker_mode::tool, 12},
      {{"-T", "12"}, picker_mode::tool, 12},
      {{"/T12"}, picker_mode::tool, 12},
      {{"--Tool", "12"}, picker_mode::tool, 12},
      {{"--Tool=12"}, picker_mode::tool, 12},
      {{"-Tool", "12"}, picker_mode::tool, 12},
      {{"/L", "3"}, picker_mode::tool_list, 3},
      {{"--Machine", "-2"}, picker_mode::machine, -2},
      {{"some", "words", "/M", "2"}, picker_mode::machine, 2},
  };
  for (const test_case& c : cases) {
    ProgramSettings fresh;
    // Each case starts from default settings, so a mode left by the previous case cannot mix with
    // this one.
    settings_ = fresh;
    parse(c.arguments);
    EXPECT_EQ(settings_.mode, c.mode) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(settings_.number, c.number) << ::testing::PrintToString(c.arguments);
  }
}

TEST_F(Options, NamesAreMatchedExactly) {
  // Names are case-sensitive and cannot be abbreviated, and /T needs a number; these fail inside
  // boost::program_options, not as msg_exception.
  EXPECT_THROW(parse({"--tool", "12"}), po::unknown_option);
  EXPECT_THROW(parse({"--Too", "12"}), po::unknown_option);
  EXPECT_THROW(parse({"/T", "twelve"}), po::invalid_option_value);
}

TEST_F(Options, AValueIsNeverTakenForASwitch) {
  parse({"/P", "/opt/quillmark/QM-Esprit-Interface", "/S", "lm"});
  EXPECT_EQ(settings_.PortName, "/opt/quillmark/QM-Esprit-Interface");
  EXPECT_EQ(settings_.StartMode, "lm");
}

TEST_F(Options, TwoModesAreRefusedNotMixed) {
  // The refusal leaves mode at none, so nothing is half applied.
  EXPECT_EQ(refused({"/L", "3", "/M", "2"}), L"Only one of the options Tool, List and Machine may be given.");
  EXPECT_EQ(settings_.mode, picker_mode::none);
  // A mode from the configuration file also counts: Tool there plus /L on the command line is
  // refused.
  write("QM-ToolExport.cfg", "Tool=1001\n");
  EXPECT_FALSE(refused({"/L", "3"}).empty());
  EXPECT_EQ(settings_.mode, picker_mode::none);
}

TEST_F(Options, ConfigurationFileFillsWhatTheCommandLineLeftOpen) {
  write("QM-ToolExport.cfg",
        "# the picker's settings\n"
        "PortName=from-file\n"
        "StartMode=M\n"
        "ShowButtons=false\n"
        "QuillmarkAppPath=  \"/srv/quill mark\\db\"\t\n"
        "QuillmarkSystemdb='/srv/wg/system.mdw'\n"
        "QuillmarkUserName=anna\n");
  // The command line wins for PortName and the file supplies the rest. Lines starting with # are
  // skipped; the AppPath value loses padding and quotes, and its backslash becomes a slash.
  parse({"--PortName", "from-command-line", "--QuillmarkUserPass=secret"});
  EXPECT_EQ(settings_.PortName, "from-command-line");
  EXPECT_EQ(settings_.StartMode, "M");
  EXPECT_FALSE(settings_.ShowButtons);
  EXPECT_EQ(settings_.QuillmarkAppPath, fs::path("/srv/quill mark/db"));
  EXPECT_EQ(settings_.QuillmarkSystemdb, fs::path("/srv/wg/system.mdw"));
  EXPECT_EQ(settings_.QuillmarkUserName, "anna");
  EXPECT_EQ(settings_.QuillmarkUserPass, "secret");
}

TEST_F(Options, ConfigFileMayNameAFolderOrAFile) {
  fs::create_directory(folder_ / "site");
  std::ofstream(folder_ / "site" / "QM-ToolExport.cfg") << "PortName=site-port\n";
  std::ofstream(folder_ / "other.cfg") << "PortName=other-port\n";
  // A relative name resolves against the program folder; a folder means its QM-ToolExport.cfg,
  // while a file path is read as given. settings_ is not reset, so the second parse overwrites
  // PortName.
  parse({"--ConfigFile", "site"});
  EXPECT_EQ(settings_.PortName, "site-port");
  parse({"--ConfigFile", (folder_ / "other.cfg").string()});
  EXPECT_EQ(settings_.PortName, "other-port");
}

TEST_F(Options, FileErrorsAndTheMissingResourceFile) {
  write("QM-ToolExport.cfg", "this line has no equals sign\n");
  EXPECT_THROW(parse({}), po::invalid_config_file_syntax);
  write("QM-ToolExport.cfg", "Help=1\n");  // a command-line option is no configuration
  EXPECT_THROW(parse({}), po::unknown_option);
  fs::remove(folder_ / "QM-ToolExport.res.xml");
  EXPECT_EQ(refused({}), L"Resource file is missed.");
}

TEST_F(Options, HelpDescribesBothGroups) {
  try {
    // Help arrives as a msg_exception whose what() is the UTF-8 text and whose wide_message() is
    // the same text widened.
    parse({"/?"});
    FAIL() << "no help";
  } catch (const msg_exception& help) {
    const std::string text = help.what();
    EXPECT_NE(text.find("Command line options:"), std::string::npos);
    EXPECT_NE(text.find("Configuration options (valid for both command line and config file):"), std::string::npos);
    EXPECT_NE(text.find("--PortName"), std::string::npos);
    EXPECT_EQ(help.wide_message(), platform::text::utf8_to_wide(text));
  }
}

TEST_F(Options, ResourceCultureRereadsTheDefaultFile) {
  write("QM-ToolExport.res.xml",
        "<resources><resource lang=\"en\"><string id=\"ta_search\">Search</string></resource>"
        "<resource lang=\"de\"><string id=\"ta_search\">Suchen</string></resource></resources>");
  parse({"--ResourceCulture", "de"});
  EXPECT_EQ(ucl::i18n::resource_string("ta_search"), L"Suchen");
}

TEST_F(Options, LogOptionsChooseTheFileAndTheChannels) {
  struct test_case {
    std::vector<std::string> arguments;
    fs::path file;
    bool debug_written;
  };
  const test_case cases[] = {
      {{"--log"}, "QM-ToolExport.log", false},
      {{"--LogFile", "logs/picker.log"}, "logs/picker.log", false},
      {{"-d"}, "QM-ToolExport.log", true},
  };
  // The relative LogFile path is placed under the program folder, so its directory has to exist
  // first.
  fs::create_directory(folder_ / "logs");
  for (const test_case& c : cases) {
    std::vector<std::string> arguments{"QM-ToolExport"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    // Each case gets its own logging manager and settings, because the log options add files to
    // the manager and a file from an earlier case would otherwise receive these lines too.
    platform::logging::manager logs;
    platform::logging::manager_override scope(logs);
    ProgramSettings fresh;
    ParseOptions(fresh, {arguments, folder_ / "QM-ToolExport"});
    // line() is false when no writer serves the channel, so the text is only composed when
    // something will record it.
    if (auto line = AppLog().line()) line << "application line";
    if (auto line = DebugLog().line()) line << "debug line";

    const std::string text = read_file(folder_ / c.file);
    EXPECT_TRUE(has_timed_line(text, "application line")) << text;
    // Only the application channel's lines carry the time prefix.
    EXPECT_EQ(text.find("\n[DEBUG] debug line\n") != std::string::npos, c.debug_written) << text;
    // Removing the file keeps a later case that uses the default name from finding these lines.
    fs::remove(folder_ / c.file);
  }
}

TEST_F(Options, WithoutALogOptionNothingIsWrittenOrComposed) {
  parse({});
  EXPECT_FALSE(AppLog().line());
  EXPECT_FALSE(DebugLog().line());
  EXPECT_FALSE(fs::exists(folder_ / "QM-ToolExport.log"));
}

TEST(OptionValues, PathsLoseQuotesAndPadding) {
  // Padding outside the quotes goes, one pair of double or single quotes goes, and backslashes
  // become slashes; quotes around only spaces give an empty path, so padding inside is trimmed
  // too.
  EXPECT_EQ(UnquotePath("  \"C:\\Quillmark\\Data\"\t"), fs::path("C:/Quillmark/Data"));
  EXPECT_EQ(UnquotePath("'/srv/qm'"), fs::path("/srv/qm"));
  EXPECT_EQ(UnquotePath("\"  \""), fs::path());
}

}  // namespace
}  // namespace qmte::testing
