#pragma once
// A document of the host: tools, setups, operations, simulation, custom properties and drawing.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "host/control/host_control.h"
#include "host/model/custom_properties.h"
#include "host/model/graphics.h"
#include "host/model/items.h"
#include "host/model/setups.h"
#include "host/model/simulation.h"
#include "host/model/tools.h"

namespace host::model {

// A parameter that holds its own value (an operation's technology), telling its owner of a change.
class value_parameter final : public platform::com::object<value_parameter, IParameter> {
 public:
  using change_function = std::function<void(const _variant_t& before, const _variant_t& after)>;
  value_parameter(std::wstring name, long id, _variant_t value, change_function changed = {})
      : name_(std::move(name)), id_(id), value_(std::move(value)), changed_(std::move(changed)) {}
  std::wstring Name() override { return name_; }
  long Id() override { return id_; }
  platform::VARTYPE Type() override { return value_.vt(); }
  _variant_t Value() override { return value_; }
  void Value(const _variant_t& value) override {
    const _variant_t before = std::exchange(value_, value.converted(value_.vt()));
    if (changed_) changed_(before, value_);
  }
  bool Modified() override { return modified_; }
  void Modified(bool modified) override { modified_ = modified; }

 private:
  std::wstring name_;
  long id_;
  _variant_t value_;
  bool modified_ = false;
  change_function changed_;
};

// How many operations use each ToolID, kept as operations are added and their ToolIDs change: a
// tool's use is found without walking the operations.
class tool_uses {
 public:
  void add(const std::wstring& tool_id) { ++counts_[tool_id]; }
  void remove(const std::wstring& tool_id);
  bool used(const std::wstring& tool_id) const { return counts_.contains(tool_id); }

 private:
  std::unordered_map<std::wstring, std::size_t> counts_;
};

class operation final : public platform::com::object<operation, IOperation> {
 public:
  // The operation counts in `uses` under its ToolID, whatever that becomes.
  operation(std::wstring name, const std::wstring& tool_id, double minutes, std::shared_ptr<tool_uses> uses);
  std::wstring Name() override { return name_; }
  com_ptr<IParameters> Technology() override { return technology_; }
  double OperatingTime() override { return minutes_; }

  std::wstring tool_id() { return technology_->Item(L"ToolID")->Value().to_text(); }

 private:
  std::wstring name_;
  com_ptr<items<IParameter>> technology_;
  double minutes_;
};

class document final : public platform::com::object<document, IDocument, IHostDocument> {
 public:
  // An empty document; make_new fills the setups of a new one.
  document(long unit_code, long machine_type, std::shared_ptr<failure_log> log);
  static com_ptr<document> make_new(long unit_code, long machine_type, std::shared_ptr<failure_log> log);

  cookie Advise(IDocumentEvents* sink) override { return events_.advise(sink); }
  void Unadvise(cookie which) override { events_.unadvise(which); }
  std::wstring Name() override { return name; }
  com_ptr<ITools> Tools() override { return tools; }
  com_ptr<ISimulation> Simulation() override { return sim; }
  com_ptr<ILatheSetup> LatheSetup() override { return lathe; }
  com_ptr<IMillSetup> MillSetup() override { return mill; }
  long MachineType() override { return machine_type; }
  long SetupKind() override;
  long UnitCode() override { return unit_code; }
  com_ptr<ICustomProperties> CustomProperties() override { return properties; }
  com_ptr<IItems<IOperation>> Operations() override { return operations; }
  bool IsToolUsed(const com_ptr<ITool>& tool) override;
  void Refresh(const _variant_t&, const _variant_t&) override {}
  com_ptr<IGraphicPoint> GetPoint(double x, double y, double z) override;
  com_ptr<IGraphicSegments> Segments() override { return graphics.segments; }
  com_ptr<IGraphicArcs> Arcs() override { return graphics.arcs; }
  com_ptr<ILayer> ActiveLayer() override { return graphics.active_layer; }

  std::filesystem::path FilePath() override { return file; }
  com_ptr<IOperation> AddOperation(const std::wstring& name, const std::wstring& tool_id, double minutes) override;

  // Raises BeforeDocumentClose; from then on the tools belong to no document.
  void close();

  std::wstring name = L"Untitled";
  std::filesystem::path file;
  long unit_code;
  long machine_type;
  std::shared_ptr<failure_log> log;
  com_ptr<tools_collection> tools;
  com_ptr<lathe_setup> lathe;
  com_ptr<mill_setup> mill;
  com_ptr<simulation> sim;
  com_ptr<custom_properties> properties;
  com_ptr<items<IOperation>> operations;
  drawing graphics;

 private:
  const std::shared_ptr<tool_uses> tool_uses_ = std::make_shared<tool_uses>();
  platform::com::event_source<IDocumentEvents> events_;
};

}  // namespace host::model
