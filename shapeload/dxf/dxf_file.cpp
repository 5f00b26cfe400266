#include "shapeload/dxf/dxf_file.h"

#include <string>

#include "platform/file/file.h"
#include "shapeload/dxf/dxf_reader.h"

namespace shapeload {
namespace {

// The whole file in one piece.
std::string ReadWholeFile(const std::filesystem::path& fileName) {
  namespace win32 = platform::win32;
  std::string bytes;
  const platform::win32_error code = platform::file::read_file(fileName, bytes);
  if (code == win32::file_not_found || code == win32::path_not_found)
    throw DxfError(platform::run_time_error::file_not_found);
  if (code) throw DxfError(platform::run_time_error::path_file_access_error);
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
  isComplete_ = false;
  const std::string text = ReadWholeFile(fileName);
  isComplete_ = ReadDxfText(text, *layers_, *entities_);
  return 0;
}

}  // namespace shapeload
