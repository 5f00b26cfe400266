#include "host/model/document_file.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/file/file.h"
#include "platform/file/path_text.h"
#include "platform/system/system_message.h"
#include "platform/text/text.h"

namespace host::model {
namespace {

using json = nlohmann::ordered_json;
using platform::com::make_object;
using platform::text::utf8_to_wide;
using platform::text::wide_to_utf8;

constexpr const char* format_name = "camhost document";
constexpr int format_version = 1;

// --- writing -------------------------------------------------------------------------------------

json xyz(double x, double y, double z) { return json::array({x, y, z}); }

json property_value(const _variant_t& value) {
  switch (value.vt()) {
    case platform::VT_BSTR: return wide_to_utf8(value.text());
    case platform::VT_EMPTY: return nullptr;
    case platform::VT_R8: return value.real();
    default: return value.to_i8();
  }
}

json properties_json(const property_list& list) {
  json out = json::array();
  for (const auto& item : list.items()) {
    auto& p = static_cast<custom_property&>(*item);
    json entry = {{"name", wide_to_utf8(p.Name())},
                  {"caption", wide_to_utf8(p.Caption())},
                  {"type", p.Type()},
                  {"visible", p.Visible()}};
    if (p.Type() == property_group) entry["properties"] = properties_json(p.children());
    else entry["value"] = property_value(p.Value());
    out.push_back(std::move(entry));
  }
  return out;
}

json tool_json(tool& t) {
  json parameters = json::object();
  json modified = json::array();
  const auto& style = t.style();
  for (std::size_t i = 0; i < style.parameters.size(); ++i) {
    const std::string name = wide_to_utf8(style.parameters[i].definition->name);
    const _variant_t value = t.value(i);
    if (value.vt() == platform::VT_BSTR) {
      if (!value.text().empty()) parameters[name] = wide_to_utf8(value.text());
    } else if (value.to_double() != 0) {
      parameters[name] = property_value(value);
    }
    if (t.modified(i)) modified.push_back(name);
  }
  return {{"style", t.Style()},
          {"unit", t.Unit()},
          {"parameters", parameters},
          {"modified", modified},
          {"rebuildGraphics", t.rebuild_graphics()},
          {"customProperties", properties_json(t.properties()->list())}};
}

json station_json(IStation& s) {
  return {{"number", s.Number()},
          {"referenceKind", s.ReferenceKind()},
          {"offset", s.Offset()},
          {"d1", s.D1()},
          {"d2", s.D2()},
          {"a", s.A()},
          {"b", s.B()}};
}

json stations_json(items<IStation>& stations) {
  json out = json::array();
  for (const auto& s : stations.list) out.push_back(station_json(*s));
  return out;
}

json settings_json(const setup_settings& s) {
  json texts = json::array();
  for (const auto& text : s.custom_text) texts.push_back(wide_to_utf8(text));
  return {{"programNumber", s.program_number},
          {"programName", wide_to_utf8(s.program_name)},
          {"customSettings", s.custom},
          {"customSettingTexts", texts},
          {"machineOrigin", s.definition->origin}};
}

json lathe_json(lathe_setup& lathe) {
  json turrets = json::array();
  for (const auto& item : lathe.turrets->list) {
    auto& t = static_cast<turret&>(*item);
    json solids = json::array();
    for (const auto& placed : t.solid_list->list) {
      const auto station = placed->Station();
      solids.push_back({{"name", wide_to_utf8(placed->Name())},
                        {"color", placed->Color()},
                        {"visible", placed->Visible()},
                        {"unmounted", placed->Unmounted()},
                        {"modelFile", wide_to_utf8(placed->ModelFile())},
                        {"station", station ? json(station->Number()) : json(nullptr)}});
    }
    turrets.push_back({{"name", wide_to_utf8(t.name)},
                       {"type", t.type},
                       {"origin", t.origin},
                       {"stations", stations_json(*t.stations)},
                       {"solids", solids}});
  }
  json programs = json::array();
  for (const auto& p : lathe.programs->list)
    programs.push_back({{"name", wide_to_utf8(p->Name())}, {"number", p->Number()}});
  return {{"settings", settings_json(lathe.settings)}, {"turrets", turrets}, {"programs", programs}};
}

json attributes_json(const graphic_attributes& a) {
  return {{"layer", a.layer ? wide_to_utf8(a.layer->Name()) : std::string()},
          {"lineStyle", a.line_style},
          {"lineWeight", a.line_weight},
          {"color", a.color},
          {"customProperties", properties_json(a.properties->list())}};
}

json point_json(IGraphicPoint& p) { return xyz(p.X(), p.Y(), p.Z()); }

json drawing_json(drawing& d) {
  json segments = json::array();
  for (const auto& item : d.segments->list) {
    auto& s = static_cast<graphic_segment&>(*item);
    segments.push_back({{"start", point_json(*s.StartPoint())},
                        {"end", point_json(*s.EndPoint())},
                        {"attributes", attributes_json(s.attributes)}});
  }
  json arcs = json::array();
  for (const auto& item : d.arcs->list) {
    auto& a = static_cast<graphic_arc&>(*item);
    arcs.push_back({{"center", point_json(*a.CenterPoint())},
                    {"radius", a.Radius()},
                    {"startAngle", a.StartAngle()},
                    {"endAngle", a.EndAngle()},
                    {"axes", a.axes},
                    {"attributes", attributes_json(a.attributes)}});
  }
  return {{"segments", segments}, {"arcs", arcs}};
}

// --- reading -------------------------------------------------------------------------------------

struct document_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A JSON value with the place it was found at, for messages ("/tools/3/parameters").
class node {
 public:
  node(const json& value, std::string where) : value_(&value), where_(std::move(where)) {}

  [[noreturn]] void wrong(const std::string& what) const {
    throw document_error((where_.empty() ? std::string("/") : where_) + ": " + what);
  }
  node operator[](const char* key) const {
    if (!value_->is_object()) wrong("an object is expected");
    const auto found = value_->find(key);
    if (found == value_->end()) wrong(std::string("\"") + key + "\" is missing");
    return {*found, where_ + "/" + key};
  }
  bool has(const char* key) const { return value_->is_object() && value_->contains(key); }
  std::vector<node> elements() const {
    if (!value_->is_array()) wrong("an array is expected");
    std::vector<node> out;
    for (std::size_t i = 0; i < value_->size(); ++i) out.emplace_back((*value_)[i], where_ + "/" + std::to_string(i));
    return out;
  }
  std::vector<std::pair<std::string, node>> members() const {
    if (!value_->is_object()) wrong("an object is expected");
    std::vector<std::pair<std::string, node>> out;
    for (auto it = value_->begin(); it != value_->end(); ++it)
      out.emplace_back(it.key(), node(it.value(), where_ + "/" + it.key()));
    return out;
  }
  long integer() const {
    if (!value_->is_number_integer()) wrong("a whole number is expected");
    // Read as a signed number, an unsigned one beyond its range would wrap.
    if (value_->is_number_unsigned() && value_->get<std::uint64_t>() > INT32_MAX) wrong("the number is out of range");
    const auto v = value_->get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) wrong("the number is out of range");
    return static_cast<long>(v);
  }
  double number() const {
    if (!value_->is_number()) wrong("a number is expected");
    return value_->get<double>();
  }
  bool boolean() const {
    if (!value_->is_boolean()) wrong("true or false is expected");
    return value_->get<bool>();
  }
  std::wstring text() const {
    if (!value_->is_string()) wrong("a text is expected");
    return utf8_to_wide(value_->get<std::string>());
  }
  vec3 point() const {
    const auto xyz = elements();
    if (xyz.size() != 3) wrong("three coordinates are expected");
    return {xyz[0].number(), xyz[1].number(), xyz[2].number()};
  }
  template <std::size_t N>
  std::array<double, N> numbers() const {
    const auto all = elements();
    if (all.size() != N) wrong(std::to_string(N) + " numbers are expected");
    std::array<double, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = all[i].number();
    return out;
  }
  bool is_null() const { return value_->is_null(); }
  const json& raw() const { return *value_; }

 private:
  const json* value_;
  std::string where_;
};

// Runs a model call whose failure means the file holds something the model refuses.
template <class call_type>
void refused_unless(const node& at, call_type&& call) {
  try {
    call();
  } catch (const platform::_com_error& e) {
    at.wrong(wide_to_utf8(e.Description().value_or(L"refused by the host")));
  }
}

_variant_t json_value(const node& at) {
  const json& raw = at.raw();
  if (raw.is_null()) return {};
  if (raw.is_string()) return _variant_t(at.text());
  if (raw.is_number_unsigned() && raw.get<std::uint64_t>() > INT64_MAX) at.wrong("the number is out of range");
  if (raw.is_number_integer()) return _variant_t(static_cast<long long>(raw.get<std::int64_t>()));
  if (raw.is_number()) return _variant_t(raw.get<double>());
  at.wrong("a number, a text or null is expected");
}

void read_properties(const node& list, ICustomProperties& into) {
  for (const auto& entry : list.elements()) {
    const long type = entry["type"].integer();
    com_ptr<ICustomProperty> added;
    refused_unless(entry, [&] {
      added = into.Add(entry["name"].text(), entry["caption"].text(), type,
                       type == property_group ? _variant_t() : json_value(entry["value"]));
    });
    added->Visible(entry["visible"].boolean());
    if (type == property_group) read_properties(entry["properties"], *added->Properties());
  }
}

com_ptr<tool> read_tool(const node& at) {
  com_ptr<tool> made;
  refused_unless(at, [&] { made = make_tool(at["style"].integer(), at["unit"].integer()); });
  for (const auto& [name, stored] : at["parameters"].members()) {
    const auto& value = stored;  // a structured binding cannot be captured before clang 16
    const auto place = made->style().find(utf8_to_wide(name));
    if (!place) value.wrong("a tool of style " + std::to_string(made->Style()) + " has no such parameter");
    refused_unless(value, [&] { made->load_value(*place, json_value(value)); });
  }
  for (const auto& name : at["modified"].elements()) {
    const auto place = made->style().find(name.text());
    if (!place) name.wrong("no such parameter");
    made->set_modified(*place, true);
  }
  made->set_rebuild_graphics(at["rebuildGraphics"].boolean());
  read_properties(at["customProperties"], *made->CustomProperties());
  return made;
}

void read_stations(const node& list, items<IStation>& into) {
  for (const auto& at : list.elements()) {
    const auto s = make_object<station>(at["number"].integer());
    s->reference_kind = at["referenceKind"].integer();
    s->offset = at["offset"].number();
    s->d1 = at["d1"].number();
    s->d2 = at["d2"].number();
    s->a = at["a"].number();
    s->b = at["b"].number();
    into.list.add(s);
  }
}

void read_settings(const node& at, setup_settings& into) {
  into.program_number = at["programNumber"].integer();
  into.program_name = at["programName"].text();
  into.custom = at["customSettings"].numbers<20>();
  const auto texts = at["customSettingTexts"].elements();
  if (texts.size() != into.custom_text.size()) at["customSettingTexts"].wrong("10 texts are expected");
  for (std::size_t i = 0; i < texts.size(); ++i) into.custom_text[i] = texts[i].text();
  into.definition->origin = at["machineOrigin"].numbers<3>();
}

void read_lathe(const node& at, lathe_setup& into) {
  read_settings(at["settings"], into.settings);
  for (const auto& t : at["turrets"].elements()) {
    const auto made = make_object<turret>(t["name"].text(), t["type"].integer(), 0);
    made->origin = t["origin"].numbers<3>();
    read_stations(t["stations"], *made->stations);
    for (const auto& s : t["solids"].elements()) {
      const auto placed = made->solid_list->Add();
      placed->Name(s["name"].text());
      placed->Color(s["color"].integer());
      placed->Visible(s["visible"].boolean());
      placed->Unmounted(s["unmounted"].boolean());
      placed->ModelFile(s["modelFile"].text());
      if (!s["station"].is_null()) {
        const long number = s["station"].integer();
        const auto on = std::find_if(made->stations->list.begin(), made->stations->list.end(),
                                     [&](const com_ptr<IStation>& st) { return st->Number() == number; });
        if (on == made->stations->list.end()) s["station"].wrong("the turret has no such station");
        placed->Station(*on);
      }
    }
    into.turrets->list.add(made);
  }
  for (const auto& p : at["programs"].elements())
    into.programs->list.add(make_object<program_entry>(p["name"].text(), p["number"].integer()));
}

void read_attributes(const node& at, graphic_attributes& into) {
  into.line_style = at["lineStyle"].integer();
  into.line_weight = at["lineWeight"].integer();
  into.color = at["color"].integer();
  read_properties(at["customProperties"], *into.properties);
}

com_ptr<IGraphicPoint> graphic_point_at(vec3 p) { return make_object<graphic_point>(p.x, p.y, p.z); }

void read_drawing(const node& at, drawing& into) {
  for (const auto& s : at["segments"].elements()) {
    const auto made = make_object<graphic_segment>(graphic_point_at(s["start"].point()),
                                                   graphic_point_at(s["end"].point()), into.active_layer);
    read_attributes(s["attributes"], made->attributes);
    into.segments->list.add(made);
  }
  for (const auto& a : at["arcs"].elements()) {
    const auto made = make_object<graphic_arc>(graphic_point_at(a["center"].point()), a["radius"].number(),
                                               a["startAngle"].number(), a["endAngle"].number(), into.active_layer);
    made->axes = a["axes"].numbers<6>();
    read_attributes(a["attributes"], made->attributes);
    into.arcs->list.add(made);
  }
}

// An operation as the file holds it.
struct saved_operation {
  std::wstring name;
  std::wstring tool_id;
  double minutes;
};

saved_operation read_operation(const node& at) {
  return {at["name"].text(), at["toolId"].text(), at["minutes"].number()};
}

// One of the root object's lists (tools, operations), read element by element while the parser
// goes through the text, each element let go as soon as it is read: a large document is never held
// twice in full, as JSON and as the host's objects.
template <class element_type>
class list_reader {
 public:
  using read_function = element_type (*)(const node&);
  list_reader(const char* name, read_function read) : name_(name), read_(read) {}

  // The parser's event of the root's member `member`; false drops the value from the JSON (an
  // element read here).
  bool on_event(std::string_view member, int depth, json::parse_event_t event, json& parsed) {
    using event_t = json::parse_event_t;
    if (member != name_ || depth > 2) return true;
    if (depth == 1) {
      if (event == event_t::key) *this = list_reader(name_, read_);  // of two members, the last counts
      else if (event == event_t::array_start) open_ = streamed_ = true;
      else if (event == event_t::array_end) open_ = false;
      return true;
    }
    if (!open_ || (event != event_t::object_end && event != event_t::array_end && event != event_t::value)) return true;
    std::string where = std::string("/").append(name_).append("/");
    where += std::to_string(count_++);
    if (!failure_) {
      try {
        elements_.push_back(read_(node(parsed, where)));
      } catch (const document_error& e) {
        failure_ = e;
      }
    }
    return false;
  }

  // The elements in order. Fails as reading them one by one after the parse would: with the first
  // element that could not be read, or with what is wrong with the member when it is no list.
  const std::vector<element_type>& elements(const node& root) const {
    if (!streamed_) root[name_].elements();  // missing, or no array: fails
    if (failure_) throw *failure_;
    return elements_;
  }

 private:
  const char* name_;
  read_function read_;
  bool streamed_ = false;  // the member is an array, read here
  bool open_ = false;      // the parser is inside it
  std::size_t count_ = 0;
  std::vector<element_type> elements_;
  std::optional<document_error> failure_;
};

com_ptr<document> read_json(const node& root, const list_reader<com_ptr<tool>>& tools,
                            const list_reader<saved_operation>& operations, std::shared_ptr<failure_log> log) {
  if (root["format"].raw() != format_name) root["format"].wrong(std::string("\"") + format_name + "\" is expected");
  if (root["version"].integer() != format_version) root["version"].wrong("this host reads version 1");
  com_ptr<document> made;
  refused_unless(root, [&] {
    made = make_object<document>(root["unitCode"].integer(), root["machineType"].integer(), std::move(log));
  });
  read_properties(root["customProperties"], *made->properties);
  for (const auto& t : tools.elements(root)) made->tools->load(t);
  for (const auto& o : operations.elements(root)) made->AddOperation(o.name, o.tool_id, o.minutes);
  read_lathe(root["latheSetup"], *made->lathe);
  const node mill = root["millSetup"];
  read_settings(mill["settings"], made->mill->settings);
  made->mill->interface_size = mill["interfaceSize"].integer();
  read_stations(mill["stations"], *made->mill->stations);
  const node sim = root["simulation"];
  made->sim->settings = {sim["shankColor"].integer(), sim["shankTransparent"].boolean(), sim["holderColor"].integer(),
                         sim["holderTransparent"].boolean()};
  read_drawing(root["drawing"], made->graphics);
  return made;
}

[[noreturn]] void unreadable(const std::wstring& source, const std::string& why) {
  fail(platform::E_FAIL, L"The document " + source + L" cannot be read: " + utf8_to_wide(why));
}

// --- the whole file ------------------------------------------------------------------------------

// The document's text on its way into the file, passed on about a megabyte at a time: a large
// document is never held a second time in full, neither as one JSON value nor as one text.
class document_text {
 public:
  explicit document_text(platform::file::staged_file& file) : file_(file) {}

  void add(std::string_view text) { pending_ += text; }
  // The value as dump(1) writes it where it stands `depth` levels deep: its inner lines indented
  // by that many blanks more (a JSON text holds no line break inside a string).
  void add(const json& value, std::size_t depth) {
    for (const char c : value.dump(1)) {
      pending_ += c;
      if (c == '\n') pending_.append(depth, ' ');
    }
  }
  // A member of the document's object; the first one opens the object.
  void member(const std::string& key) {
    add(started_ ? ",\n " : "{\n ");
    started_ = true;
    add(json(key).dump() + ": ");
  }
  // An array member as dump(1) writes it, each element made and written one at a time.
  template <class range_type, class element_json>
  void array(const range_type& elements, element_json to_json) {
    if (elements.begin() == elements.end()) return add("[]");
    std::string_view before = "[\n  ";
    for (const auto& element : elements) {
      add(before);
      add(to_json(element), 2);
      before = ",\n  ";
      if (pending_.size() >= chunk) pass_on();
    }
    add("\n ]");
  }
  // Closes the document's object and passes everything on.
  void finish() {
    add("\n}\n");
    pass_on();
  }

 private:
  static constexpr std::size_t chunk = 1 << 20;

  void pass_on() {
    file_.write(pending_);
    pending_.clear();
  }

  platform::file::staged_file& file_;
  std::string pending_;
  bool started_ = false;
};

void write_json(document& saved, platform::file::staged_file& file) {
  const json head = {
      {"format", format_name},
      {"version", format_version},
      {"unitCode", saved.unit_code},
      {"machineType", saved.machine_type},
      {"customProperties", properties_json(saved.properties->list())},
  };
  const auto& sim = saved.sim->settings;
  const json tail = {
      {"latheSetup", lathe_json(*saved.lathe)},
      {"millSetup",
       {{"settings", settings_json(saved.mill->settings)},
        {"interfaceSize", saved.mill->interface_size},
        {"stations", stations_json(*saved.mill->stations)}}},
      {"simulation",
       {{"shankColor", sim.shank_color},
        {"shankTransparent", sim.shank_transparent},
        {"holderColor", sim.holder_color},
        {"holderTransparent", sim.holder_transparent}}},
      {"drawing", drawing_json(saved.graphics)},
  };
  document_text out(file);
  for (const auto& [key, value] : head.items()) {
    out.member(key);
    out.add(value, 1);
  }
  out.member("tools");
  out.array(saved.tools->tools(), [](const com_ptr<tool>& t) { return tool_json(*t); });
  out.member("operations");
  out.array(saved.operations->list, [](const com_ptr<IOperation>& item) {
    auto& o = static_cast<operation&>(*item);
    return json{
        {"name", wide_to_utf8(o.Name())}, {"toolId", wide_to_utf8(o.tool_id())}, {"minutes", o.OperatingTime()}};
  });
  for (const auto& [key, value] : tail.items()) {
    out.member(key);
    out.add(value, 1);
  }
  out.finish();
}

// Far deeper than the host nests (a custom-property group adds two levels), and shallow enough
// for the reader, which follows the nesting of property groups by recursion.
constexpr int nesting_limit = 200;

// The parser's check of every array and object it begins (`depth` counts the enclosing ones).
bool within_nesting_limit(int depth, json::parse_event_t event, json&) {
  if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
      depth >= nesting_limit)
    throw document_error("its values are nested deeper than " + std::to_string(nesting_limit) + " levels");
  return true;
}

// `source` names the text in messages.
com_ptr<document> document_from_json(const std::string& text, const std::wstring& source,
                                     std::shared_ptr<failure_log> log) {
  list_reader<com_ptr<tool>> tools("tools", read_tool);
  list_reader<saved_operation> operations("operations", read_operation);
  std::string member;  // the root's member the parser is in
  const auto read_lists = [&](int depth, json::parse_event_t event, json& parsed) {
    within_nesting_limit(depth, event, parsed);
    if (depth == 1 && event == json::parse_event_t::key) member = parsed.get<std::string>();
    return tools.on_event(member, depth, event, parsed) && operations.on_event(member, depth, event, parsed);
  };
  json root;
  try {
    root = json::parse(text, read_lists);
  } catch (const json::parse_error& e) {
    unreadable(source, std::string("it is no complete JSON text (") + e.what() + ")");
  } catch (const json::exception& e) {
    // A number beyond a double, for one.
    unreadable(source, std::string("it holds what the host cannot take (") + e.what() + ")");
  } catch (const document_error& e) {
    unreadable(source, e.what());
  }
  try {
    return read_json(node(root, ""), tools, operations, std::move(log));
  } catch (const document_error& e) {
    unreadable(source, e.what());
  }
}

}  // namespace

com_ptr<document> read_document(const std::filesystem::path& file, std::shared_ptr<failure_log> log) {
  std::string text;
  if (platform::file::read_file(file, text)) {
    // A missing folder or a folder in the file's place is as much no file as a missing file.
    std::error_code error;
    unreadable(platform::file::path_to_text(file),
               std::filesystem::is_regular_file(file, error) ? "the file cannot be read" : "there is no such file");
  }
  auto made = document_from_json(text, platform::file::path_to_text(file), std::move(log));
  made->file = file;
  made->name = platform::file::path_to_text(file.filename());
  return made;
}

void write_document(document& saved, const std::filesystem::path& file) {
  // A reader, or a crash while saving, finds the old document or the new one, never a part.
  platform::file::staged_file staged(file);
  write_json(saved, staged);
  staged.sync();  // on the disk before it takes the document's name
  if (const platform::win32_error code = staged.commit()) {
    fail(platform::E_FAIL, L"The file " + platform::file::path_to_text(std::filesystem::absolute(file)) +
                               L" cannot be saved: " + platform::wide_system_reason(code));
  }
}

}  // namespace host::model
