#include "host/model/simulation.h"

#include <algorithm>
#include <cmath>

#include "host/model/sim_geometry.h"

namespace host::model {
namespace {

using platform::com::make_object;

// A closed rectangle from the tool axis (x = 0) out to `radius`, from y = `from` to `to`, as the
// profiles of simulated tools lie: x the distance from the axis, y along it.
com_ptr<ISimProfile> rectangle(double radius, double from, double to) {
  const auto profile = make_object<sim_profile>();
  const vec3 corners[] = {{0, from, 0}, {radius, from, 0}, {radius, to, 0}, {0, to, 0}};
  for (std::size_t i = 0; i < 4; ++i) profile->Add(make_object<sim_line>(corners[i], corners[(i + 1) % 4]));
  return profile;
}

// A parameter's number when the tool's style has it and it is above 0, else the fallback.
double dimension(tool& t, std::wstring_view name, double fallback) {
  const auto place = t.style().find(name);
  if (!place) return fallback;
  const double value = t.value(*place).to_double();
  return value > 0 ? value : fallback;
}

com_ptr<sim_tool_part> part(std::wstring name, long color, com_ptr<ISimProfile> profile) {
  const auto made = make_object<sim_tool_part>();
  made->look.name = std::move(name);
  made->look.color = color;
  made->profile = std::move(profile);
  return made;
}

// A station's point on its turret, from the turret's origin: d1 along the station's angle A in
// the turret's plane, d2 along the angle B out of it.
vec3 station_point(const turret& on, IStation& at) {
  return {on.origin[0] + at.D1() * std::cos(at.A()),
          on.origin[1] - at.D1() * std::sin(at.A()) + at.D2() * std::sin(at.B()),
          on.origin[2] + at.D2() * std::cos(at.B())};
}

void check_step(double value) {
  if (!(value > 0)) fail(platform::E_INVALIDARG, L"A step value must be above 0.");
}

}  // namespace

void sim_tool_part::StepValue(double value) {
  check_step(value);
  step = value;
}

void sim_parts::Add(const com_ptr<ISimToolPart>& added) {
  if (!added) fail(platform::E_POINTER, L"No part given.");
  list.add(added);
}

sim_tool::sim_tool(std::wstring name) : parts(make_object<sim_parts>()), holders(make_object<sim_parts>()) {
  look.name = std::move(name);
}

void sim_tool::StepValue(double value) {
  check_step(value);
  step = value;
}

sim_solid::sim_solid(std::wstring name, std::wstring model_file, vec3 at)
    : name_(std::move(name)), model_file_(std::move(model_file)), placement_(identity_placement) {
  placement_[3] = at.x;
  placement_[7] = at.y;
  placement_[11] = at.z;
}

void sim_solid::Rotate(const com_ptr<ISimPoint>& point, const com_ptr<ISimVector>& direction, double angle) {
  if (!point || !direction) fail(platform::E_POINTER, L"A turn needs a point and a direction.");
  const vec3 axis = direction_of(*direction);
  if (length(axis) == 0) fail(platform::E_INVALIDARG, L"A turn needs a direction that is not zero.");
  placement_ = rotated(placement_, position_of(*point), axis, angle);
}

com_ptr<ISimPoint> sim_turret::Origin() { return make_object<sim_point>(origin_); }

sim_machine::sim_machine()
    // A client may rename a simulated tool (ISimObject::Name), which finds it by its new name.
    : tools(make_items<ISimTool>([](ISimTool& t) { return t.Name(); }, platform::com::listed_keys::changing)),
      solids(make_items<ISimSolid>()),
      turrets(make_items<ISimTurret>()) {}

com_ptr<sim_machine> simulation::build_machine() const {
  const auto machine = make_object<sim_machine>();
  for (const auto& t : tools_->tools()) {
    const auto simulated = make_object<sim_tool>(t->ToolID());
    const double radius = dimension(*t, L"ShankDiameter", dimension(*t, L"ToolDiameter", 10)) / 2;
    const double length = dimension(*t, L"OverallLength", 50);
    simulated->parts->Add(part(L"SHANK", settings.shank_color, rectangle(radius, 0, length)));
    simulated->holders->Add(part(L"HOLDER", settings.holder_color, rectangle(2 * radius, length, 1.5 * length)));
    machine->tools->list.add(simulated);
  }
  for (const auto& item : lathe_->turrets->list) {
    auto& on = static_cast<turret&>(*item);
    machine->turrets->list.add(make_object<sim_turret>(on.name, vec3{on.origin[0], on.origin[1], on.origin[2]}));
    for (const auto& placed : on.solid_list->list) {
      const com_ptr<IStation> station = placed->Station();
      const vec3 at = station ? station_point(on, *station) : vec3{on.origin[0], on.origin[1], on.origin[2]};
      machine->solids->list.add(make_object<sim_solid>(placed->Name(), placed->ModelFile(), at));
    }
  }
  return machine;
}

void simulation::run() {
  machine_ = build_machine();
  log_->add(L"OnBegin", events_.fire([](ISimulationEvents& sink) { sink.OnBegin(); }));
  log_->add(L"AfterBegin", events_.fire([](ISimulationEvents& sink) { sink.AfterBegin(); }));
  for (const com_ptr<ITool>& t : tools_->Items())
    log_->add(L"OnSimulateTool", events_.fire([&](ISimulationEvents& sink) { sink.OnSimulateTool(t); }));
  log_->add(L"OnEnd", events_.fire([](ISimulationEvents& sink) { sink.OnEnd(); }));
}

}  // namespace host::model
