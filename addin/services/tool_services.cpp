/*
 * Finds or makes a tool's custom property through late-bound calls, each wrapped in skip_failure
 * so that a failing one leaves its variable as it was, and tells milling tools by their type
 * number.
 */
#include "addin/services/tool_services.h"

#include "addin/services/run_time_errors.h"

namespace addin::global {

using host::com_ptr;
using host::ICustomProperty;
using platform::_variant_t;
using platform::com::invoke;
using platform::com::variant_object;

com_ptr<ICustomProperty> EnsureCustomProperty(const com_ptr<host::ITool>& tool, const std::wstring& name, long type) {
  // The properties are reached by name, as the host's tool offers them late-bound.
  _variant_t properties;
  com_ptr<ICustomProperty> property;
  // A null tool or a failing CustomProperties leaves properties empty; every later call then fails
  // and is skipped, so the result is null.
  skip_failure([&] { properties = invoke(&must(tool), L"CustomProperties"); });
  skip_failure([&] { property = variant_object<ICustomProperty>(invoke(properties, L"Item", {_variant_t(name)})); });
  if (property) {
    bool other_type = false;
    // If the type cannot be read, other_type stays false and the property is kept.
    skip_failure([&] { other_type = property->Type() != type; });
    if (other_type) {
      skip_failure([&] { invoke(properties, L"Remove", {_variant_t(name)}); });
      property.reset();
    }
  }
  if (property) return property;
  const _variant_t initial = type == host::property_text ? _variant_t(L"") : _variant_t::of_i4(0);
  skip_failure([&] {
    property = variant_object<ICustomProperty>(
        invoke(properties, L"Add",
               {_variant_t(name), _variant_t(name), _variant_t::of_i4(static_cast<std::int32_t>(type)), initial}));
  });
  return property;
}

bool IsMillTool(const com_ptr<host::ITool>& tool) {
  const long type = must(tool).ToolType();
  return type <= 14 || type == 20 || type == 25;
}

}  // namespace addin::global
