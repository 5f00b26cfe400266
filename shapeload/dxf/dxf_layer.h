#pragma once
// One entry of a DXF file's layer table. One layer object is shared by the table, by every entity
// on the layer and by every clone of such an entity. Plain storage: it checks nothing.
#include <cstdint>
#include <string>

namespace shapeload {

class DxfLayer {
 public:
  std::int32_t ColorNumber() const { return color_number_; }
  void set_color_number(std::int32_t color_number) { color_number_ = color_number; }
  std::int32_t Flags() const { return flags_; }
  void set_flags(std::int32_t flags) { flags_ = flags; }
  const std::wstring& Handle() const { return handle_; }
  void set_handle(std::wstring handle) { handle_ = std::move(handle); }
  const std::wstring& Name() const { return name_; }
  void set_name(std::wstring name) { name_ = std::move(name); }

 private:
  std::wstring name_;
  std::int32_t color_number_ = 0;
  std::int32_t flags_ = 0;
  std::wstring handle_;
};

}  // namespace shapeload
