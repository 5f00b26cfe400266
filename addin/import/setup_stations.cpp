#include "addin/import/setup_stations.h"

#include "addin/services/run_time_errors.h"

namespace addin {
namespace {

using platform::_variant_t;

// The number when it lies between 1 and the count, else 1.
long number_or_first(long number, long count) { return number >= 1 && number <= count ? number : 1; }

// The station of the number out of the stations, 1 when the number is out of range or the
// stations cannot be counted.
com_ptr<host::IStation> station_of(const com_ptr<host::IItems<host::IStation>>& stations, host::ITool& tool) {
  long number = 1;
  skip_failure([&] { number = number_or_first(tool.StationNumber(), must(stations).Count()); });
  return must(stations).Item(_variant_t::of_i4(number));
}

}  // namespace

com_ptr<host::IStation> lathe_station(host::IDocument& document, host::ITool& tool) {
  const auto turrets = must(document.LatheSetup()).Turrets();
  long turret = 1;
  skip_failure([&] { turret = number_or_first(tool.TurretNumber(), must(turrets).Count()); });
  return station_of(must(must(turrets).Item(_variant_t::of_i4(turret))).Stations(), tool);
}

com_ptr<host::IStation> mill_station(host::IDocument& document, host::ITool& tool) {
  return station_of(must(document.MillSetup()).Stations(), tool);
}

}  // namespace addin
