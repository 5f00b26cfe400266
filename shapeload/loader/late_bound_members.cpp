// The library's classes called by name, as a late-bound client calls them: every member of the
// early-bound interfaces, with the same rules; a collection's Item also answers as its default
// member and its NewEnum as its enumerator. A component answers no name: a client holds and passes
// it but reads nothing of it.
#include <array>

#include "shapeload/loader/esp_graphic.h"

namespace shapeload {
namespace {

using platform::_variant_t;
using platform::com::argument;
using platform::com::dispatch_member;
using platform::com::DISPID_NEWENUM;
using platform::com::DISPID_VALUE;
using platform::com::invoke_kind;
using platform::com::object_variant;
using platform::com::variant_object;
using arguments = std::span<const _variant_t>;

// A member that returns nothing.
template <class call_type>
_variant_t done(call_type&& call) {
  // Lets a put or a method that returns nothing answer the dispatcher with an empty variant.
  call();
  return {};
}

// Each row that reads first or second declares a minimum argument count of at least that many.
const _variant_t& first(arguments a) { return argument(a, 0); }
const _variant_t& second(arguments a) { return argument(a, 1); }
// A long is answered as a four-byte integer variant, and the cast narrows it where long is wider
// than 32 bits.
_variant_t number(long value) { return _variant_t::of_i4(static_cast<std::int32_t>(value)); }

// The members of a collection: its own two that add an item, then Count, Item (the default member),
// NewEnum (the enumerator), Remove and RemoveAll. A collection passes the same two rows on every
// call; the table is made on the first.
template <class c_type>
std::span<const dispatch_member<c_type>> collection_members(const dispatch_member<c_type>& add,
                                                            const dispatch_member<c_type>& add_new) {
  // The static belongs to each instantiation of the template, so the components and the geometries
  // collections each build and keep their own table.
  static const std::array<dispatch_member<c_type>, 7> members{{
      add,
      add_new,
      {L"Count", invoke_kind::call, 0, 0, [](c_type& c, int, arguments) { return number(c.Count()); }},
      {L"Item", invoke_kind::call, 1, 1, [](c_type& c, int, arguments a) { return object_variant(c.Item(first(a))); },
       0, 0, DISPID_VALUE},
      {L"NewEnum", invoke_kind::call, 0, 0,
       [](c_type& c, int, arguments) { return _variant_t(c.NewEnum(), platform::VT_UNKNOWN); }, 0, 0, DISPID_NEWENUM},
      {L"Remove", invoke_kind::call, 1, 1,
       [](c_type& c, int, arguments a) { return done([&] { c.Remove(first(a)); }); }},
      {L"RemoveAll", invoke_kind::call, 0, 0, [](c_type& c, int, arguments) { return done([&] { c.RemoveAll(); }); }},
  }};
  // The span refers to the static array, so it stays valid after the call.
  return members;
}

}  // namespace

// Each property name appears in two rows: a put row that takes one argument and a call row that
// takes none. The dispatcher tells a read from a write by the row's invoke kind.
std::span<const dispatch_member<QMEspGraphic>> QMEspGraphic::late_bound_members() {
  using graphic_class = QMEspGraphic;
  // Twenty rows: nine properties with a put and a call row each, plus two shape getters, two shape
  // loaders and RefreshQuillmarkShapes.
  static constexpr std::array<dispatch_member<graphic_class>, 20> members{{
      {L"EspritApplication", invoke_kind::put, 1, 1,
       [](graphic_class& g, int, arguments a) {
         // The argument variant is turned into the application interface before the setter
         // receives it.
         return done([&] { g.EspritApplication(variant_object<host::IApplication>(first(a))); });
       }},
      {L"EspritApplication", invoke_kind::call, 0, 0,
       [](graphic_class& g, int, arguments) { return object_variant(g.EspritApplication()); }},
      {L"FileFormat", invoke_kind::put, 1, 1,
       [](graphic_class& g, int, arguments a) { return done([&] { g.FileFormat(first(a).to_int()); }); }},
      {L"FileFormat", invoke_kind::call, 0, 0, [](graphic_class& g, int, arguments) { return number(g.FileFormat()); }},
      {L"GetQuillmarkShape", invoke_kind::call, 2, 2,
       [](graphic_class& g, int, arguments a) {
         // The second argument is SuppressMessages, and the long return code is answered as a
         // number.
         return number(g.GetQuillmarkShape(variant_object<host::ITool>(first(a)), second(a).to_bool()));
       }},
      {L"GetQuillmarkShapes", invoke_kind::call, 2, 2,
       [](graphic_class& g, int, arguments a) {
         // The same as GetQuillmarkShape, but for a tools collection.
         return number(g.GetQuillmarkShapes(variant_object<host::ITools>(first(a)), second(a).to_bool()));
       }},
      {L"KeepLoadedGeofiles", invoke_kind::put, 1, 1,
       [](graphic_class& g, int, arguments a) { return done([&] { g.KeepLoadedGeofiles(first(a).to_bool()); }); }},
      {L"KeepLoadedGeofiles", invoke_kind::call, 0, 0,
       [](graphic_class& g, int, arguments) { return _variant_t(g.KeepLoadedGeofiles()); }},
      {L"LoadEspritToolShape", invoke_kind::call, 2, 2,
       [](graphic_class& g, int, arguments a) {
         // Answers the return code of loading the shape from the tool's property group.
         return number(g.LoadEspritToolShape(variant_object<host::ITool>(first(a)), second(a).to_bool()));
       }},
      {L"LoadEspritToolShapes", invoke_kind::call, 2, 2,
       [](graphic_class& g, int, arguments a) {
         // The collection form of LoadEspritToolShape, with the same two arguments.
         return number(g.LoadEspritToolShapes(variant_object<host::ITools>(first(a)), second(a).to_bool()));
       }},
      {L"ShankColor", invoke_kind::put, 1, 1,
       [](graphic_class& g, int, arguments a) { return done([&] { g.ShankColor(first(a).to_int()); }); }},
      {L"ShankColor", invoke_kind::call, 0, 0, [](graphic_class& g, int, arguments) { return number(g.ShankColor()); }},
      {L"ShankTransparency", invoke_kind::call, 0, 0,
       [](graphic_class& g, int, arguments) { return number(g.ShankTransparency()); }},
      {L"ShankTransparency", invoke_kind::put, 1, 1,
       [](graphic_class& g, int, arguments a) { return done([&] { g.ShankTransparency(first(a).to_int()); }); }},
      {L"ShapeCreationProgram", invoke_kind::put, 1, 1,
       [](graphic_class& g, int, arguments a) { return done([&] { g.ShapeCreationProgram(first(a).to_text()); }); }},
      {L"ShapeCreationProgram", invoke_kind::call, 0, 0,
       [](graphic_class& g, int, arguments) { return _variant_t(g.ShapeCreationProgram()); }},
      {L"ToolGeometries", invoke_kind::call, 0, 0,
       [](graphic_class& g, int, arguments) { return object_variant(g.ToolGeometries()); }},
      {L"TransferDirectory", invoke_kind::put, 1, 1,
       [](graphic_class& g, int, arguments a) { return done([&] { g.TransferDirectory(first(a).to_text()); }); }},
      {L"TransferDirectory", invoke_kind::call, 0, 0,
       [](graphic_class& g, int, arguments) { return _variant_t(g.TransferDirectory()); }},
      {L"RefreshQuillmarkShapes", invoke_kind::call, 0, 0,
       [](graphic_class& g, int, arguments) { return number(g.RefreshQuillmarkShapes()); }},
  }};
  // A constexpr static array, so the table exists before any call and lives for the whole program.
  return members;
}

// Components can be added by hand with Add or built with AddComponent from a layer number and a
// profile.
std::span<const dispatch_member<QMEspToolComponents>> QMEspToolComponents::late_bound_members() {
  using c_type = QMEspToolComponents;
  // These two rows become the first two rows of the shared collection table.
  return collection_members<c_type>(
      {L"Add", invoke_kind::call, 1, 1,
       [](c_type& c, int, arguments a) { return done([&] { c.Add(variant_object<_QMEspToolComponent>(first(a))); }); }},
      {L"AddComponent", invoke_kind::call, 2, 2, [](c_type& c, int, arguments a) {
         // The first argument is the layer as an integer and the second is the profile. The new
         // component is answered as an object.
         return object_variant(c.AddComponent(first(a).to_int(), variant_object<host::ISimProfile>(second(a))));
       }});
}

// Geometries are added by hand with Add or created with AddToolGeometry from a tool id text.
std::span<const dispatch_member<QMEspToolGeometries>> QMEspToolGeometries::late_bound_members() {
  using c_type = QMEspToolGeometries;
  // These two rows fill the first two places of this collection's table.
  return collection_members<c_type>(
      {L"Add", invoke_kind::call, 1, 1,
       [](c_type& c, int, arguments a) { return done([&] { c.Add(variant_object<_QMEspToolGeometry>(first(a))); }); }},
      {L"AddToolGeometry", invoke_kind::call, 1, 1,
       [](c_type& c, int, arguments a) { return object_variant(c.AddToolGeometry(first(a).to_text())); }});
}

// A geometry has no put rows; apart from Components, every member is a call that takes exactly one
// argument.
std::span<const dispatch_member<QMEspToolGeometry>> QMEspToolGeometry::late_bound_members() {
  using T = QMEspToolGeometry;
  // Six rows, all calls, with no default member and no enumerator.
  static constexpr std::array<dispatch_member<T>, 6> members{{
      {L"Components", invoke_kind::call, 0, 0, [](T& t, int, arguments) { return object_variant(t.Components()); }},
      {L"CreateGraphicObjects", invoke_kind::call, 1, 1,
       [](T& t, int, arguments a) {
         // The document argument receives the drawing of the loaded shape, and the result is
         // answered as a number.
         return number(t.CreateGraphicObjects(variant_object<host::IDocument>(first(a))));
       }},
      {L"LoadDxfFile", invoke_kind::call, 1, 1,
       [](T& t, int, arguments a) { return number(t.LoadDxfFile(first(a).to_text())); }},
      {L"LoadGeoFile", invoke_kind::call, 1, 1,
       [](T& t, int, arguments a) { return number(t.LoadGeoFile(first(a).to_text())); }},
      {L"LoadProperties", invoke_kind::call, 1, 1,
       [](T& t, int, arguments a) {
         // The custom property passed in is the property group to read the shape from.
         return number(t.LoadProperties(variant_object<host::ICustomProperty>(first(a))));
       }},
      {L"SaveProperties", invoke_kind::call, 1, 1,
       [](T& t, int, arguments a) {
         // Writes the shape into the property group passed in, and answers the call's code.
         return number(t.SaveProperties(variant_object<host::ICustomProperty>(first(a))));
       }},
  }};
  // Returned as a span over the static table, as the other tables are.
  return members;
}

}  // namespace shapeload
