#include "addin/import/simulation_user_models.h"

#include <array>
#include <cmath>
#include <numbers>

#include "addin/import/tool_parameters.h"
#include "addin/import/user_models.h"
#include "addin/services/run_time_errors.h"
#include "host/interfaces/application.h"
#include "host/interfaces/class_ids.h"
#include "platform/com/activation.h"
#include "platform/com/com_error.h"

namespace addin {
namespace {

using platform::_variant_t;

// Hosts up to this version place user models themselves.
constexpr long last_version_without_turns = 15;

// The turns a solid receives: a quarter turn about the station axis, a half turn about it followed
// by a half turn about Z, a half turn about Z; applied in this order.
enum turn : unsigned { quarter = 1, half = 2, about_z = 4 };

// By the difference d of the tool's orientation from the one its model was made in (rows -2 to 7)
// and that orientation ("CustomSetting6"): columns 11 | 13, 14 or 17 | 16 | 12 | any other.
constexpr long first_difference = -2;
constexpr unsigned q = quarter, h = half, z = about_z;
constexpr std::array<std::array<unsigned, 5>, 10> turns_by_difference{{
    /* -2 */ {0, h | z, q | h, 0, 0},
    /* -1 */ {0, z, h, 0, q | z},
    /*  0 */ {q | h | z, 0, 0, h, q | h | z},
    /*  1 */ {q | z, h, z, q | z, z},
    /*  2 */ {q, q | z, h | z, q | h | z, q},
    /*  3 */ {q | h, q | h | z, q | h | z, q | h | z, q | h},
    /*  4 */ {z, q | h, q | z, q | z, q},
    /*  5 */ {h | z, q, q, q, h | z},
    /*  6 */ {h, 0, 0, q | h, z},
    /*  7 */ {0, 0, 0, 0, 0},
}};

unsigned turns_for(double custom_setting6, double difference) {
  if (difference < first_difference) difference += 8;
  const double row = difference - first_difference;
  if (row < 0 || row >= static_cast<double>(turns_by_difference.size()) || row != std::floor(row)) return 0;
  std::size_t column = 4;
  if (custom_setting6 == 11) column = 0;
  else if (custom_setting6 == 13 || custom_setting6 == 14 || custom_setting6 == 17) column = 1;
  else if (custom_setting6 == 16) column = 2;
  else if (custom_setting6 == 12) column = 3;
  return turns_by_difference[static_cast<std::size_t>(row)][column];
}

// Turns the user models of the simulated tools, one solid at a time.
class model_turner {
 public:
  model_turner(host::IDocument& document, host::ISimMachine& machine)
      : document_(document),
        machine_(machine),
        tools_(document.Tools()),
        turrets_(must(document.LatheSetup()).Turrets()) {
    must(tools_);
    must(turrets_);
  }

  // The solid of the tool's user model turned from the orientation it was made in to the tool's.
  void turn(host::ISimSolid& solid, const std::wstring& tool_id) {
    const com_ptr<host::ITool> tool = tools_->Item(_variant_t(tool_id));
    const com_ptr<host::ITurret> turret = turrets_->Item(_variant_t::of_i4(must(tool).TurretNumber()));
    const com_ptr<host::IStation> station =
        must(must(turret).Stations()).Item(_variant_t::of_i4(tool->StationNumber()));
    must(station);
    const com_ptr<host::ISimPoint> origin = turret_origin(turret->Name());
    const double d1 = station->D1(), d2 = station->D2(), a = station->A(), b = station->B();

    const double custom_setting6 = parameter_number(*tool, L"CustomSetting6");
    const double orientation = parameter_number(*tool, L"LatheToolOrientation");
    const unsigned turns = turns_for(custom_setting6, orientation - custom_setting6);

    const double x = origin->X() + d1 * std::cos(a);
    const double y = origin->Y() - d1 * std::sin(a) + d2 * std::sin(b);
    const double z = origin->Z() + d2 * std::cos(b);
    if (turns & quarter) rotate(solid, x, y, z, {std::sin(a), std::cos(a), 0}, std::numbers::pi / 2);
    if (turns & half) {
      rotate(solid, x, y, z, {std::sin(a), std::cos(a), 0}, std::numbers::pi);
      rotate(solid, x, y, z, {0, 0, 1}, std::numbers::pi);
    }
    if (turns & about_z) rotate(solid, x, y, z, {0, 0, 1}, std::numbers::pi);
    document_.Refresh();
  }

 private:
  // The origin of the simulated turret of that name (of the last one when several have it).
  com_ptr<host::ISimPoint> turret_origin(const std::wstring& name) {
    auto& turrets = must(machine_.Turrets());
    com_ptr<host::ISimPoint> origin;
    for (long i = 1; i <= turrets.Count(); ++i) {
      auto& turret = must(turrets.Item(_variant_t::of_i4(i)));
      if (turret.Name() == name) origin = turret.Origin();
    }
    if (!origin) raise_error(platform::DISP_E_BADINDEX, L"The simulation has no turret \"" + name + L"\".");
    return origin;
  }

  void rotate(host::ISimSolid& solid, double x, double y, double z, std::array<double, 3> axis, double angle) {
    if (!point_) point_ = platform::com::create_instance<host::ISimPoint>(host::CLSID_SimPoint);
    if (!vector_) vector_ = platform::com::create_instance<host::ISimVector>(host::CLSID_SimVector);
    point_->SetXYZ(x, y, z);
    vector_->SetXYZ(axis[0], axis[1], axis[2]);
    solid.Rotate(point_, vector_, angle);
  }

  host::IDocument& document_;
  host::ISimMachine& machine_;
  com_ptr<host::ITools> tools_;
  com_ptr<host::IItems<host::ITurret>> turrets_;
  com_ptr<host::ISimPoint> point_;
  com_ptr<host::ISimVector> vector_;
};

}  // namespace

void add_user_models_to_simulation(module_state& state, const com_ptr<host::ISimulation>& simulation) {
  const long version = platform::com::create_instance<host::IApplication>(host::CLSID_Application)->Version();
  if (version <= last_version_without_turns) return;
  const com_ptr<host::ISimMachine> machine = must(simulation).Machine();
  const com_ptr<host::IDocument> document = must(state.Application).ActiveDocument();
  model_turner turner(must(document), must(machine));

  // A solid that cannot be turned stays as it is and the others are still turned; the host hears of
  // each such solid once all are done.
  std::wstring failures;
  auto& tools = must(machine->Tools());
  auto& solids = must(machine->Solids());
  for (long t = 1; t <= tools.Count(); ++t) {
    const std::wstring tool_id = must(tools.Item(_variant_t::of_i4(t))).Name();
    const std::wstring model = mQuillmark::user_model_name(tool_id);
    for (long s = 1; s <= solids.Count(); ++s) {
      const com_ptr<host::ISimSolid> solid = solids.Item(_variant_t::of_i4(s));
      if (must(solid).Name() != model) continue;
      try {
        turner.turn(*solid, tool_id);
      } catch (const platform::_com_error& e) {
        failures += (failures.empty() ? L"" : L"\n") + std::wstring(L"The user model ") + model + L" of the tool \"" +
                    tool_id + L"\" was not turned: " + platform::com::description_of(e);
      }
    }
  }
  if (!failures.empty()) raise_error(platform::E_FAIL, failures);
}

}  // namespace addin
