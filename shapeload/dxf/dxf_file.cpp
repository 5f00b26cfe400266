#include "shapeload/dxf/dxf_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/unique_fd.h"
#include "shapeload/dxf/dxf_reader.h"

namespace shapeload {
namespace {

// The whole file in one piece.
std::string ReadWholeFile(const std::filesystem::path& fileName) {
  const platform::unique_fd file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid())
    throw DxfError(errno == ENOENT || errno == ENOTDIR ? DxfErrorNumber::FileNotFound
                                                       : DxfErrorNumber::FileAccessError);
  struct stat status {};
  std::string bytes;
  if (::fstat(file.get(), &status) == 0 && status.st_size > 0) bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[1 << 16];
  while (true) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      throw DxfError(DxfErrorNumber::FileAccessError);
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  return bytes;
}

}  // namespace

DxfFile::~DxfFile() {
  entities_->RemoveAll();
  layers_->RemoveAll();
}

std::int32_t DxfFile::OpenFile(const std::filesystem::path& fileName) {
  layers_->RemoveAll();
  entities_->RemoveAll();
  const std::string text = ReadWholeFile(fileName);
  ReadDxfText(text, *layers_, *entities_);
  return 0;
}

}  // namespace shapeload
