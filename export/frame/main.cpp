// QM-Esprit-Interface: exports a tool, a tool list or the tools of a machine from the Quillmark
// database into the tool file and the cutting-data file for ESPRIT. It reports its result in its
// log and its result dialog, and for a script in its exit status: 0 completed, 1 failed.
#include <string>
#include <vector>

#include "export/frame/export_run.h"
#include "export/frame/program_entry.h"
#include "platform/system/file_size_limit.h"

int main(int argc, char** argv) {
  platform::fail_writes_past_file_size_limit();
  // The window comes before the arguments are taken, so that Qt takes its own options out of them.
  const auto window = qmesprit::make_program_window(argc, argv);
  const std::vector<std::string> arguments(argv, argv + argc);
  return qmesprit::run_program(arguments, *window, qmesprit::app_settings::instance(),
                               [](qmesprit::app_settings& settings) { return qmesprit::run_export(settings); });
}
