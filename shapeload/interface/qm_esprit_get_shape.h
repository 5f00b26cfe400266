#pragma once
// The shape loader's interface as its clients see it: what the library QMEspritGetShape offers
// (the creatable class QMEspGraphic and the collections and items it hands out), declared once for
// the server and its clients, as a type library would be. The add-in creates a QMEspGraphic by its
// ProgID or class id through the registry and calls it through these interfaces.
//
// Conventions are the host's (host/interfaces/common.h): reference-counted objects reached through
// com_ptr; a failing call throws platform::_com_error; "none" is a null com_ptr; collections count
// from 1. The members stand in the order the library's clients rely on. Every member can also be
// called late, by its name (platform/com/dispatch.h); a collection's Item is its default member and
// its NewEnum the enumerator of a client's `for each` (platform/com/enumerator.h). Booleans are C++
// bools here; over late binding they are variant Booleans (true = -1).
#include <string>

#include "host/interfaces/application.h"
#include "host/interfaces/custom_properties.h"
#include "host/interfaces/document.h"
#include "host/interfaces/sim_geometry.h"
#include "host/interfaces/tools.h"

namespace shapeload {

using host::com_ptr;
using host::IDispatch;
using platform::_variant_t;

inline constexpr wchar_t progid_qm_esp_graphic[] = L"QMEspritGetShape.QMEspGraphic";
inline constexpr platform::com::CLSID CLSID_QMEspGraphic =
    platform::com::guid("{3E0B6F52-8C1D-4B7A-9E24-5D1A7C9B0F31}");

// Which kind of shape file the loader reads.
enum QMGeometryFileformat : long {
  QMGeometry_GEO = 0,  // .geo shape files
  QMGeometry_DXF = 1,  // .dxf shape files
};

// One contour of a tool's shape. Its layer code and profile are the library's own business: a
// client holds and passes components but reads nothing of them.
struct _QMEspToolComponent : IDispatch {
  QM_INTERFACE(_QMEspToolComponent, IDispatch, "{8F4A2C17-6B3E-4D95-A1C8-2E7F90B4D663}");
};

// The components of one shape, in load order, without keys.
struct _QMEspToolComponents : IDispatch {
  QM_INTERFACE(_QMEspToolComponents, IDispatch, "{C51D7E08-3A92-4F6B-8E1D-94B2A6C7F015}");

  virtual void Add(const com_ptr<_QMEspToolComponent>& newComponent) = 0;
  // A new component with the layer code (1 "CUT", 2 "SHANK", 3 "NOCUT"; any other value leaves
  // the code 3) and the profile, appended and returned.
  virtual com_ptr<_QMEspToolComponent> AddComponent(long IsCut, const com_ptr<host::ISimProfile>& profile) = 0;
  virtual long Count() = 0;
  // By 1-based position; none for a position that does not exist.
  virtual com_ptr<_QMEspToolComponent> Item(const _variant_t& index) = 0;
  // An enumerator (IEnumVARIANT) over the components in order.
  virtual com_ptr<platform::com::IUnknown> NewEnum() = 0;
  // A missing position fails.
  virtual void Remove(const _variant_t& index) = 0;
  virtual void RemoveAll() = 0;
};

// The shape of one host tool.
struct _QMEspToolGeometry : IDispatch {
  QM_INTERFACE(_QMEspToolGeometry, IDispatch, "{2B9E6D41-7C05-4A38-B6F2-1D8E5A3C9074}");

  virtual com_ptr<_QMEspToolComponents> Components() = 0;
  // Draws the components into the document as graphic objects; always 0.
  virtual long CreateGraphicObjects(const com_ptr<host::IDocument>& doc) = 0;
  virtual long LoadDxfFile(const std::wstring& Filename) = 0;
  virtual long LoadGeoFile(const std::wstring& Filename) = 0;
  // The group is a custom property of type 30 (the tool's "QuillmarkGeometry").
  virtual long LoadProperties(const com_ptr<host::ICustomProperty>& BaseProperty) = 0;
  virtual long SaveProperties(const com_ptr<host::ICustomProperty>& BaseProperty) = 0;
};

// The loaded shapes, keyed by the tool's ToolID (letter case ignored), in insertion order.
struct _QMEspToolGeometries : IDispatch {
  QM_INTERFACE(_QMEspToolGeometries, IDispatch, "{6D3F0A92-E4B7-4C1E-9A58-B07C2E61D8F4}");

  // A geometry whose key is present already is not entered.
  virtual void Add(const com_ptr<_QMEspToolGeometry>& newGeometry) = 0;
  // A new geometry for the ToolID, entered and returned; none for an empty ToolID.
  virtual com_ptr<_QMEspToolGeometry> AddToolGeometry(const std::wstring& ToolID) = 0;
  virtual long Count() = 0;
  // By 1-based position (a number) or by key (a text); none when there is no such entry.
  virtual com_ptr<_QMEspToolGeometry> Item(const _variant_t& index) = 0;
  // An enumerator (IEnumVARIANT) over the geometries in order.
  virtual com_ptr<platform::com::IUnknown> NewEnum() = 0;
  // A missing position or key fails.
  virtual void Remove(const _variant_t& index) = 0;
  virtual void RemoveAll() = 0;
};

// The shape loader: its settings, its loaded shapes and its bindings to the host.
struct _QMEspGraphic : IDispatch {
  QM_INTERFACE(_QMEspGraphic, IDispatch, "{A7C2E5B9-0D64-4F1A-8B3E-6C9D27F4E158}");

  // The host application whose active document the loader follows; none releases the bindings.
  virtual void EspritApplication(const com_ptr<host::IApplication>& application) = 0;
  virtual com_ptr<host::IApplication> EspritApplication() = 0;
  // A value outside QMGeometry_GEO..QMGeometry_DXF is ignored.
  virtual void FileFormat(long format) = 0;
  virtual long FileFormat() = 0;
  // 0 loaded; 1 invalid transfer directory; 2 no tool; 3 no shape file; 4 shape file not readable;
  // 5 the reader failed.
  virtual long GetQuillmarkShape(const com_ptr<host::ITool>& Tool, bool SuppressMessages) = 0;
  // 0 all loaded; 1 invalid transfer directory; 2 at least one tool failed.
  virtual long GetQuillmarkShapes(const com_ptr<host::ITools>& Tools, bool SuppressMessages) = 0;
  virtual void KeepLoadedGeofiles(bool keep) = 0;
  virtual bool KeepLoadedGeofiles() = 0;
  // 0 rebuilt or loaded; 1 stored group unreadable; 2 "QuillmarkGeometry" is not a group; -1 nothing.
  virtual long LoadEspritToolShape(const com_ptr<host::ITool>& Tool, bool SuppressMessages) = 0;
  // 0, or 1 when at least one tool failed.
  virtual long LoadEspritToolShapes(const com_ptr<host::ITools>& Tools, bool SuppressMessages) = 0;
  virtual void ShankColor(long color) = 0;
  virtual long ShankColor() = 0;
  virtual long ShankTransparency() = 0;
  virtual void ShankTransparency(long transparency) = 0;
  virtual void ShapeCreationProgram(const std::wstring& program) = 0;
  virtual std::wstring ShapeCreationProgram() = 0;
  virtual com_ptr<_QMEspToolGeometries> ToolGeometries() = 0;
  // Stored with the folder separator "/" appended when it does not end in one ("\" counts as
  // "/"); an empty text is stored as "/", which the loading methods take for no directory.
  virtual void TransferDirectory(const std::wstring& directory) = 0;
  virtual std::wstring TransferDirectory() = 0;
  // GetQuillmarkShapes over the bound document's tools, silenced; 0 without a document.
  virtual long RefreshQuillmarkShapes() = 0;
};

}  // namespace shapeload
