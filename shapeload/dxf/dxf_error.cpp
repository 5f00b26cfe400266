/*
 * Builds the error from a run-time error number, taking its standard text.
 */
#include "shapeload/dxf/dxf_error.h"

#include <string>

namespace shapeload {

dxf_error::dxf_error(platform::run_time_error number)
    : std::runtime_error(std::string(platform::standard_text(number))), number_(number) {}

}  // namespace shapeload
