// What is the same on every system: a replaced file is a staged file written in one piece.
#include "platform/file/file.h"

namespace platform::file {

win32_error replace_file(const std::filesystem::path& file, std::string_view content) {
  staged_file staged(file);
  staged.write(content);
  staged.sync();
  return staged.commit();
}

}  // namespace platform::file
