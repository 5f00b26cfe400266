/*
 * Implements the setups declared in setups.h: the by-name settings that lathe and mill setups
 * share, the machine definition's origin members, the turret and solid ownership rules, and the
 * defaults of a new document. setup_members and definition_members are tables of entries, each
 * with a name, a kind (call to read, put to write), two counts and a handler; dispatch_by_name
 * picks the entry for a name and kind. A turret owns its stations and its solids collection. The
 * solids point back at it through raw pointers, which the turret's destructor clears, so later
 * calls that need the turret fail with an error.
 */
#include "host/model/setups.h"

#include <algorithm>
#include <numbers>

#include "host/model/errors.h"

namespace host::model {
namespace {

using platform::com::argument;
using platform::com::dispatch_by_name;
using platform::com::dispatch_member;
using platform::com::invoke_kind;
using platform::com::make_object;
using platform::com::object_variant;

constexpr std::array<dispatch_member<setup_settings>, 9> setup_members{{
    {L"ProgramNumber", invoke_kind::call, 0, 0,
     [](setup_settings& s, int, std::span<const _variant_t>) { return _variant_t::of_i4(s.program_number); }},
    {L"ProgramNumber", invoke_kind::put, 1, 1,
     [](setup_settings& s, int, std::span<const _variant_t> a) {
       // Each put handler reads its single value through argument(a, 0) and returns an empty
       // variant.
       s.program_number = argument(a, 0).to_int();
       return _variant_t();
     }},
    {L"ProgramName", invoke_kind::call, 0, 0,
     [](setup_settings& s, int, std::span<const _variant_t>) { return _variant_t(s.program_name); }},
    {L"ProgramName", invoke_kind::put, 1, 1,
     [](setup_settings& s, int, std::span<const _variant_t> a) {
       s.program_name = argument(a, 0).to_text();
       return _variant_t();
     }},
    {L"CustomSetting", invoke_kind::call, 0, 0,
     [](setup_settings& s, int n, std::span<const _variant_t>) { return _variant_t(s.custom[n - 1]); }, 1, 20},
    {L"CustomSetting", invoke_kind::put, 1, 1,
     [](setup_settings& s, int n, std::span<const _variant_t> a) {
       // The index n is 1-based, so CustomSetting(1) is custom[0]. The handler does not check n
       // itself; the trailing 1, 20 of the entry give its range.
       s.custom[n - 1] = argument(a, 0).to_double();
       return _variant_t();
     },
     1, 20},
    {L"CustomSettingStr", invoke_kind::call, 0, 0,
     [](setup_settings& s, int n, std::span<const _variant_t>) { return _variant_t(s.custom_text[n - 1]); }, 1, 10},
    {L"CustomSettingStr", invoke_kind::put, 1, 1,
     [](setup_settings& s, int n, std::span<const _variant_t> a) {
       // The text settings work the same way over 10 slots: CustomSettingStr(10) is
       // custom_text[9].
       s.custom_text[n - 1] = argument(a, 0).to_text();
       return _variant_t();
     },
     1, 10},
    {L"CustomMachineDefinition", invoke_kind::call, 0, 0,
     [](setup_settings& s, int, std::span<const _variant_t>) {
       // Hands out the settings' own definition object rather than a new one, so origin changes
       // made through it show up in later reads.
       return object_variant(com_ptr<IMachineDefinition>(s.definition));
     }},
}};

// A single template serves every axis: origin_of<0> reads X, <1> reads Y and <2> reads Z, so the
// six entries below share two functions.
template <int axis>
_variant_t origin_of(machine_definition& d, int, std::span<const _variant_t>) {
  return _variant_t(d.origin[axis]);
}
template <int axis>
_variant_t set_origin(machine_definition& d, int, std::span<const _variant_t> a) {
  d.origin[axis] = argument(a, 0).to_double();
  return {};
}

constexpr std::array<dispatch_member<machine_definition>, 6> definition_members{{
    {L"MachineOriginX", invoke_kind::call, 0, 0, origin_of<0>},
    {L"MachineOriginX", invoke_kind::put, 1, 1, set_origin<0>},
    {L"MachineOriginY", invoke_kind::call, 0, 0, origin_of<1>},
    {L"MachineOriginY", invoke_kind::put, 1, 1, set_origin<1>},
    {L"MachineOriginZ", invoke_kind::call, 0, 0, origin_of<2>},
    {L"MachineOriginZ", invoke_kind::put, 1, 1, set_origin<2>},
}};

// Adds stations after the last one, numbered on from it up to `count`.
void add_stations(items<IStation>& list, long count) {
  // Numbering starts at the current count plus one, so a list of 12 stations with count 24 gains
  // stations 13 to 24. When count is not above the current size, nothing is added and nothing is
  // removed.
  for (long number = static_cast<long>(list.list.count()) + 1; number <= count; ++number)
    list.list.add(make_object<station>(number));
}

}  // namespace

_variant_t invoke_setup_settings(setup_settings& settings, std::wstring_view name, invoke_kind kind,
                                 std::span<const _variant_t> arguments) {
  return dispatch_by_name<setup_settings>(settings, setup_members, name, kind, arguments);
}

// Each settings object creates its own machine definition, so two setups never share an origin.
setup_settings::setup_settings() : definition(make_object<machine_definition>()) {}

std::span<const dispatch_member<machine_definition>> machine_definition::late_bound_members() {
  return definition_members;
}

void solid::Station(const com_ptr<IStation>& value) {
  // A null value is accepted and clears the seat. A non-null station must be one of this turret's
  // stations, and once the turret is gone (turret_ null), every non-null station is refused.
  if (value && (!turret_ || !turret_->owns(value)))
    fail(platform::E_INVALIDARG, L"A solid can only sit on a station of its own turret.");
  station_ = value;
}

com_ptr<ISolid> solids::Add() {
  // turret_ is cleared by the turret's destructor, so Add fails with E_UNEXPECTED after that.
  if (!turret_) fail(platform::E_UNEXPECTED, L"The document of this turret is closed.");
  com_ptr<ISolid> added = make_object<solid>(*turret_);
  list.add(added);
  return added;
}

turret::turret(std::wstring name, long type, long station_count)
    : name(std::move(name)), type(type), stations(make_items<IStation>()), solid_list(make_object<solids>(*this)) {
  // Stations are numbered 1 to station_count, so station k sits at position k - 1 in the list.
  add_stations(*stations, station_count);
}

turret::~turret() {
  // Clears the back pointer of the collection and of each solid in it, since a client may still
  // hold them after the turret is gone. The static_cast relies on each item being a solid.
  solid_list->detach();
  for (const auto& item : solid_list->list) static_cast<solid*>(item.get())->detach();
}

bool turret::owns(const com_ptr<IStation>& candidate) const {
  // Compares pointers, so a station counts only if it is the very object held in this turret's
  // list.
  return std::any_of(stations->list.begin(), stations->list.end(),
                     [&](const com_ptr<IStation>& s) { return s == candidate; });
}

lathe_setup::lathe_setup() : turrets(make_items<ITurret>()), programs(make_items<IProgramEntry>()) {}

mill_setup::mill_setup() : stations(make_items<IStation>()) {}

void fill_new_lathe(lathe_setup& setup) {
  // Two disc turrets across the spindle, each with its 12 stations 100 mm out at every 30 degrees.
  for (const auto& [name, x] : {std::pair{L"Turret 1", 200.0}, std::pair{L"Turret 2", -200.0}}) {
    const auto made = make_object<turret>(name, 1, 12);
    made->origin = {x, 0, 0};
    for (const auto& item : made->stations->list) {
      auto& s = static_cast<station&>(*item);
      s.d1 = 100;
      // Gives the angle in radians from the station number: station 1 is at 0, station 4 at pi/2
      // (90 degrees) and station 12 at 11pi/6 (330 degrees).
      s.a = (s.Number() - 1) * std::numbers::pi / 6;
    }
    setup.turrets->list.add(made);
  }
  setup.programs->list.add(make_object<program_entry>(L"Main", 1000));
}

void fill_new_mill(mill_setup& setup) {
  setup.interface_size = 40;
  // Fills the list made empty by the constructor with stations 1 to 24.
  add_stations(*setup.stations, 24);
}

}  // namespace host::model
