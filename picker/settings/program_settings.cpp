#include "picker/settings/program_settings.h"

#include "foundation/errors/checked_retcode.h"
#include "foundation/utils/registry.h"
#include "picker/core/log_channels.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace qmte {

ProgramSettings::ProgramSettings() {
  std::string app_path;
  try {
    ucl::utils::read_registry_string(app_path_value, app_path, quillmark_key);
  } catch (const ucl::win32_retcode&) {
    if (auto line = AppLog().line())
      line << "Warning: cannot read registry key or value at " << quillmark_key << "\\" << app_path_value;
    app_path.clear();
  }
  // The registry's text comes in the ANSI code page; the file system's names are UTF-8.
  QuillmarkAppPath = UnquotePath(platform::file::text_to_path(platform::text::ansi_to_wide(app_path)).string());
}

ProgramSettings& GetSettings() {
  static ProgramSettings settings;
  return settings;
}

}  // namespace qmte
