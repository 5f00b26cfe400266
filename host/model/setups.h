/*
 * COM objects for a document's machine setups. A lathe_setup holds turrets and program entries;
 * each turret holds numbered stations and a solids collection, whose solids may sit on one of that
 * turret's stations. A mill_setup holds its stations directly. Both setups pass late-bound Invoke
 * calls to their setup_settings through invoke_setup_settings.
 */
#pragma once
// The machine setups of a document: turrets with stations and solids, program entries, milling
// stations, and the settings both setups offer by name.
#include <array>
#include <string>

#include "host/interfaces/setups.h"
#include "host/model/items.h"
#include "platform/com/object.h"

namespace host::model {

// The number is fixed at construction. The other fields are public, so fill_new_lathe sets them
// directly without the interface setters.
class station final : public platform::com::object<station, IStation> {
 public:
  explicit station(long number) : number_(number) {}
  long Number() override { return number_; }
  long ReferenceKind() override { return reference_kind; }
  void ReferenceKind(long kind) override { reference_kind = kind; }
  double Offset() override { return offset; }
  void Offset(double value) override { offset = value; }
  double D1() override { return d1; }
  void D1(double value) override { d1 = value; }
  double D2() override { return d2; }
  void D2(double value) override { d2 = value; }
  double A() override { return a; }
  void A(double value) override { a = value; }
  double B() override { return b; }
  void B(double value) override { b = value; }

  long reference_kind = 0;
  double offset = 0, d1 = 0, d2 = 0, a = 0, b = 0;

 private:
  long number_;
};

class turret;

class solid final : public platform::com::object<solid, ISolid> {
 public:
  // Keeps a raw pointer to its turret, which the Station setter uses to check ownership.
  explicit solid(turret& owner) : turret_(&owner) {}
  std::wstring Name() override { return name; }
  void Name(const std::wstring& value) override { name = value; }
  long Color() override { return color; }
  void Color(long value) override { color = value; }
  bool Visible() override { return visible; }
  void Visible(bool value) override { visible = value; }
  bool Unmounted() override { return unmounted; }
  void Unmounted(bool value) override { unmounted = value; }
  std::wstring ModelFile() override { return model_file; }
  void ModelFile(const std::wstring& value) override { model_file = value; }
  com_ptr<IStation> Station() override { return station_; }
  void Station(const com_ptr<IStation>& value) override;

  // The turret's destructor calls this, so the Station setter stops consulting a turret that no
  // longer exists.
  void detach() { turret_ = nullptr; }

  std::wstring name;
  long color = 0;
  bool visible = false;
  bool unmounted = false;
  std::wstring model_file;

 private:
  // Does not own the turret and is null after detach.
  turret* turret_;
  // Null when the solid sits on no station.
  com_ptr<IStation> station_;
};

class solids final : public platform::com::object<solids, ISolids> {
 public:
  explicit solids(turret& owner) : turret_(&owner) {}
  long Count() override { return static_cast<long>(list.count()); }
  // The variant index is passed to item_list's own lookup, whereas Remove turns its long position
  // into a variant for the same list.
  com_ptr<ISolid> Item(const _variant_t& index) override { return list.item(index); }
  com_ptr<ISolid> Add() override;
  void Remove(long position) override { list.remove(_variant_t(position)); }

  void detach() { turret_ = nullptr; }
  // Public so that the turret's destructor can walk it and detach each solid.
  platform::com::item_list<ISolid> list;

 private:
  turret* turret_;
};

// Owns its stations and solids collection. The solids hold only a raw pointer back to it, which
// ~turret clears.
class turret final : public platform::com::object<turret, ITurret> {
 public:
  turret(std::wstring name, long type, long station_count);
  ~turret() override;
  std::wstring Name() override { return name; }
  long Type() override { return type; }
  // Returns the same collection on every call, so stations added or changed through it persist.
  com_ptr<IItems<IStation>> Stations() override { return stations; }
  com_ptr<ISolids> Solids() override { return solid_list; }
  double OriginX() override { return origin[0]; }
  double OriginY() override { return origin[1]; }
  double OriginZ() override { return origin[2]; }

  bool owns(const com_ptr<IStation>& candidate) const;

  std::wstring name;
  long type;
  // Zero until set; fill_new_lathe sets only X.
  std::array<double, 3> origin{};
  com_ptr<items<IStation>> stations;
  com_ptr<solids> solid_list;
};

// Name and number are fixed at construction and have no setters.
class program_entry final : public platform::com::object<program_entry, IProgramEntry> {
 public:
  program_entry(std::wstring name, long number) : name_(std::move(name)), number_(number) {}
  std::wstring Name() override { return name_; }
  long Number() override { return number_; }

 private:
  std::wstring name_;
  long number_;
};

class machine_definition final : public platform::com::object<machine_definition, IMachineDefinition> {
 public:
  // Its origin is reached only by name through these members, which map MachineOriginX, Y and Z to
  // origin[0], [1] and [2].
  static std::span<const platform::com::dispatch_member<machine_definition>> late_bound_members();
  std::array<double, 3> origin{};
};

// What both setups offer by name.
struct setup_settings {
  // Creates the machine definition, so definition is never null after construction.
  setup_settings();
  long program_number = 0;
  std::wstring program_name;
  std::array<double, 20> custom{};
  std::array<std::wstring, 10> custom_text;
  com_ptr<machine_definition> definition;
};
// Lets both setup classes share a single by-name table instead of each keeping its own.
_variant_t invoke_setup_settings(setup_settings& settings, std::wstring_view name, platform::com::invoke_kind kind,
                                 std::span<const _variant_t> arguments);

class lathe_setup final : public platform::com::object<lathe_setup, ILatheSetup> {
 public:
  lathe_setup();
  com_ptr<IItems<ITurret>> Turrets() override { return turrets; }
  com_ptr<IItems<IProgramEntry>> Programs() override { return programs; }
  _variant_t Invoke(std::wstring_view name, platform::com::invoke_kind kind,
                    std::span<const _variant_t> arguments) override {
    // Any name or kind the settings table lacks is left to dispatch_by_name to handle.
    return invoke_setup_settings(settings, name, kind, arguments);
  }

  setup_settings settings;
  com_ptr<items<ITurret>> turrets;
  com_ptr<items<IProgramEntry>> programs;
};

class mill_setup final : public platform::com::object<mill_setup, IMillSetup> {
 public:
  mill_setup();
  long InterfaceSize() override { return interface_size; }
  com_ptr<IItems<IStation>> Stations() override { return stations; }
  _variant_t Invoke(std::wstring_view name, platform::com::invoke_kind kind,
                    std::span<const _variant_t> arguments) override {
    return invoke_setup_settings(settings, name, kind, arguments);
  }

  setup_settings settings;
  // Defaults to 40 even for setups not made by fill_new_mill.
  long interface_size = 40;
  com_ptr<items<IStation>> stations;
};

// The setups of a new document: a lathe has two turrets of 12 stations (at X 200 and -200, the
// stations 100 out at every 30 degrees), a milling machine a tool changer of 24 stations with
// interface size 40.
void fill_new_lathe(lathe_setup& setup);
void fill_new_mill(mill_setup& setup);

}  // namespace host::model
