#pragma once
// The declarations of the export program's options in their three groups, each bound to the
// member it fills.
#include <boost/program_options.hpp>

#include <string>

#include "export/frame/app_settings.h"

namespace qmesprit::details {

struct option_declarations {
  explicit option_declarations(app_settings& settings);

  boost::program_options::options_description command_line{"Command line options"};
  boost::program_options::options_description lower_case;
  boost::program_options::options_description configuration{
      "Configuration options (valid for both command line and config file)"};
  boost::program_options::options_description all;  // the three groups, as the command line takes them
};

// The ten command options, long names as they appear in a variables map.
// clang-format off
inline constexpr const char* command_option_names[] = {"Tool", "List",    "Machine", "Config", "Help",
                                                       "tool", "list",    "machine", "config", "help"};
// clang-format on

}  // namespace qmesprit::details
