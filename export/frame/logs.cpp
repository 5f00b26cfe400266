/*
 * Writes wide text into a log as UTF-8, and starts the file log.
 */
#include "export/frame/logs.h"

namespace qmesprit {

std::ostream& write_wide_to_log(std::ostream& out, std::wstring_view text) { return out << utf8{text}; }

void init_logs(const std::filesystem::path& log_file, bool all_logs) {
  ucl::logs::log_to_file(log_file, all_logs, ucl::logs::timed_logs::every_log);
}

}  // namespace qmesprit
