// Large documents in the CAM host: adds N tools (made by the tool factory, 20 parameters each) to a
// document, looks every one up by its ToolID, saves the document and opens it again, and prints
// the microseconds per tool of each step, for N/10 tools and for N tools: per-tool times that stay
// the same as N grows show that no step costs more than linearly.
// Usage: host_bench [tools, default 10000]
// Exits with 1 when a look-up finds the wrong tool or the reopened document lacks tools.
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/common/small_then_large.h"
#include "host/interfaces/class_ids.h"
#include "host/testing/host_fixture.h"
#include "platform/com/activation.h"

namespace {

using clock_type = std::chrono::steady_clock;
using platform::_variant_t;

double micros_per_tool(clock_type::time_point start, int tools) {
  return std::chrono::duration<double, std::micro>(clock_type::now() - start).count() / tools;
}

std::wstring tool_id(int i) { return L"Bench tool " + std::to_wstring(i) + L" #" + std::to_wstring(100000 + i); }

// One run over `tools` tools; false when a check fails.
bool run(int tools) {
  host::testing::host_fixture host;
  const auto document = host.new_document(host::unit_metric, host::machine_mill);
  const auto factory = platform::com::create_instance<host::IToolFactory>(host::CLSID_ToolFactory);
  const auto collection = document->Tools();

  auto start = clock_type::now();
  for (int i = 0; i < tools; ++i) {
    const auto tool = factory->CreateTool(155, host::unit_metric);
    tool->ToolID(tool_id(i));
    tool->Number(i + 1);
    const auto parameters = tool->Parameters();
    for (const wchar_t* name : {L"ToolDiameter", L"ShankDiameter", L"OverallLength", L"FluteLength", L"CornerRadius"})
      parameters->Item(name)->Value(_variant_t(L"12.5"));
    for (const wchar_t* name : {L"Comment", L"HolderID", L"CustomSetting1", L"CustomSetting6", L"ToolMaterial"})
      parameters->Item(name)->Value(_variant_t(L"text"));
    for (const wchar_t* name : {L"NumberOfFlutes", L"Coolant", L"SpindleDirection", L"TurretID", L"StationID",
                                L"LengthCompRegister", L"Orientation", L"ToolStyle"})
      parameters->Item(name)->Value(_variant_t(L"3"));
    tool->ToolShiftZ(125.5);
    collection->Add(tool);
  }
  const double add = micros_per_tool(start, tools);

  start = clock_type::now();
  bool found_all = true;
  for (int i = tools - 1; i >= 0; --i) found_all = found_all && collection->Item(tool_id(i))->Number() == i + 1;
  const double look_up = micros_per_tool(start, tools);

  const auto file = host.folder() / "bench.json";
  start = clock_type::now();
  host.save_document(file);
  const double save = micros_per_tool(start, tools);

  start = clock_type::now();
  const auto reopened = host.open_document(file);
  const double open = micros_per_tool(start, tools);
  const bool complete =
      reopened->Tools()->Count() == tools && reopened->Tools()->Item(tool_id(tools / 2))->ToolShiftZ() == 125.5;

  std::printf("%7d tools: add %7.2f us, look-up by ToolID %6.2f us, save %6.2f us, open %6.2f us per tool\n", tools,
              add, look_up, save, open);
  if (!found_all) std::printf("a look-up by ToolID found the wrong tool\n");
  if (!complete) std::printf("the reopened document lacks tools\n");
  return found_all && complete;
}

}  // namespace

int main(int argc, char** argv) { return bench::run_small_then_large(argc, argv, "host_bench", "tools", 10000, run); }
