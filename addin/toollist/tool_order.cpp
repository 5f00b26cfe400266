#include "addin/toollist/tool_order.h"

#include <unordered_set>

#include "addin/services/settings.h"
#include "addin/toollist/tool_line.h"

namespace addin {
namespace {

using platform::_variant_t;

bool switched_on(module_state& state, const wchar_t* key) { return global::config_value(state, key, L"1") == L"1"; }

// Each tool once, at the first operation that uses it; a tool no operation uses is not written.
void write_by_operations(list_writing& writing) {
  com_ptr<host::IItems<host::IOperation>> operations;
  long count = 0;
  writing.policy.run([&] {
    operations = must(writing.document).Operations();
    count = must(operations).Count();
  });
  // An operation without a tool has the empty ToolID, which counts as seen from the start.
  std::unordered_set<std::wstring> seen{L""};
  for (long position = 1; position <= count; ++position) {
    // From the first operation on, a failing step is always skipped.
    skip_failure([&] {
      const std::wstring tool_id = operation_tool_id(must(operations->Item(_variant_t::of_i4(position))));
      if (!seen.insert(tool_id).second) return;
      // The document's first tool of that ToolID; an ID no tool carries writes nothing.
      const com_ptr<host::ITool> tool = must(must(writing.document).Tools()).Item(_variant_t(tool_id));
      WriteToolLine(writing, tool);
    });
  }
}

// Turret by turret, station by station, every tool on a station in the document's order. Tools on
// station 0, or on a turret or station the lathe does not have, are not written.
void write_by_stations(list_writing& writing) {
  host::IDocument& document = must(writing.document);
  com_ptr<host::IItems<host::ITurret>> turrets;
  long turret_count = 0;
  std::vector<com_ptr<host::ITool>> tools;
  writing.policy.run([&] {
    turrets = must(document.LatheSetup()).Turrets();
    turret_count = must(turrets).Count();
  });
  writing.policy.run([&] { tools = must(document.Tools()).Items(); });
  for (long turret = 1; turret <= turret_count; ++turret) {
    long station_count = 0;
    writing.policy.run(
        [&] { station_count = must(must(turrets->Item(_variant_t::of_i4(turret))).Stations()).Count(); });
    for (long station = 1; station <= station_count; ++station)
      for (const auto& tool : tools)
        writing.policy.run([&] {
          if (must(tool).TurretNumber() == turret && tool->StationNumber() == station) WriteToolLine(writing, tool);
        });
  }
}

// The document's own order; the two switches are read anew for every tool.
void write_by_document(list_writing& writing) {
  host::IDocument& document = must(writing.document);
  com_ptr<host::ITools> collection;
  std::vector<com_ptr<host::ITool>> tools;
  // The tools as the walk begins: each is considered once, whatever the walk removes.
  writing.policy.run([&] {
    collection = document.Tools();
    tools = must(collection).Items();
  });
  for (const auto& tool : tools) {
    writing.policy.run([&] {
      const bool used = document.IsToolUsed(tool);
      const bool remove_unused = switched_on(writing.state, L"DeleteUnusedTools");
      const bool write_unused = switched_on(writing.state, L"ExportUnusedTools");
      if (remove_unused && !used) remove_tool(*collection, tool);
      else if (write_unused || used) WriteToolLine(writing, tool);
    });
  }
}

}  // namespace

tool_order choose_tool_order(module_state& state, long machine_type) {
  const bool by_operation = switched_on(state, L"ToolOutputorderByMillOperation");
  const bool by_station = switched_on(state, L"ToolOutputorderByLatheStation");
  if (by_operation && machine_type != host::machine_lathe) return tool_order::operations;
  if (by_station && machine_type == host::machine_lathe) return tool_order::stations;
  return tool_order::document;
}

void write_tool_lines(list_writing& writing) {
  tool_order order = tool_order::document;
  bool chosen = false;
  writing.policy.run([&] {
    order = choose_tool_order(writing.state, must(writing.document).MachineType());
    chosen = true;
  });
  if (!chosen) return;
  switch (order) {
    case tool_order::operations: write_by_operations(writing); break;
    case tool_order::stations: write_by_stations(writing); break;
    case tool_order::document: write_by_document(writing); break;
  }
}

void remove_tool(host::ITools& tools, const com_ptr<host::ITool>& tool) {
  const std::vector<com_ptr<host::ITool>> items = tools.Items();
  for (std::size_t place = 0; place < items.size(); ++place) {
    if (!platform::com::same_object(items[place], tool)) continue;
    tools.Remove(_variant_t::of_i4(static_cast<std::int32_t>(place + 1)));
    return;
  }
}

}  // namespace addin
