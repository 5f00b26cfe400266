#pragma once
// One DXF file in memory: its layer table, its entity list and the geometry object that works on
// them. Create it, call OpenFile, then use Layers, Entities and Utility.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "shapeload/dxf/dxf_entities.h"
#include "shapeload/dxf/dxf_layers.h"
#include "shapeload/dxf/dxf_utility.h"

namespace shapeload {

class DxfFile {
 public:
  DxfFile() = default;
  // Empties the entity list and the layer table, also for whoever still holds them; entities and
  // layers held through other lists stay intact.
  ~DxfFile();
  DxfFile(const DxfFile&) = delete;
  DxfFile& operator=(const DxfFile&) = delete;

  // The same collection objects for the object's whole life.
  const std::shared_ptr<DxfEntities>& Entities() const { return entities_; }
  const std::shared_ptr<DxfLayers>& Layers() const { return layers_; }
  const std::shared_ptr<DxfUtility>& Utility() const { return utility_; }

  // Replaces the content with what the file holds (see read_dxf_text); returns 0. A file that cannot
  // be opened or read raises FileNotFound or FileAccessError and leaves both collections empty;
  // other errors of the reading leave what was read before them.
  std::int32_t OpenFile(const std::filesystem::path& file_name);
  // Whether the last OpenFile read up to the file's closing "0 EOF"; false for a file cut short.
  bool is_complete() const { return is_complete_; }

 private:
  const std::shared_ptr<DxfUtility> utility_ = std::make_shared<DxfUtility>();
  const std::shared_ptr<DxfEntities> entities_ = std::make_shared<DxfEntities>();
  const std::shared_ptr<DxfLayers> layers_ = std::make_shared<DxfLayers>();
  bool is_complete_ = false;
};

}  // namespace shapeload
