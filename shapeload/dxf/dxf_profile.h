#pragma once
// One chain of entities found by the profile search: every entity starts where the previous one
// ends; closed when the chain returns to its start, and always for a circle.
#include <memory>

#include "shapeload/dxf/dxf_entities.h"

namespace shapeload {

class DxfProfile {
 public:
  DxfProfile() = default;
  // A released profile empties its entity list, also for whoever still holds that list.
  ~DxfProfile() { entities_->RemoveAll(); }
  DxfProfile(const DxfProfile&) = delete;
  DxfProfile& operator=(const DxfProfile&) = delete;

  // The profile's own entity list, in chain order.
  const std::shared_ptr<DxfEntities>& Entities() const { return entities_; }
  bool IsClosed() const { return is_closed_; }
  void set_is_closed(bool is_closed) { is_closed_ = is_closed; }

 private:
  const std::shared_ptr<DxfEntities> entities_ = std::make_shared<DxfEntities>();
  bool is_closed_ = false;
};

}  // namespace shapeload
