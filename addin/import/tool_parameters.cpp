/*
 * Reads one named tool parameter and gives its value as a number.
 */
#include "addin/import/tool_parameters.h"

#include "addin/services/run_time_errors.h"

namespace addin {

double parameter_number(host::ITool& tool, const wchar_t* name) {
  return must(tool.Parameters()).Item(platform::_variant_t(name))->Value().to_double();
}

}  // namespace addin
