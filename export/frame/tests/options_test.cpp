// The export program's options: commands and their errors, the configuration file beside the
// program, the values each option sets, the copy file, the resource file, and the log options.
#include "export/frame/options.h"

#include <boost/program_options/errors.hpp>
#include <gtest/gtest.h>

#include "export/frame/tests/frame_fixture.h"
#include "export/frame/tests/log_fixture.h"
#include "foundation/i18n/resources.h"
#include "platform/process/process.h"

#include <sstream>

namespace qmesprit {
namespace {

namespace fs = std::filesystem;
using arguments = std::vector<std::string>;

// The fixture already made the temporary folder the current directory. Relative names in options,
// such as "out" or "db", therefore resolve inside it.
class OptionsTest : public testing::frame_test {
 protected:
  // The program lies in the temporary folder, beside its configuration, resource and log files.
  fs::path program() const { return folder() / "QM-Esprit-Interface"; }

  // Puts the program's path first, as argv[0], so the option reader finds its configuration,
  // resource and log files beside it in the temporary folder.
  arguments with_program(const arguments& options) const {
    arguments all{program().string()};
    all.insert(all.end(), options.begin(), options.end());
    return all;
  }
  void parse(app_settings& settings, const arguments& options) { parse_options(with_program(options), settings); }
  // The default name is the configuration file the reader finds beside program(). Other names are
  // only read when /ConfigFile names them.
  void write_config(std::string_view lines, const std::string& name = "QM-Esprit-Interface.cfg") {
    make_file(name, lines);
  }
};

// Options are accepted with "/", "-" or "--", in any letter case, with the value separate, after
// "=" or attached ("/T4711"). A word after the command's value is ignored, and /Config takes no
// number, so it leaves 0.
TEST_F(OptionsTest, EveryCommandSpelling) {
  struct test_case {
    arguments options;
    int mode;
    long number;
  };
  // clang-format off
  const test_case cases[] = {
      {{"/T", "4711"}, mode_tool, 4711},      {{"-t", "4711"}, mode_tool, 4711},
      {{"--Tool=4711"}, mode_tool, 4711},     {{"/Tool", "4711"}, mode_tool, 4711},
      {{"-tool", "4711"}, mode_tool, 4711},   {{"/T4711"}, mode_tool, 4711},
      {{"/Tool=4711"}, mode_tool, 4711},      {{"/L", "12"}, mode_tool_list, 12},
      {{"--list", "12"}, mode_tool_list, 12}, {{"-machine=3"}, mode_machine, 3},
      {{"/M3"}, mode_machine, 3},             {{"/Config"}, mode_config, 0},
      {{"-c"}, mode_config, 0},               {{"/T", "1", "ignored-word"}, mode_tool, 1},
  };
  // clang-format on
  for (const test_case& c : cases) {
    app_settings settings;
    parse(settings, c.options);
    EXPECT_EQ(settings.mode, c.mode) << c.options.front();
    EXPECT_EQ(settings.number, c.number) << c.options.front();
  }
}

// "/t" and "/T" count as the same option given twice. "/q" alone is the quiet switch with no
// command, and "/Config" with "/T" is two commands. Each of these raises err_use_command, while
// every help spelling raises commandhelp.
TEST_F(OptionsTest, CommandErrorsCarryTheirKeys) {
  struct test_case {
    arguments options;
    const char* key;
  };
  const test_case cases[] = {
      {{"/t", "4711", "/T", "4711"}, "err_use_command"},
      {{"/q"}, "err_use_command"},
      {{}, "err_use_command"},
      {{"/Config", "/T", "1"}, "err_use_command"},
      {{"/?"}, "commandhelp"},
      {{"-?"}, "commandhelp"},
      {{"--help"}, "commandhelp"},
      {{"/Help"}, "commandhelp"},
  };
  for (const test_case& c : cases) {
    app_settings settings;
    // raised_key gives "" when nothing is raised, so a parse that wrongly succeeds fails with an
    // empty key.
    EXPECT_EQ(raised_key([&] { parse(settings, c.options); }), c.key) << (c.options.empty() ? "" : c.options.front());
  }
}

// These failures come straight from boost::program_options and not as i18n failures with a key.
// The two files are written first so that the cases can name them with /ConfigFile.
TEST_F(OptionsTest, MalformedOptionsRaiseTheOptionLibrarysErrors) {
  // A command given in a configuration file is rejected, because commands count only on the
  // command line.
  write_config("Tool=5\n", "commands.cfg");
  // Shows that the rule of whole seconds from 0 on also holds for a value read from a file.
  write_config("ExportWaitSeconds=-5\n", "negative wait.cfg");
  // clang-format off
  const arguments cases[] = {
      {"/T", "1", "/T", "2"},           // given twice
      {"/T", "abc"},                    // no number
      {"/T"},                           // value missing
      {"--Config=1"},                   // value for a switch
      {"/quietmode", "/T", "1"},        // names match exactly
      {"/Too", "1"},                    // no abbreviations
      {"-qd", "/T", "1"},               // no merged switches
      {"/T", "1", "--Nonsense"},        // not declared
      {"/T", "1", "/ConfigFile", "commands.cfg"},  // commands belong to the command line
      // A wait is whole seconds from 0 on.
      {"/T", "1", "/ExportWaitSeconds", "abc"},
      {"/T", "1", "/ExportWaitSeconds", "-1"},
      {"/T", "1", "/ConfigFile", "negative wait.cfg"},
  };
  // clang-format on
  for (const arguments& options : cases) {
    app_settings settings;
    // A fresh app_settings per case keeps a value from one case out of the next.
    EXPECT_THROW(parse(settings, options), boost::program_options::error) << options.front() << " " << options.back();
  }
}

// Both folders exist because a missing output directory raises err_outpath_noexists. OutputPath
// and T-Prefix come from the command line and win over the file. The file fills in the rest, where
// "geo" is stored as "GEO" and the UTF-8 bytes of "Stähle" become a wide string.
TEST_F(OptionsTest, ConfigurationFileFillsWhatTheCommandLineLeavesOpen) {
  make_folder("from-file");
  make_folder("from-command-line");
  write_config(
      "# settings of this workstation\n"
      "QuietMode=1\n"
      "OutputPath=from-file\n"
      "ShapeFormat=geo\n"
      "T-Prefix=A\n"
      "ignore_TransferredFlag=false\n"
      "DefaultToolType=7\n"
      "DefaultMatClass=St\xC3\xA4hle\n");
  app_settings settings;
  parse(settings, {"/T", "1", "--OutputPath", "from-command-line", "-T-Prefix", "B"});
  EXPECT_TRUE(settings.quiet_mode);
  // The export file name is joined to the chosen output folder:
  // folder/from-command-line/QM-Esprit-Export.csv.
  EXPECT_EQ(settings.export_file_path, folder() / "from-command-line" / "QM-Esprit-Export.csv");
  EXPECT_EQ(settings.shape_format, "GEO");
  EXPECT_EQ(settings.shape_prefix, "B");
  EXPECT_FALSE(settings.ignore_transferred_flag);
  EXPECT_EQ(settings.default_tool_type, 7);
  EXPECT_EQ(settings.default_mat_class, L"St\u00e4hle");

  // Another file named on the command line replaces it; a folder named there gives no options.
  write_config("QuietMode=0\nSkipShapeGen=1\n", "other.cfg");
  app_settings other;
  parse(other, {"/T", "1", "/configfile", "other.cfg"});
  EXPECT_FALSE(other.quiet_mode);
  EXPECT_TRUE(other.skip_shape_gen);
  app_settings none;
  // A folder named as the configuration file yields no options, so shape_format stays empty.
  parse(none, {"/T", "1", "/ConfigFile", folder().string()});
  EXPECT_FALSE(none.quiet_mode);
  EXPECT_EQ(none.shape_format, "");
}

TEST_F(OptionsTest, ValuesReachTheirMembers) {
  make_folder("db");
  app_settings settings;
  // Every value option and switch is given once here, so that each member below is known to come
  // from its own option.
  parse(settings, {"-T",
                   "12",
                   "/QuillmarkAppPath",
                   "db",
                   "/QuillmarkUserName",
                   "Admin",
                   "/QuillmarkUserPass",
                   "s3cret",
                   "/PostProcessCmd",
                   "post.sh --all",
                   "/OmitComments",
                   "/OmitX1Y1",
                   "/SkipShapeGen",
                   "-q",
                   "/MatClass",
                   "P\xC3\xBC",
                   "/ignore_TransferredFlag",
                   "0",
                   "/ShapeAppPath",
                   "bin\\QMxTShape",
                   "/ExportWaitSeconds",
                   "7"});
  // QuillmarkAppPath names a folder, and the database and workgroup file names are joined to it.
  EXPECT_EQ(settings.database_path, folder() / "db" / "Quillmark.mde");
  EXPECT_EQ(settings.workgroup_path, folder() / "db" / "system.mdw");
  EXPECT_EQ(settings.user_name, "Admin");
  EXPECT_EQ(settings.password, "s3cret");
  EXPECT_EQ(settings.post_process_cmd, "post.sh --all");
  EXPECT_TRUE(settings.omit_comments && settings.omit_x1y1 && settings.skip_shape_gen && settings.quiet_mode);
  EXPECT_EQ(settings.mat_class, L"P\u00fc");
  EXPECT_FALSE(settings.ignore_transferred_flag);
  // The backslash in "bin\\QMxTShape" is read as a folder separator, giving folder/bin/QMxTShape.
  EXPECT_EQ(settings.shape_app_path, folder() / "bin" / "QMxTShape");
  EXPECT_EQ(settings.export_wait_seconds, 7);

  // Without the options, ignore_TransferredFlag defaults to true and the switches default to off.
  app_settings defaults;
  parse(defaults, {"/T", "1"});
  EXPECT_TRUE(defaults.ignore_transferred_flag);
  EXPECT_FALSE(defaults.quiet_mode || defaults.omit_comments || defaults.skip_shape_gen);
}

// argv[0] is the program's own path, whatever it looks like.
TEST_F(OptionsTest, ProgramPathIsNeverAnOption) {
  // "--Config" sits where argv[0] goes, so it is taken as the program path. Only /T remains,
  // giving mode_tool rather than two commands.
  app_settings settings;
  parse_options({"--Config", "/T", "3"}, settings);
  EXPECT_EQ(settings.mode, mode_tool);
}

// The source resolves against the program's folder, or stays as it is when absolute. The target
// always takes only the file name, inside the output folder.
TEST_F(OptionsTest, CopyFileLiesBesideTheProgramAndGoesToTheOutputDirectory) {
  make_folder("out");
  struct test_case {
    std::string setting;
    std::filesystem::path source;
  };
  const test_case cases[] = {
      {"notes.txt", folder() / "notes.txt"},
      {"sub/notes.txt", folder() / "sub" / "notes.txt"},
      // A name that points out of the output directory still lands in it.
      {"../notes.txt", folder() / ".." / "notes.txt"},
      {"..\\..\\notes.txt", folder() / ".." / ".." / "notes.txt"},
      {"/etc/notes.txt", "/etc/notes.txt"},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.setting);
    app_settings settings;
    parse(settings, {"/T", "1", "/OutputPath", "out", "/h1CopyFileToOutputPath", c.setting});
    // Compared after lexically_normal, because the source keeps its ".." parts as given.
    EXPECT_EQ(settings.copy_source.lexically_normal(), c.source.lexically_normal());
    EXPECT_EQ(settings.copy_target, folder() / "out" / "notes.txt");
  }
}

// No command is given, so each case raises err_use_command and shows whichever text the chosen
// file and culture supply. By default the file beside the program is read, /ResourceCulture picks
// its German resource, and /ResourceFile reads another file instead.
TEST_F(OptionsTest, ResourceFileAndCultureChooseTheTexts) {
  const std::string document =
      "<texts><choose lang=\"en\"/>"
      "<resource lang=\"en\"><string id=\"err_use_command\">Give one command.</string></resource>"
      "<resource lang=\"de\"><string id=\"err_use_command\">Einen Befehl angeben.</string></resource></texts>";
  make_file("QM-Esprit-Interface.res.xml", document);
  make_file("other.res.xml",
            "<texts><resource lang=\"en\"><string id=\"err_use_command\">Other.</string></resource></texts>");
  struct test_case {
    arguments options;
    const char* text;
  };
  const test_case cases[] = {
      {{}, "Give one command."},
      {{"/ResourceCulture", "de"}, "Einen Befehl angeben."},
      {{"/ResourceFile", "other.res.xml"}, "Other."},
  };
  for (const test_case& c : cases) {
    app_settings settings;
    EXPECT_EQ(raised_text([&] { parse(settings, c.options); }), c.text);
  }
}

// A logging manager of its own, built with fixed_time, so every line starts with
// testing::time_prefix. Its members are built after the base fixture's, so its override is the one
// in force during the test.
class OptionLogsTest : public OptionsTest {
 protected:
  platform::logging::manager kit_{testing::fixed_time};
  platform::logging::manager_override scope_{kit_};
};

TEST_F(OptionLogsTest, DebuglogWritesEveryLogBesideTheProgram) {
  // This line is logged before any log file is set up. It is held until /debuglog sets one up and
  // then written first.
  if (auto line = app_log().line()) line << "Started as: test";
  app_settings settings;
  parse(settings, {"/Config", "/debuglog"});
  const std::string text = testing::read_text(folder() / "QM-Esprit-Interface.log");
  EXPECT_TRUE(text.starts_with(std::string(testing::time_prefix) + "Started as: test\n")) << text;
  // /debuglog writes every log, debug lines included, into QM-Esprit-Interface.log beside the
  // program.
  EXPECT_NE(text.find(std::string(testing::time_prefix) + "[DEBUG] Integr output file: "), std::string::npos) << text;
  EXPECT_NE(text.find(std::string(testing::time_prefix) + "[DEBUG] Shape output path: "), std::string::npos) << text;
}

TEST_F(OptionLogsTest, LogFileAloneWritesTheApplicationLogOnly) {
  app_settings settings;
  // /LogFile alone writes the application log to the named file, with no debug lines and no
  // default log file.
  parse(settings, {"/Config", "/LogFile", "run.log"});
  const std::string text = testing::read_text(folder() / "run.log");
  EXPECT_NE(text.find("Path to the QMXTShape application = "), std::string::npos) << text;
  EXPECT_EQ(text.find("[DEBUG]"), std::string::npos) << text;
  EXPECT_FALSE(fs::exists(folder() / "QM-Esprit-Interface.log"));
}

TEST_F(OptionLogsTest, WithoutLogOptionsNothingIsWrittenOrComposed) {
  app_settings settings;
  parse(settings, {"/Config"});
  // With no log options, a line composes nothing and no file appears.
  EXPECT_FALSE(static_cast<bool>(app_log().line()));
  EXPECT_FALSE(static_cast<bool>(debug_log().line()));
  EXPECT_FALSE(fs::exists(folder() / "QM-Esprit-Interface.log"));
}

TEST_F(OptionsTest, VersionOfTheProgramIsLogged) {
  app_settings settings;
  // The real program path lets the version be read. The fake path used below cannot, so a failure
  // with LastError 2 is logged instead, both seen through the fixture's recording writer.
  parse_options({platform::process::program_path().string(), "/Config"}, settings);
  EXPECT_TRUE(logged_line_starting("[app] Application version: " QM_PROJECT_VERSION));
  app_settings without_version;
  parse(without_version, {"/Config"});
  EXPECT_TRUE(logged_line_starting("[app] Cannot retrieve application version. Error: LastError: [2] "));
}

// The configuration and resource files that ship beside the program.
TEST_F(OptionsTest, ShippedFilesHoldDeclaredOptionsAndTheTextsOfEveryKey) {
  const fs::path data = fs::path(QM_SOURCE_DIR) / "data";
  // The shipped resource file is put beside the program, so it is the one the reader finds by
  // default.
  fs::copy_file(data / "resources" / "QM-Esprit-Interface.res.xml", folder() / "QM-Esprit-Interface.res.xml");
  // Every example line, its "#" removed, names a declared option with a value of its kind.
  std::istringstream shipped(testing::read_text(data / "config" / "QM-Esprit-Interface.cfg"));
  std::string config, line;
  int examples = 0;
  // A line counts as an example when it is "#" followed by a letter and contains "=". For example,
  // "#QuietMode=1" becomes "QuietMode=1", while "# settings" stays a comment because its second
  // character is a space.
  while (std::getline(shipped, line)) {
    const bool example = line.size() > 1 && line[0] == '#' && std::isalpha(static_cast<unsigned char>(line[1])) &&
                         line.find('=') != std::string::npos;
    examples += example;
    config += (example ? line.substr(1) : line) + "\n";
  }
  // The shipped file must hold more than 15 such examples, so this check means something.
  EXPECT_GT(examples, 15);
  write_config(config);
  // Its example ResourceCulture=de makes the program speak German.
  app_settings settings;
  // The uncommented examples switch the program to German, and the output directory check then
  // fails with the German text.
  EXPECT_EQ(raised_text([&] { parse(settings, {"/Config"}); }),
            "Das Ausgabeverzeichnis (OutputPath oder QMESPRITExportPath) existiert nicht.");

  // The key itself is the default here, so a result that differs from the key shows that the file
  // holds a text for it.
  for (const char* key : {"err_use_command", "err_outpath_noexists", "err_shapeoutpath_noexists", "err_shape_format"})
    EXPECT_NE(ucl::i18n::resource_string(key, key), platform::text::utf8_to_wide(key));
  app_settings help;
  // The help text also comes from the German resource, starting with its usage lines.
  const std::string help_text = raised_text([&] { parse(help, {"/?"}); });
  EXPECT_TRUE(
      help_text.starts_with("Aufruf: QM-Esprit-Interface Befehl [Optionen] \n \nBefehle (genau einer): \n/T Nummer:"))
      << help_text;
}

}  // namespace
}  // namespace qmesprit
