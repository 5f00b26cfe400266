#pragma once
// Tools, their parameters and the document's tool collection with its look-up by ToolID.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/interfaces/tools.h"
#include "host/model/custom_properties.h"
#include "host/model/errors.h"
#include "host/model/tool_styles.h"
#include "platform/com/object.h"

namespace host::model {

class tools_collection;

class tool final : public platform::com::object<tool, ITool> {
 public:
  tool(const style_definition& style, long unit);

  std::wstring ToolID() override;
  void ToolID(const std::wstring& id) override;
  long Number() override;
  void Number(long number) override;
  long ToolType() override;
  long TurretNumber() override;
  void TurretNumber(long number) override;
  long StationNumber() override;
  void StationNumber(long number) override;
  double ToolShiftX() override;
  void ToolShiftX(double shift) override;
  double ToolShiftY() override;
  void ToolShiftY(double shift) override;
  double ToolShiftZ() override;
  void ToolShiftZ(double shift) override;
  long Style() override { return style_->style; }
  long Unit() override { return unit_; }
  com_ptr<IToolParameters> Parameters() override;
  com_ptr<ICustomProperties> CustomProperties() override { return properties_; }
  static std::span<const platform::com::dispatch_member<tool>> late_bound_members();

  // The parameters by their place in the style's list.
  const style_definition& style() const { return *style_; }
  _variant_t value(std::size_t parameter) const;
  // Converts and stores the value; a change of a tool in a collection raises OnModify.
  void set_value(std::size_t parameter, const _variant_t& value);
  // Stores without telling anyone (reading a document).
  void load_value(std::size_t parameter, const _variant_t& value);
  bool modified(std::size_t parameter) const { return modified_[parameter]; }
  void set_modified(std::size_t parameter, bool modified) { modified_[parameter] = modified; }
  bool rebuild_graphics() const { return rebuild_graphics_; }
  void set_rebuild_graphics(bool rebuild) { rebuild_graphics_ = rebuild; }
  const com_ptr<custom_properties>& properties() const { return properties_; }

  // The value of a parameter every style carries.
  _variant_t named(std::wstring_view name) const;
  void set_named(std::wstring_view name, const _variant_t& value);

  // Membership of a collection, kept by the collection.
  tools_collection* owner() const { return owner_; }
  void set_owner(tools_collection* owner, std::uint64_t sequence) {
    owner_ = owner;
    sequence_ = sequence;
  }
  std::uint64_t sequence() const { return sequence_; }

 private:
  std::size_t place_of(std::wstring_view name) const;
  _variant_t converted(std::size_t parameter, const _variant_t& value) const;
  void store(std::size_t parameter, const _variant_t& value);

  const style_definition* style_;
  long unit_;
  std::vector<double> numbers_;
  std::vector<std::wstring> texts_;
  std::vector<bool> modified_;
  bool rebuild_graphics_ = false;
  com_ptr<custom_properties> properties_;
  tools_collection* owner_ = nullptr;
  std::uint64_t sequence_ = 0;
};

class tools_collection final : public platform::com::object<tools_collection, ITools> {
 public:
  explicit tools_collection(std::shared_ptr<failure_log> log) : log_(std::move(log)) {}
  ~tools_collection() override;

  cookie Advise(IToolsEvents* sink) override { return events_.advise(sink); }
  void Unadvise(cookie which) override { events_.unadvise(which); }
  long Count() override { return static_cast<long>(items_.size()); }
  com_ptr<ITool> Item(const _variant_t& index) override;
  void Add(const com_ptr<ITool>& tool) override;
  void Remove(const _variant_t& index) override;
  std::vector<com_ptr<ITool>> Items() override;
  static std::span<const platform::com::dispatch_member<tools_collection>> late_bound_members();

  // Adds without raising OnCreate (reading a document).
  void load(const com_ptr<tool>& item);
  const std::vector<com_ptr<tool>>& tools() const { return items_; }
  // The first tool of that ToolID in collection order, or null.
  tool* find_id(const std::wstring& id) const;
  // Called by a tool of this collection after one of its parameters changed.
  void tool_changed(tool& changed, const std::wstring& old_id, long change_code);
  // Lets every tool go (the document closes): they belong to no collection from now on.
  void release_all();

 private:
  com_ptr<tool> own(const com_ptr<ITool>& item) const;
  std::size_t place_of(const _variant_t& index) const;
  void enter(const com_ptr<tool>& item);
  void index(tool& item, const std::wstring& id);
  void unindex(tool& item, const std::wstring& id);

  platform::com::event_source<IToolsEvents> events_;
  std::vector<com_ptr<tool>> items_;
  // ToolID -> the tools with it, in collection order.
  std::unordered_map<std::wstring, std::vector<tool*>> by_id_;
  std::uint64_t next_sequence_ = 1;
  std::shared_ptr<failure_log> log_;
};

class tool_factory final : public platform::com::object<tool_factory, IToolFactory> {
 public:
  com_ptr<ITool> CreateTool(long style, long unit_code) override;
};

// A new tool of the style; E_INVALIDARG for an unknown style or unit.
com_ptr<tool> make_tool(long style, long unit_code);

}  // namespace host::model
