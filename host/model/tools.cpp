/*
 * A tool stores its parameter values according to its style_definition: numbers in one array of
 * doubles, texts in another, and each parameter reaches its value through its slot. Every write
 * passes through converted, which coerces a variant to the parameter's type. load_value then
 * stores quietly, while set_value also tells the owning tools_collection, which moves the tool in
 * its ID index and raises OnModify. The collection keeps tools in insertion order, indexes them by
 * ToolID, allows several tools to share one ID and resolves an ID to the earliest added. parameter
 * and tool_parameters are live views over a tool, not copies.
 */
#include "host/model/tools.h"

#include <algorithm>
#include <array>

#include "platform/text/text.h"

namespace host::model {
namespace {

using platform::com::argument;
using platform::com::dispatch_member;
using platform::com::invoke_kind;
using platform::com::object_variant;

// Holds the tool and a place, not a value, so Value always reads the tool's current state and
// keeps the tool alive while this object exists.
class parameter final : public platform::com::object<parameter, IParameter> {
 public:
  parameter(com_ptr<tool> owner, std::size_t place) : tool_(std::move(owner)), place_(place) {}

  std::wstring Name() override { return std::wstring(definition().name); }
  long Id() override { return definition().id; }
  platform::VARTYPE Type() override { return definition().type; }
  _variant_t Value() override { return tool_->value(place_); }
  // Goes through set_value, so a value the type cannot take fails and leaves the tool unchanged,
  // and an owned tool reports the change.
  void Value(const _variant_t& value) override { tool_->set_value(place_, value); }
  bool Modified() override { return tool_->modified(place_); }
  void Modified(bool modified) override { tool_->set_modified(place_, modified); }
  // Both entries are named Value and differ only by invoke kind, so a late-bound read calls the
  // getter and a property put calls the setter.
  static std::span<const dispatch_member<parameter>> late_bound_members() {
    static constexpr std::array<dispatch_member<parameter>, 2> members{{
        {L"Value", invoke_kind::call, 0, 0, [](parameter& p, int, std::span<const _variant_t>) { return p.Value(); }},
        {L"Value", invoke_kind::put, 1, 1,
         [](parameter& p, int, std::span<const _variant_t> a) {
           p.Value(argument(a, 0));
           return _variant_t();
         }},
    }};
    return members;
  }

 private:
  // Looked up through the tool's style on each call; the place was valid for that style when the
  // object was made.
  const parameter_definition& definition() const { return *tool_->style().parameters[place_].definition; }

  com_ptr<tool> tool_;
  std::size_t place_;
};

class tool_parameters final : public platform::com::object<tool_parameters, IToolParameters> {
 public:
  explicit tool_parameters(com_ptr<tool> owner) : tool_(std::move(owner)) {}

  long Count() override { return static_cast<long>(tool_->style().parameters.size()); }
  // A position is 1-based within Count, so Item(1) gives place 0, ToolStyle, which comes first in
  // every style. Item(0), a position beyond Count or an unknown name fails with DISP_E_BADINDEX.
  // Names match without regard to case.
  com_ptr<IParameter> Item(const _variant_t& index) override {
    const auto which = platform::com::read_item_index(index);
    const auto& style = tool_->style();
    std::optional<std::size_t> place;
    if (which.position) {
      if (*which.position >= 1 && *which.position <= Count()) place = static_cast<std::size_t>(*which.position - 1);
    } else {
      place = style.find(which.key);
    }
    if (!place)
      fail(platform::DISP_E_BADINDEX, L"A tool of style " + std::to_wstring(style.style) + L" has no parameter " +
                                          (which.position ? std::to_wstring(*which.position) : which.key) + L".");
    // Makes a new object on each call, so two calls for the same parameter give different objects
    // over the same place.
    return platform::com::make_object<parameter>(tool_, *place);
  }
  long Style() override { return tool_->Style(); }
  bool RebuildGraphics() override { return tool_->rebuild_graphics(); }
  void RebuildGraphics(bool rebuild) override { tool_->set_rebuild_graphics(rebuild); }
  static std::span<const dispatch_member<tool_parameters>> late_bound_members() {
    static constexpr std::array<dispatch_member<tool_parameters>, 2> members{{
        {L"Count", invoke_kind::call, 0, 0,
         [](tool_parameters& p, int, std::span<const _variant_t>) { return _variant_t::of_i4(p.Count()); }},
        {L"Item", invoke_kind::call, 1, 1,
         [](tool_parameters& p, int, std::span<const _variant_t> a) { return object_variant(p.Item(argument(a, 0))); }},
    }};
    return members;
  }

 private:
  com_ptr<tool> tool_;
};

}  // namespace

// --- tool ----------------------------------------------------------------------------------------

tool::tool(const style_definition& style, long unit)
    : style_(&style),
      unit_(unit),
      numbers_(style.numbers, 0.0),
      texts_(style.texts),
      modified_(style.parameters.size(), false),
      properties_(platform::com::make_object<custom_properties>()) {
  // Every style carries ToolUnit, so place_of cannot fail here; load_value stores the unit without
  // telling any owner.
  load_value(place_of(L"ToolUnit"), _variant_t(unit));
}

// Fails with DISP_E_BADINDEX, naming the style and the parameter, when the style does not carry
// that name.
std::size_t tool::place_of(std::wstring_view name) const {
  const auto place = style_->find(name);
  if (!place)
    fail(platform::DISP_E_BADINDEX,
         L"A tool of style " + std::to_wstring(style_->style) + L" has no parameter " + std::wstring(name) + L".");
  return *place;
}

// at() throws std::out_of_range on a bad place. VT_I4 values are held as doubles and cast back, so
// a stored 3.0 reads as the integer 3; VT_BSTR values fall to the default branch.
_variant_t tool::value(std::size_t parameter) const {
  const auto& entry = style_->parameters.at(parameter);
  switch (entry.definition->type) {
    case platform::VT_I4: return _variant_t::of_i4(static_cast<std::int32_t>(numbers_[entry.slot]));
    case platform::VT_R8: return _variant_t(numbers_[entry.slot]);
    default: return _variant_t(texts_[entry.slot]);
  }
}

// A conversion error becomes a failure with the platform's error code, and the message quotes the
// value when it is text, or else names its variant type.
_variant_t tool::converted(std::size_t parameter, const _variant_t& value) const {
  const auto& definition = *style_->parameters.at(parameter).definition;
  try {
    return value.converted(definition.type);
  } catch (const platform::_com_error& e) {
    fail(e.Error(), L"The parameter " + std::wstring(definition.name) + L" cannot take the value \"" +
                        (value.vt() == platform::VT_BSTR
                             ? value.text()
                             : L"(" + platform::text::utf8_to_wide(platform::vartype_name(value.vt())) + L")") +
                        L"\".");
  }
}

// Expects a value already converted to the parameter's type, as converted returns it; the arrays
// are indexed without a range check.
void tool::store(std::size_t parameter, const _variant_t& value) {
  const auto& entry = style_->parameters[parameter];
  if (entry.definition->type == platform::VT_BSTR) texts_[entry.slot] = value.text();
  else
    numbers_[entry.slot] =
        entry.definition->type == platform::VT_I4 ? static_cast<double>(value.integer()) : value.real();
}

// Converts and stores but calls no owner, so it raises no event; the constructor uses it for
// ToolUnit.
void tool::load_value(std::size_t parameter, const _variant_t& value) { store(parameter, converted(parameter, value)); }

void tool::set_value(std::size_t parameter, const _variant_t& value) {
  const _variant_t typed = converted(parameter, value);
  // The old ID is read before the store, so the owner can move the tool out of its old index entry
  // when ToolID itself changes.
  const std::wstring old_id = owner_ ? ToolID() : std::wstring();
  store(parameter, typed);
  // The owner receives the parameter's id from parameter_table as the change code.
  if (owner_) owner_->tool_changed(*this, old_id, style_->parameters[parameter].definition->id);
}

_variant_t tool::named(std::wstring_view name) const { return value(place_of(name)); }
void tool::set_named(std::wstring_view name, const _variant_t& value) { set_value(place_of(name), value); }

// These go through the named parameter, so the setters convert and notify as set_value does;
// ToolType reads ToolStyle and has no setter.
std::wstring tool::ToolID() { return named(L"ToolID").text(); }
void tool::ToolID(const std::wstring& id) { set_named(L"ToolID", id); }
long tool::Number() { return named(L"ToolNumber").to_int(); }
void tool::Number(long number) { set_named(L"ToolNumber", number); }
long tool::ToolType() { return named(L"ToolStyle").to_int(); }
long tool::TurretNumber() { return named(L"TurretID").to_int(); }
void tool::TurretNumber(long number) { set_named(L"TurretID", number); }
long tool::StationNumber() { return named(L"StationID").to_int(); }
void tool::StationNumber(long number) { set_named(L"StationID", number); }
double tool::ToolShiftX() { return named(L"ToolShiftX").real(); }
void tool::ToolShiftX(double shift) { set_named(L"ToolShiftX", shift); }
double tool::ToolShiftY() { return named(L"ToolShiftY").real(); }
void tool::ToolShiftY(double shift) { set_named(L"ToolShiftY", shift); }
double tool::ToolShiftZ() { return named(L"ToolShiftZ").real(); }
void tool::ToolShiftZ(double shift) { set_named(L"ToolShiftZ", shift); }

com_ptr<IToolParameters> tool::Parameters() { return platform::com::make_object<tool_parameters>(com_ptr<tool>(this)); }

std::span<const dispatch_member<tool>> tool::late_bound_members() {
  static constexpr std::array<dispatch_member<tool>, 1> members{{
      {L"CustomProperties", invoke_kind::call, 0, 0,
       [](tool& t, int, std::span<const _variant_t>) { return object_variant(t.CustomProperties()); }},
  }};
  return members;
}

// Checks that the style is known and that the unit is unit_inch or unit_metric before it makes the
// tool; either failure gives E_INVALIDARG.
com_ptr<tool> make_tool(long style, long unit_code) {
  const style_definition* definition = find_style(style);
  if (!definition) fail(platform::E_INVALIDARG, L"The host knows no tool style " + std::to_wstring(style) + L".");
  if (unit_code != unit_inch && unit_code != unit_metric)
    fail(platform::E_INVALIDARG, L"Unknown unit code " + std::to_wstring(unit_code) + L" (70 inch, 71 metric).");
  return platform::com::make_object<tool>(*definition, unit_code);
}

com_ptr<ITool> tool_factory::CreateTool(long style, long unit_code) { return make_tool(style, unit_code); }

// --- tools_collection ----------------------------------------------------------------------------

tools_collection::~tools_collection() { release_all(); }

// Clears each tool's owner, so a tool that outlives the collection no longer reports changes to
// it; the destructor relies on this.
void tools_collection::release_all() {
  for (const auto& item : items_) item->set_owner(nullptr, 0);
  items_.clear();
  by_id_.clear();
}

// Null fails with E_POINTER, and only the host's tool class passes the dynamic_cast, because the
// collection needs tool's own members such as set_owner and sequence.
com_ptr<tool> tools_collection::own(const com_ptr<ITool>& item) const {
  if (!item) fail(platform::E_POINTER, L"No tool given.");
  tool* mine = dynamic_cast<tool*>(item.get());
  if (!mine) fail(platform::E_INVALIDARG, L"Only tools made by the host's tool factory can be added.");
  return com_ptr<tool>(mine);
}

// With three tools, position 3 gives place 2 and position 4 fails. A key goes through find_id,
// then through a linear search of items_ for that tool's place.
std::size_t tools_collection::place_of(const _variant_t& index) const {
  const auto which = platform::com::read_item_index(index);
  if (which.position) {
    if (*which.position < 1 || *which.position > static_cast<long long>(items_.size()))
      fail(platform::DISP_E_BADINDEX, L"The document has no tool " + std::to_wstring(*which.position) + L".");
    return static_cast<std::size_t>(*which.position - 1);
  }
  tool* found = find_id(which.key);
  if (!found) fail(platform::DISP_E_BADINDEX, L"The document has no tool with the ToolID " + which.key + L".");
  const auto place = std::find_if(items_.begin(), items_.end(), [&](const auto& t) { return t.get() == found; });
  return static_cast<std::size_t>(place - items_.begin());
}

// A key returns the first tool with that ID directly; a position goes through place_of.
com_ptr<ITool> tools_collection::Item(const _variant_t& index) {
  const auto which = platform::com::read_item_index(index);
  if (!which.position) {
    tool* found = find_id(which.key);
    if (!found) fail(platform::DISP_E_BADINDEX, L"The document has no tool with the ToolID " + which.key + L".");
    return com_ptr<ITool>(found);
  }
  return items_[place_of(index)];
}

tool* tools_collection::find_id(const std::wstring& id) const {
  const auto found = by_id_.find(id);
  // The front of each list has the lowest sequence, so a shared ID resolves to the earliest added
  // tool; an empty list counts as absent.
  return found == by_id_.end() || found->second.empty() ? nullptr : found->second.front();
}

// Keeps each ID's list ordered by sequence: when sequences 2 and 7 share an ID, inserting 5 gives
// 2, 5, 7.
void tools_collection::index(tool& item, const std::wstring& id) {
  auto& with_id = by_id_[id];
  const auto place = std::lower_bound(with_id.begin(), with_id.end(), item.sequence(),
                                      [](const tool* t, std::uint64_t sequence) { return t->sequence() < sequence; });
  with_id.insert(place, &item);
}

void tools_collection::unindex(tool& item, const std::wstring& id) {
  const auto found = by_id_.find(id);
  if (found == by_id_.end()) return;
  std::erase(found->second, &item);
  if (found->second.empty()) by_id_.erase(found);
}

// A tool that already has an owner fails. Otherwise it gets the next sequence number, which only
// ever increases, so the index order follows insertion order.
void tools_collection::enter(const com_ptr<tool>& item) {
  if (item->owner()) fail(platform::E_INVALIDARG, L"The tool " + item->ToolID() + L" belongs to a document already.");
  item->set_owner(this, next_sequence_++);
  items_.push_back(item);
  index(*item, item->ToolID());
}

// Enters the tool without raising OnCreate.
void tools_collection::load(const com_ptr<tool>& item) { enter(item); }

void tools_collection::Add(const com_ptr<ITool>& item) {
  const com_ptr<tool> mine = own(item);
  enter(mine);
  // The event comes after the tool is entered, so sinks already find it in the collection; each
  // sink receives the interface pointer the caller passed.
  log_->add(L"OnCreate", events_.fire([&](IToolsEvents& sink) { sink.OnCreate(item); }));
}

void tools_collection::Remove(const _variant_t& index) {
  // Holding the tool keeps it alive while the sinks run.
  const com_ptr<tool> leaving = items_[place_of(index)];
  const com_ptr<ITool> as_interface = leaving;
  log_->add(L"OnDelete", events_.fire([&](IToolsEvents& sink) { sink.OnDelete(as_interface); }));
  // A sink may have removed the tool itself meanwhile.
  const auto place = std::find(items_.begin(), items_.end(), leaving);
  if (place == items_.end()) return;
  // Removed from the index under its current ToolID, then its owner is cleared so later edits no
  // longer call back into this collection.
  unindex(*leaving, leaving->ToolID());
  items_.erase(place);
  leaving->set_owner(nullptr, 0);
}

// A copy, so later changes to the collection leave a list already taken as it was.
std::vector<com_ptr<ITool>> tools_collection::Items() { return {items_.begin(), items_.end()}; }

void tools_collection::tool_changed(tool& changed, const std::wstring& old_id, long change_code) {
  const std::wstring new_id = changed.ToolID();
  // Reindexes only when the ID actually changed, but OnModify is raised for every change.
  if (new_id != old_id) {
    unindex(changed, old_id);
    index(changed, new_id);
  }
  const com_ptr<ITool> as_interface(&changed);
  log_->add(L"OnModify", events_.fire([&](IToolsEvents& sink) { sink.OnModify(old_id, change_code, as_interface); }));
}

std::span<const dispatch_member<tools_collection>> tools_collection::late_bound_members() {
  static constexpr std::array<dispatch_member<tools_collection>, 4> members{{
      {L"Count", invoke_kind::call, 0, 0,
       [](tools_collection& t, int, std::span<const _variant_t>) { return _variant_t::of_i4(t.Count()); }},
      {L"Item", invoke_kind::call, 1, 1,
       [](tools_collection& t, int, std::span<const _variant_t> a) { return object_variant(t.Item(argument(a, 0))); }},
      {L"Add", invoke_kind::call, 1, 1,
       [](tools_collection& t, int, std::span<const _variant_t> a) {
         t.Add(platform::com::variant_object<ITool>(argument(a, 0)));
         return _variant_t();
       }},
      {L"Remove", invoke_kind::call, 1, 1,
       [](tools_collection& t, int, std::span<const _variant_t> a) {
         t.Remove(argument(a, 0));
         return _variant_t();
       }},
  }};
  return members;
}

}  // namespace host::model
