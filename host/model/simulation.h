/*
 * Declares the objects a simulation hands to its clients: simulated tools with parts and holders,
 * solids, turrets, the machine that groups them, and the simulation itself. The simulation holds
 * the document's tools and lathe setup. Each run builds a new sim_machine from them, raises the
 * simulation's events in a fixed order and logs each result. Simulated tools and parts share their
 * ISimObject members through sim_object_members, which keeps them in one sim_appearance. Colour
 * settings are read when the machine is built, so a change to them shows only in the next run.
 */
#pragma once
// The simulation of a document: its settings, the machine it builds from the document when it
// runs, and its events.
#include <memory>

#include "host/interfaces/simulation.h"
#include "host/model/errors.h"
#include "host/model/geometry_math.h"
#include "host/model/items.h"
#include "host/model/setups.h"
#include "host/model/tools.h"
#include "platform/com/object.h"

namespace host::model {

// Name, colour, transparency and visibility of simulated tools and parts.
struct sim_appearance {
  std::wstring name;
  // Grey by default; build_machine overwrites the colour with the simulation's shank or holder
  // setting.
  long color = rgb(150, 150, 150);
  long transparency = 0;
  bool visible = true;
};

// The members of ISimObject for simulated tools and parts.
template <class interface_type>
class sim_object_members : public interface_type {
 public:
  using implements = interface_type;
  std::wstring Name() override { return look.name; }
  void Name(const std::wstring& name) override { look.name = name; }
  long Color() override { return look.color; }
  void Color(long color) override { look.color = color; }
  long Transparency() override { return look.transparency; }
  void Transparency(long transparency) override { look.transparency = transparency; }
  bool Visible() override { return look.visible; }
  void Visible(bool visible) override { look.visible = visible; }

  sim_appearance look;
};

class sim_tool_part final : public platform::com::object<sim_tool_part, sim_object_members<ISimToolPart>> {
 public:
  com_ptr<ISimProfile> Profile() override { return profile; }
  void Profile(const com_ptr<ISimProfile>& value) override { profile = value; }
  double StepValue() override { return step; }
  // Rejects any value not above 0 with E_INVALIDARG, and NaN too, because the check is !(value >
  // 0); the stored step is then unchanged.
  void StepValue(double value) override;

  com_ptr<ISimProfile> profile;
  double step = 0.01;
};

class sim_parts final : public platform::com::object<sim_parts, ISimParts> {
 public:
  long Count() override { return static_cast<long>(list.count()); }
  com_ptr<ISimToolPart> Item(long position) override { return list.item(_variant_t(position)); }
  // Fails with E_POINTER on a null part; otherwise it appends the part without checking whether it
  // is already listed.
  void Add(const com_ptr<ISimToolPart>& part) override;
  void Remove(long position) override { list.remove(_variant_t(position)); }

  platform::com::item_list<ISimToolPart> list;
};

class sim_tool final : public platform::com::object<sim_tool, sim_object_members<ISimTool>, ISimCuttingTool> {
 public:
  explicit sim_tool(std::wstring name);
  com_ptr<ISimParts> Parts() override { return parts; }
  com_ptr<ISimParts> Holders() override { return holders; }
  double StepValue() override { return step; }
  void StepValue(double value) override;
  com_ptr<ISimProfile> CuttingProfile() override { return cutting_profile; }
  void CuttingProfile(const com_ptr<ISimProfile>& profile) override { cutting_profile = profile; }

  com_ptr<sim_parts> parts;
  com_ptr<sim_parts> holders;
  double step = 0.01;
  com_ptr<ISimProfile> cutting_profile;
};

class sim_solid final : public platform::com::object<sim_solid, ISimSolid> {
 public:
  // Starts from identity_placement and writes the position into elements 3, 7 and 11, so a solid
  // at (10, 0, 5) sets them to 10, 0 and 5.
  sim_solid(std::wstring name, std::wstring model_file, vec3 at);
  std::wstring Name() override { return name_; }
  std::wstring ModelFile() override { return model_file_; }
  // Fails on a null point or direction, and on a zero-length direction, before it turns the
  // placement about that axis through the point.
  void Rotate(const com_ptr<ISimPoint>& point, const com_ptr<ISimVector>& direction, double angle) override;
  std::vector<double> Placement() override { return {placement_.begin(), placement_.end()}; }

 private:
  std::wstring name_;
  std::wstring model_file_;
  placement placement_;
};

class sim_turret final : public platform::com::object<sim_turret, ISimTurret> {
 public:
  sim_turret(std::wstring name, vec3 origin) : name_(std::move(name)), origin_(origin) {}
  std::wstring Name() override { return name_; }
  // Returns a new sim_point built from origin_ on each call, so editing the returned point does
  // not move the turret.
  com_ptr<ISimPoint> Origin() override;

 private:
  std::wstring name_;
  vec3 origin_;
};

class sim_machine final : public platform::com::object<sim_machine, ISimMachine> {
 public:
  sim_machine();
  com_ptr<IItems<ISimTool>> Tools() override { return tools; }
  com_ptr<IItems<ISimSolid>> Solids() override { return solids; }
  com_ptr<IItems<ISimTurret>> Turrets() override { return turrets; }

  // Tools are found by their current Name, as sim_machine() sets up; solids and turrets use the
  // defaults of make_items.
  com_ptr<items<ISimTool>> tools;
  com_ptr<items<ISimSolid>> solids;
  com_ptr<items<ISimTurret>> turrets;
};

// The simulation's settings, kept with the document.
struct simulation_settings {
  long shank_color = rgb(150, 150, 150);
  bool shank_transparent = false;
  long holder_color = rgb(90, 90, 110);
  bool holder_transparent = false;
};

class simulation final : public platform::com::object<simulation, ISimulation> {
 public:
  simulation(com_ptr<tools_collection> tools, com_ptr<lathe_setup> lathe, std::shared_ptr<failure_log> log)
      : tools_(std::move(tools)), lathe_(std::move(lathe)), log_(std::move(log)) {}

  cookie Advise(ISimulationEvents* sink) override { return events_.advise(sink); }
  void Unadvise(cookie which) override { events_.unadvise(which); }
  // Null until run; each run replaces it, so a machine taken earlier stays as it was built.
  com_ptr<ISimMachine> Machine() override { return machine_; }
  long ShankColor() override { return settings.shank_color; }
  void ShankColor(long color) override { settings.shank_color = color; }
  bool ShankTransparent() override { return settings.shank_transparent; }
  void ShankTransparent(bool value) override { settings.shank_transparent = value; }
  long HolderColor() override { return settings.holder_color; }
  void HolderColor(long color) override { settings.holder_color = color; }
  bool HolderTransparent() override { return settings.holder_transparent; }
  void HolderTransparent(bool value) override { settings.holder_transparent = value; }

  // Builds the machine from the document and raises the simulation's events.
  void run();

  simulation_settings settings;

 private:
  // For each tool the radius is half the ShankDiameter, else half the ToolDiameter, else 5, and
  // the length is OverallLength or else 50. With ShankDiameter 12 and OverallLength 80, the shank
  // spans x 0 to 6 and y 0 to 80, and the holder spans x 0 to 12 and y 80 to 120. Each solid sits
  // at its station's point, or at the turret origin when it has no station.
  com_ptr<sim_machine> build_machine() const;

  platform::com::event_source<ISimulationEvents> events_;
  com_ptr<tools_collection> tools_;
  com_ptr<lathe_setup> lathe_;
  // Shared ownership; run records each event's result in it under the event's name.
  std::shared_ptr<failure_log> log_;
  com_ptr<sim_machine> machine_;
};

}  // namespace host::model
