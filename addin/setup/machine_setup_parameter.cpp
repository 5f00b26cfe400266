/*
 * Answers a machine setup parameter by identifier. read fetches the one value the identifier names
 * from the setup or the document, and ParameterType chooses which of the three read values becomes
 * the result, so the two must agree on each identifier. Every failure along the way is caught in
 * GetMachineSetupParameter, which shows a warning and returns an empty value.
 */
#include "addin/setup/machine_setup_parameter.h"

#include "addin/services/messages.h"
#include "addin/services/run_time_errors.h"
#include "host/interfaces/custom_properties.h"

namespace addin {
namespace {

using host::com_ptr;
using platform::_variant_t;
using platform::com::IDispatch;
using platform::com::invoke;

bool in_range(long id, long first, long last) { return id >= first && id <= last; }

// The values one identifier reads; the kinds it does not read stay 0 or empty.
struct read_values {
  std::int32_t whole = 0;
  double real = 0;
  std::wstring text;
};

read_values read(host::IDocument& document, long setup_kind, IDispatch& setup, long id, const _variant_t& index) {
  read_values values;
  // Built lazily, so only lathe reads of 155 and 462 reach the lathe setup's program list, at
  // entry index.
  const auto program_entry = [&] { return must(must(document.LatheSetup()).Programs()).Item(index); };
  if (id == 155) {
    values.whole = setup_kind == host::setup_lathe ? static_cast<std::int32_t>(must(program_entry()).Number())
                                                   : invoke(&setup, L"ProgramNumber").to_int();
  } else if (id == 462) {
    values.text =
        setup_kind == host::setup_lathe ? must(program_entry()).Name() : invoke(&setup, L"ProgramName").to_text();
  } else if (in_range(id, 1561, 1580)) {
    // Identifier 1565 reads CustomSetting5; likewise 1593 reads CustomSettingStr3 and 2506 reads
    // MachineOriginY below.
    values.real = invoke(&setup, L"CustomSetting" + std::to_wstring(id - 1560)).to_double();
  } else if (in_range(id, 1591, 1600)) {
    values.text = invoke(&setup, L"CustomSettingStr" + std::to_wstring(id - 1590)).to_text();
  } else if (in_range(id, 2505, 2507)) {
    const wchar_t* axis[] = {L"MachineOriginX", L"MachineOriginY", L"MachineOriginZ"};
    values.real = invoke(invoke(&setup, L"CustomMachineDefinition"), axis[id - 2505]).to_double();
  } else if (id == 380 || id == 381 || id == 382 || id == 385 || id == 726 || id == 1453) {
    // No value of their own.
  } else {
    values.text = document.Name();  // 328 and every identifier not named above
  }
  return values;
}

}  // namespace

namespace global {

long ParameterType(long parameter_id) {
  // 380 is typed whole though read leaves it 0, so it comes back as 0 rather than as the
  // document's name.
  if (parameter_id == 155 || parameter_id == 380) return host::property_long;
  if (parameter_id == 381 || parameter_id == 382 || parameter_id == 385 || parameter_id == 726 ||
      parameter_id == 1453 || in_range(parameter_id, 1561, 1580) || in_range(parameter_id, 2505, 2507))
    return host::property_double;
  return host::property_text;
}

}  // namespace global

_variant_t GetMachineSetupParameter(const com_ptr<host::IDocument>& document, long parameter_id,
                                    const _variant_t& index) {
  try {
    host::IDocument& doc = must(document);
    const long setup_kind = doc.SetupKind();
    com_ptr<IDispatch> setup;
    // Only the mill and lathe setup kinds are read; any other returns empty without a message.
    if (setup_kind == host::setup_mill) setup = doc.MillSetup();
    else if (setup_kind == host::setup_lathe) setup = doc.LatheSetup();
    else return {};
    const read_values values = read(doc, setup_kind, must(setup), parameter_id, index);
    switch (global::ParameterType(parameter_id)) {
      case host::property_long: return _variant_t::of_i4(values.whole);
      case host::property_double: return _variant_t(values.real);
      default: return _variant_t(values.text);
    }
  } catch (...) {
    show_message(L"Error in GetMachineSetupParameter", platform::window::MB_OK | platform::window::MB_ICONWARNING);
    return {};
  }
}

}  // namespace addin
