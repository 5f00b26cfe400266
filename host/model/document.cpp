#include "host/model/document.h"

namespace host::model {

using platform::com::make_object;

void tool_uses::remove(const std::wstring& tool_id) {
  const auto found = counts_.find(tool_id);
  if (found != counts_.end() && --found->second == 0) counts_.erase(found);
}

operation::operation(std::wstring name, const std::wstring& tool_id, double minutes, std::shared_ptr<tool_uses> uses)
    : name_(std::move(name)),
      technology_(make_items<IParameter>([](IParameter& p) { return p.Name(); })),
      minutes_(minutes) {
  uses->add(tool_id);
  technology_->list.add(make_object<value_parameter>(L"ToolID", change_tool_id, _variant_t(tool_id),
                                                     [uses](const _variant_t& before, const _variant_t& after) {
                                                       uses->remove(before.to_text());
                                                       uses->add(after.to_text());
                                                     }));
}

document::document(long unit_code, long machine_type, std::shared_ptr<failure_log> log)
    : unit_code(unit_code),
      machine_type(machine_type),
      log(std::move(log)),
      tools(make_object<tools_collection>(this->log)),
      lathe(make_object<lathe_setup>()),
      mill(make_object<mill_setup>()),
      sim(make_object<simulation>(tools, lathe, this->log)),
      properties(make_object<custom_properties>()),
      operations(make_items<IOperation>([](IOperation& o) { return o.Name(); })) {
  if (unit_code != unit_inch && unit_code != unit_metric)
    fail(platform::E_INVALIDARG, L"Unknown unit code " + std::to_wstring(unit_code) + L" (70 inch, 71 metric).");
  if (machine_type != machine_lathe && machine_type != machine_mill)
    fail(platform::E_INVALIDARG, L"Unknown machine type " + std::to_wstring(machine_type) + L" (1 lathe, 2 milling).");
}

com_ptr<document> document::make_new(long unit_code, long machine_type, std::shared_ptr<failure_log> log) {
  const auto made = make_object<document>(unit_code, machine_type, std::move(log));
  if (machine_type == machine_lathe) fill_new_lathe(*made->lathe);
  else fill_new_mill(*made->mill);
  return made;
}

long document::SetupKind() { return machine_type == machine_lathe ? setup_lathe : setup_mill; }

bool document::IsToolUsed(const com_ptr<ITool>& tool) { return tool && tool_uses_->used(tool->ToolID()); }

com_ptr<IGraphicPoint> document::GetPoint(double x, double y, double z) { return make_object<graphic_point>(x, y, z); }

com_ptr<IOperation> document::AddOperation(const std::wstring& name, const std::wstring& tool_id, double minutes) {
  com_ptr<IOperation> added = make_object<operation>(name, tool_id, minutes, tool_uses_);
  operations->list.add(added);
  return added;
}

void document::close() {
  log->add(L"BeforeDocumentClose", events_.fire([](IDocumentEvents& sink) { sink.BeforeDocumentClose(); }));
  tools->release_all();
}

}  // namespace host::model
