#include "host/model/document.h"

namespace host::model {

using platform::com::make_object;

operation::operation(std::wstring name, const std::wstring& tool_id, double minutes)
    : name_(std::move(name)),
      technology_(make_items<IParameter>([](IParameter& p) { return p.Name(); })),
      minutes_(minutes) {
  technology_->list.add(make_object<value_parameter>(L"ToolID", change_tool_id, _variant_t(tool_id)));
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

bool document::IsToolUsed(const com_ptr<ITool>& tool) {
  if (!tool) return false;
  const std::wstring id = tool->ToolID();
  for (const auto& item : operations->list)
    if (static_cast<operation&>(*item).tool_id() == id) return true;
  return false;
}

com_ptr<IGraphicPoint> document::GetPoint(double x, double y, double z) { return make_object<graphic_point>(x, y, z); }

com_ptr<IOperation> document::AddOperation(const std::wstring& name, const std::wstring& tool_id, double minutes) {
  com_ptr<IOperation> added = make_object<operation>(name, tool_id, minutes);
  operations->list.add(added);
  return added;
}

void document::close() {
  log->add(L"BeforeDocumentClose", events_.fire([](IDocumentEvents& sink) { sink.BeforeDocumentClose(); }));
  tools->release_all();
}

}  // namespace host::model
