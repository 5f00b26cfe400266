#include "shapeload/loader/esp_graphic.h"

#include <algorithm>

#include "platform/process/process.h"

namespace shapeload {
namespace {

// The folder of the file this code was loaded from: the server library, or a program that links
// the loader.
std::filesystem::path library_folder() {
  static const int marker = 0;
  const auto file = platform::process::module_path(&marker);
  return file ? file->parent_path() : std::filesystem::path();
}

}  // namespace

QMEspGraphic::QMEspGraphic() : QMEspGraphic(library_folder()) {}

QMEspGraphic::QMEspGraphic(std::filesystem::path configuration_directory)
    : configuration_directory_(std::move(configuration_directory)) {}

QMEspGraphic::~QMEspGraphic() {
  tool_geometries_->RemoveAll();
  tool_geometries_.reset();
  tools_.unbind();
  simulation_.unbind();
  document_.unbind();
  application_.unbind();
}

void QMEspGraphic::FileFormat(long format) {
  if (format >= shapeload::QMGeometry_GEO && format <= shapeload::QMGeometry_DXF) file_format_ = format;
}

void QMEspGraphic::TransferDirectory(const std::wstring& directory) {
  std::wstring folder = directory;
  std::replace(folder.begin(), folder.end(), L'\\', L'/');
  if (!folder.ends_with(L'/')) folder += L'/';
  transfer_directory_ = folder;
}

}  // namespace shapeload
