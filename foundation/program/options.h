#pragma once
// Reading a program's options from its argument vector and its configuration file, and acting on
// the options the export program and the tool picker share: ConfigFile, ResourceFile and
// ResourceCulture, LogFile, log and debuglog. Each program declares its options itself
// (Boost.Program_options); what the options mean for the program stays with the program.
//
// Syntax: long names after "--", "-" or "/" with the value in the next argument or after "="; short
// letters after "-" or "/" with the value in the next argument or right behind the letter ("/T12").
// Names match exactly as declared: no abbreviations, no merged short switches, no case folding.
// The program's own path and the other words that are no options are ignored. The configuration
// file holds "Name=value" lines of the configuration options; the command line wins over it.
#include <boost/program_options.hpp>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/logs/logs.h"
#include "foundation/program/invocation.h"
#include "platform/file/setting_path.h"

namespace ucl::program {

// The files a program keeps beside it, and how its option values become paths.
struct program_files {
  beside_file configuration;
  beside_file resources;
  beside_file log;
  ucl::logs::timed_logs timed = ucl::logs::timed_logs::every_log;
  std::filesystem::path (*path_of)(std::string_view text) = platform::file::path_from_setting;
};

// Reads the options and acts on the shared ones, in this order: the resource file beside the
// program is chosen (so texts can be looked up even when the options turn out to be wrong); the
// command line is parsed against `command_line`; the configuration file (ConfigFile or configfile,
// else the default) against `configuration` - a file that is missing, a folder or unreadable gives
// no options; the values reach their targets; ResourceFile or ResourceCulture choose the texts
// anew; LogFile, log or debuglog set up the log file (debuglog: every log), else the logs are
// discarded. The option library's errors pass out.
boost::program_options::variables_map read_options(const invocation& started, const program_files& files,
                                                   const boost::program_options::options_description& command_line,
                                                   const boost::program_options::options_description& configuration);

// Whether the option was given, on the command line or in the file; a switch given as false
// counts as not given.
bool was_given(const boost::program_options::variables_map& values, std::string_view name);

// The text of the first of the names that was given.
std::optional<std::string> given_text(const boost::program_options::variables_map& values,
                                      std::initializer_list<std::string_view> names);

// Chooses the resource file (and, when not empty, the preferred culture, "system" for the user's
// own): the texts are read from it on the next look-up.
void use_resources(const std::filesystem::path& file, std::string_view culture = {});

}  // namespace ucl::program
