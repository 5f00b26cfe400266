// Giving host tools their shapes: from the shape file the shape generator wrote into the transfer
// directory (GetQuillmarkShape), or from the tool's custom property group "QuillmarkGeometry" that
// a successful load leaves (LoadEspritToolShape), for one tool or a whole tools collection.
#include <chrono>
#include <system_error>
#include <thread>

#include "platform/file/path_text.h"
#include "platform/text/text.h"
#include "shapeload/dxf/dxf_error.h"
#include "shapeload/dxf/functions.h"
#include "shapeload/loader/esp_graphic.h"
#include "shapeload/loader/loader_errors.h"
#include "shapeload/loader/loader_functions.h"
#include "shapeload/loader/loader_messages.h"

namespace shapeload {
namespace {

constexpr wchar_t kConfigFile[] = L"QMEsprit.cfg";
constexpr wchar_t kSection[] = L"Default";
constexpr wchar_t kGeometryGroup[] = L"QuillmarkGeometry";
constexpr wchar_t kToolGuid[] = L"KBM_ToolGuid";

// ResetShifts: bit 1 resets in documents of other kinds than 2, bit 2 in documents of kind 2.
constexpr std::int32_t kResetOtherKinds = 1;
constexpr std::int32_t kResetKind2 = 2;
constexpr long kDocumentKind2 = 2;

// A shape file that another process still holds is tried this often, this far apart.
constexpr int kReadAttempts = 10;
constexpr std::chrono::milliseconds kReadPause{10};

std::optional<double> NumericValueOf(const std::wstring& text) {
  try {
    return Functions::NumericValue(platform::text::wide_to_utf8(text));
  } catch (const DxfError&) {
    return std::nullopt;  // beyond any number: not a setting that means anything
  }
}

// The tool's ToolID for a list of failures; a tool that cannot tell it is listed without one.
std::wstring ToolIdOf(const com_ptr<host::ITool>& tool) {
  try {
    return tool ? tool->ToolID() : std::wstring();
  } catch (const platform::_com_error&) {
    return {};
  }
}

void AppendFailure(std::wstring& list, const com_ptr<host::ITool>& tool, std::int32_t code) {
  if (!list.empty()) list += L"\r\n";
  list += L"Tool: " + ToolIdOf(tool) + L"  Errorcode: " + std::to_wstring(code);
}

void Tell(bool suppressMessages, int code, std::initializer_list<std::wstring> parameters = {}) {
  if (!suppressMessages) ShowLoadingMessage(code, parameters);
}

com_ptr<host::ITools> Required(const com_ptr<host::ITools>& tools) {
  if (!tools) throw platform::_com_error(platform::E_POINTER, std::nullopt, L"No tools collection given.");
  return tools;
}

// Whether a base name stays a plain file name in the transfer directory: not empty, and without
// folder separators, "..", wildcards or control characters.
bool IsSafeBaseName(const std::wstring& baseName) {
  if (baseName.empty() || baseName.find(L"..") != std::wstring::npos) return false;
  for (const wchar_t c : baseName)
    if (c == L'/' || c == L'\\' || c == L'*' || c == L'?' || c < L' ') return false;
  return true;
}

}  // namespace

std::wstring ShapeBaseName(const std::wstring& toolId) {
  const std::size_t hash = toolId.rfind(L'#');
  if (hash == std::wstring::npos) return toolId;
  const std::wstring last(Functions::TrimSpaces(std::wstring_view(toolId).substr(hash + 1)));
  if (last.empty()) return toolId;
  const std::int32_t open = Functions::FindDelimited(last, L"(", L")", false).OpenPos;
  return open >= 2 ? last.substr(0, static_cast<std::size_t>(open - 1)) : last;
}

// --- settings ----------------------------------------------------------------------------------

std::wstring QMEspGraphic::ConfigValue(const wchar_t* key) const {
  return Functions::GetCfgValue(kSection, key, L"0", configurationDirectory_ / kConfigFile);
}

bool QMEspGraphic::DebugGeometry() const { return NumericValueOf(ConfigValue(L"DebugQuillmarkGeometry")) == 1.0; }

void QMEspGraphic::ResetShifts(host::ITool& tool) {
  const auto value = NumericValueOf(ConfigValue(L"ResetShifts"));
  if (!value) return;
  std::int32_t flags = 0;
  try {
    flags = Functions::WholeNumber<std::int32_t>(*value);
  } catch (const DxfError&) {
    return;  // beyond any flags: not a setting that means anything
  }
  // Without a flag the document's kind does not matter, so no document needs to be bound.
  if ((flags & (kResetOtherKinds | kResetKind2)) == 0) return;
  if (!document_) throw platform::_com_error(platform::E_POINTER, std::nullopt, L"No document is bound.");
  const long kind = document_->MachineType();
  if ((kind == kDocumentKind2 && (flags & kResetKind2)) || (kind != kDocumentKind2 && (flags & kResetOtherKinds))) {
    tool.ToolShiftX(0.0);
    tool.ToolShiftY(0.0);
    tool.ToolShiftZ(0.0);
  }
}

// The transfer directory set to an empty text is "/" alone, the root: never a transfer directory.
bool QMEspGraphic::HasTransferDirectory() const {
  if (platform::file::text_to_path(transferDirectory_).lexically_normal() == "/") return false;
  return Functions::IsValidTransferDirectory(transferDirectory_);
}

std::wstring QMEspGraphic::shape_file_name(const std::wstring& baseName) const {
  return transferDirectory_ + baseName + (fileFormat_ == shapeload::QMGeometry_DXF ? L".dxf" : L".geo");
}

com_ptr<_QMEspToolGeometry> QMEspGraphic::GeometryFor(const std::wstring& toolId) {
  if (auto geometry = toolGeometries_->Find(toolId)) return geometry;
  return toolGeometries_->AddToolGeometry(toolId);
}

// --- one tool ----------------------------------------------------------------------------------

long QMEspGraphic::GetQuillmarkShape(const com_ptr<host::ITool>& Tool, bool SuppressMessages) {
  return AtComBoundary([&] { return GetQuillmarkShapeOf(Tool, SuppressMessages); });
}

long QMEspGraphic::GetQuillmarkShapeOf(const com_ptr<host::ITool>& tool, bool suppressMessages) {
  if (tool) ResetShifts(*tool);
  if (!HasTransferDirectory()) {
    Tell(suppressMessages, 1);
    return 1;
  }
  if (!tool) {
    Tell(suppressMessages, 2);
    return 2;
  }
  const std::wstring toolId = tool->ToolID();
  const std::wstring baseName = ShapeBaseName(toolId);
  const std::wstring file = shape_file_name(baseName);
  // A name that is no plain file name would lead elsewhere than the transfer directory.
  if (!IsSafeBaseName(baseName) || !Functions::FileExists(file)) {
    Tell(suppressMessages, 3, {file});
    return 3;
  }
  bool readable = false;
  for (int attempt = 0; attempt < kReadAttempts && !readable; ++attempt) {
    readable = Functions::FileIsReadable(file) == 0;
    if (!readable) std::this_thread::sleep_for(kReadPause);
  }
  if (!readable) {
    Tell(suppressMessages, 4, {file});
    return 4;
  }

  const auto geometry = GeometryFor(toolId);
  std::int32_t code = 0;
  try {
    code = fileFormat_ == shapeload::QMGeometry_DXF ? geometry->LoadDxfFile(file) : geometry->LoadGeoFile(file);
  } catch (...) {
    code = ErrorNumber(std::current_exception());  // a file gone or unreadable since the test
  }
  if (code != 0) {
    Tell(suppressMessages, 5, {file, std::to_wstring(code)});
    return 5;
  }

  const auto properties = tool->CustomProperties();
  auto group = Functions::GetPropertyByName(properties, kGeometryGroup);
  if (!group) {
    group = properties->Add(kGeometryGroup, kGeometryGroup, host::property_group);
    group->Visible(true);
  }
  geometry->SaveProperties(group);
  // Only a shape that is loaded and kept with the tool lets its file go; a failed load keeps it
  // for the next try.
  if (!keepLoadedGeofiles_) {
    std::error_code ignored;
    std::filesystem::remove(platform::file::text_to_path(file), ignored);
  }
  if (DebugGeometry()) geometry->CreateGraphicObjects(document_.source());
  return 0;
}

long QMEspGraphic::LoadEspritToolShape(const com_ptr<host::ITool>& Tool, bool SuppressMessages) {
  return AtComBoundary([&] { return LoadEspritToolShapeOf(Tool, SuppressMessages); });
}

long QMEspGraphic::LoadEspritToolShapeOf(const com_ptr<host::ITool>& tool, bool suppressMessages) {
  if (!tool) throw platform::_com_error(platform::E_POINTER, std::nullopt, L"No tool given.");
  const std::wstring toolId = tool->ToolID();
  const auto geometry = GeometryFor(toolId);
  const auto properties = tool->CustomProperties();
  if (const auto group = Functions::GetPropertyByName(properties, kGeometryGroup)) {
    if (group->Type() != host::property_group) {
      Tell(suppressMessages, 7);
      return 2;
    }
    if (!geometry) return -1;  // a tool without ToolID has no place among the geometries
    std::int32_t code = 0;
    try {
      code = geometry->LoadProperties(group);
    } catch (...) {
      code = ErrorNumber(std::current_exception());  // a group written by another hand
    }
    if (code == 0) return 0;
    Tell(suppressMessages, 8, {std::to_wstring(code)});
    return 1;
  }

  if (!Functions::GetPropertyByName(properties, kToolGuid)) return -1;
  const std::wstring baseName = ShapeBaseName(toolId);
  if (!NumericValueOf(baseName) || !Functions::FileExists(shape_file_name(baseName))) return -1;
  const long code = GetQuillmarkShapeOf(tool, true);
  if (code == 0) return 0;
  Tell(suppressMessages, 9, {std::to_wstring(code)});
  return -1;
}

// --- many tools --------------------------------------------------------------------------------

long QMEspGraphic::GetQuillmarkShapes(const com_ptr<host::ITools>& Tools, bool SuppressMessages) {
  return AtComBoundary([&]() -> long {
    if (!HasTransferDirectory()) {
      Tell(SuppressMessages, 1);
      return 1;
    }
    const auto tools = Required(Tools);
    std::wstring failures;
    for (long i = 1; i <= tools->Count(); ++i) {
      const auto tool = tools->Item(platform::_variant_t(static_cast<int>(i)));
      // One tool that fails does not keep the others from their shapes.
      std::int32_t code = 0;
      try {
        code = GetQuillmarkShapeOf(tool, true);
      } catch (...) {
        code = ErrorNumber(std::current_exception());
      }
      if (code != 0) AppendFailure(failures, tool, code);
    }
    if (failures.empty()) return 0;
    Tell(SuppressMessages, 6, {failures});
    return 2;
  });
}

long QMEspGraphic::LoadEspritToolShapes(const com_ptr<host::ITools>& Tools, bool SuppressMessages) {
  return AtComBoundary([&]() -> long {
    const auto tools = Required(Tools);
    std::wstring failures;
    for (long i = 1; i <= tools->Count(); ++i) {
      const auto tool = tools->Item(platform::_variant_t(static_cast<int>(i)));
      try {
        const long code = LoadEspritToolShapeOf(tool, true);
        if (code > 0) AppendFailure(failures, tool, static_cast<std::int32_t>(code));
      } catch (...) {
        AppendFailure(failures, tool, ErrorNumber(std::current_exception()));
      }
    }
    if (failures.empty()) return 0;
    Tell(SuppressMessages, 6, {failures});
    return 1;
  });
}

long QMEspGraphic::RefreshQuillmarkShapes() {
  return AtComBoundary([&]() -> long {
    if (!document_) return 0;
    return GetQuillmarkShapes(document_->Tools(), true);
  });
}

}  // namespace shapeload
