/*
 * Loads a DXF file into this object's layer table and entity list by reading the whole file into
 * memory first, then parsing it with read_dxf_text.
 */
#include "shapeload/dxf/dxf_file.h"

#include <string>

#include "platform/file/file.h"
#include "shapeload/dxf/dxf_reader.h"

namespace shapeload {
namespace {

// The whole file in one piece.
std::string read_whole_file(const std::filesystem::path& file_name) {
  namespace win32 = platform::win32;
  std::string bytes;
  const platform::win32_error code = platform::file::read_file(file_name, bytes);
  // A missing file or folder becomes FileNotFound; any other nonzero code becomes FileAccessError.
  if (code == win32::file_not_found || code == win32::path_not_found)
    throw dxf_error(platform::run_time_error::file_not_found);
  if (code) throw dxf_error(platform::run_time_error::path_file_access_error);
  return bytes;
}

}  // namespace

DxfFile::~DxfFile() {
  entities_->RemoveAll();
  layers_->RemoveAll();
}

std::int32_t DxfFile::OpenFile(const std::filesystem::path& file_name) {
  layers_->RemoveAll();
  entities_->RemoveAll();
  // This is reset before reading, so a read that throws leaves is_complete false.
  is_complete_ = false;
  const std::string text = read_whole_file(file_name);
  is_complete_ = read_dxf_text(text, *layers_, *entities_);
  return 0;
}

}  // namespace shapeload
