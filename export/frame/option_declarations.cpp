/*
 * Declares every option of the export program with Boost.Program_options, each bound to the
 * app_settings member it fills. Plain values are stored directly. Paths, wide texts and lock waits
 * go through notifiers that convert the parsed text. The commands are declared twice: once
 * capitalised with help texts, once all lower case without them, and both spellings write the same
 * members.
 */
#include "export/frame/option_declarations.h"

#include <filesystem>

#include "export/frame/setting_paths.h"
#include "platform/file/lock_wait.h"
#include "platform/text/text.h"

namespace qmesprit::details {
namespace {

namespace po = boost::program_options;

po::typed_value<std::string>* text_into(std::string& target) { return po::value<std::string>(&target); }

po::typed_value<std::string>* path_into(std::filesystem::path& target) {
  // The conversion runs in a notifier when the parsed values are notified, and only for an option
  // that was given. The target is captured by reference, so it must outlive the declarations.
  return po::value<std::string>()->notifier([&target](const std::string& value) { target = path_from_setting(value); });
}

po::typed_value<std::string>* wide_into(std::wstring& target) {
  // The parsed text arrives as UTF-8 and is widened with utf8_to_wide for the wide members.
  return po::value<std::string>()->notifier(
      [&target](const std::string& value) { target = platform::text::utf8_to_wide(value); });
}

// Whole seconds of a wait for a lock; a number that names no wait (a negative one) is refused as
// a value that is no number is.
po::typed_value<int>* lock_wait_into(int& target, const char* name) {
  // A refused number is thrown as invalid_option_value carrying the option's name, so it reads
  // like any other malformed option. For example, -5 fails lock_wait_of and is reported as "-5"
  // for ExportWaitSeconds.
  return po::value<int>(&target)->notifier([name](int seconds) {
    if (platform::file::lock_wait_of(seconds)) return;
    po::invalid_option_value refused(std::to_string(seconds));
    refused.set_option_name(name);
    throw refused;
  });
}

// A switch takes no value on the command line; in the configuration file it reads 1 or 0.
po::typed_value<bool>* switch_into(bool& target) { return po::bool_switch(&target); }

// The command group and its all-lower-case twin differ only in their spellings and help texts.
struct command_spelling {
  // Each member is a declaration spelling: the long name, then an optional short letter after a
  // comma. ConfigFile has no letter.
  const char* tool;
  const char* list;
  const char* machine;
  const char* mat_class;
  const char* config;
  const char* config_file;
  const char* help;
};
constexpr command_spelling capitalised{"Tool,T",   "List,L",     "Machine,M", "MatClass,W",
                                       "Config,C", "ConfigFile", "Help,?"};
constexpr command_spelling lower{"tool,t", "list,l", "machine,m", "matclass,w", "config,c", "configfile", "help"};

void declare_commands(po::options_description& group, const command_spelling& names, bool with_help,
                      app_settings& settings) {
  // The lower-case twin passes false, so its help strings are empty.
  auto help = [with_help](const char* text) { return with_help ? text : ""; };
  // A fresh value semantic is made on each call, because a typed_value is owned by the option it
  // is added to. Tool, List and Machine all write settings.number, and chosen_mode lets only one
  // of them through.
  auto number = [&settings] { return po::value<long>(&settings.number); };
  // clang-format off
  group.add_options()
      (names.tool, number(), help("export single assembled tool"))
      (names.list, number(), help("export tool list"))
      (names.machine, number(), help("export all assembled tools for machine"))
      (names.mat_class, wide_into(settings.mat_class), help("default material class"))
      (names.config, help("configure application"))
      (names.config_file, po::value<std::string>(), help("config file directory or path"))
      (names.help, help("show usage help"));
  // clang-format on
}

}  // namespace

// Every binding captures this settings object, so it must outlive the declarations and any parse
// through them.
option_declarations::option_declarations(app_settings& s) {
  // ConfigFile, ResourceFile, ResourceCulture, LogFile, log and debuglog bind no member, so only
  // the variables map holds their values.
  declare_commands(command_line, capitalised, true, s);
  // ignore_TransferredFlag is a plain bool value rather than a switch, so it needs an explicit
  // value. With no default declared, the member keeps what app_settings already held.
  declare_commands(lower_case, lower, false, s);
  // clang-format off
  configuration.add_options()
      ("OutputPath", path_into(s.export_file_path), "directory or path to output file(s)")
      ("ShapeAppPath", path_into(s.shape_app_path), "directory or path to qmxtshape.exe")
      ("ShapeFormat", text_into(s.shape_format), "shape output format (geo or dxf)")
      ("QMEspritUserModelsPath", path_into(s.shape_dir), "directory to output shape app file(s)")
      ("T-Prefix", text_into(s.shape_prefix), "/Prefix parameter for qmxshape.exe")
      ("QuillmarkAppPath", path_into(s.database_path), "directory or path to Quillmark.mde")
      ("QuillmarkSystemdb", path_into(s.workgroup_path), "directory or path to workgroup DB (system.mdw)")
      ("QuillmarkUserName", text_into(s.user_name), "user name for connecting to Quillmark.mde")
      ("QuillmarkUserPass", text_into(s.password), "user password for connecting to Quillmark.mde")
      ("PostProcessCmd", text_into(s.post_process_cmd), "command to run after successful export")
      ("h1CopyFileToOutputPath", text_into(s.copy_file), "on success copy the file to output directory")
      ("OmitX1Y1", switch_into(s.omit_x1y1), "omit exporting X1 and Y1 fields")
      ("OmitComments", switch_into(s.omit_comments), "do not export a commented string")
      ("ignore_TransferredFlag", po::value<bool>(&s.ignore_transferred_flag),
       "Ignore transferred flag in ZURazuvo table (true by default)")
      ("SkipShapeGen", switch_into(s.skip_shape_gen), "skip shapes generation")
      ("ExportWaitSeconds", lock_wait_into(s.export_wait_seconds, "ExportWaitSeconds"),
       "seconds to wait while another export or import uses the output folder (120 by default)")
      ("DefaultMatClass", wide_into(s.default_mat_class), "default material class")
      ("ResourceFile", po::value<std::string>(), "resource file directory or path")
      ("ResourceCulture", po::value<std::string>(), "desired resource culture (language-country)")
      ("QuietMode,q", switch_into(s.quiet_mode), "do not display result message if operation completed successfully")
      ("LogFile", po::value<std::string>(), "log to specific file")
      ("log", po::bool_switch(), "log to default log file (QM-Esprit-Interface.log)")
      ("debuglog,d", po::bool_switch(), "extended debug information logging (could be used instead of log)")
      ("DefaultToolType", po::value<int>(&s.default_tool_type), "default tool type");
  // clang-format on
  all.add(command_line).add(lower_case).add(configuration);
}

}  // namespace qmesprit::details
