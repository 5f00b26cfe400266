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

constexpr wchar_t config_file[] = L"QMEsprit.cfg";
constexpr wchar_t section[] = L"Default";
constexpr wchar_t geometry_group[] = L"QuillmarkGeometry";
constexpr wchar_t tool_guid[] = L"KBM_ToolGuid";

// ResetShifts: bit 1 resets in documents of other kinds than 2, bit 2 in documents of kind 2.
constexpr std::int32_t reset_other_kinds = 1;
constexpr std::int32_t reset_kind_2 = 2;
constexpr long document_kind_2 = 2;

// A shape file that another process still holds is tried this often, this far apart.
constexpr int read_attempts = 10;
constexpr std::chrono::milliseconds read_pause{10};

std::optional<double> numeric_value_of(const std::wstring& text) {
  try {
    return Functions::numeric_value(platform::text::wide_to_utf8(text));
  } catch (const dxf_error&) {
    return std::nullopt;  // beyond any number: not a setting that means anything
  }
}

// The tool's ToolID for a list of failures; a tool that cannot tell it is listed without one.
std::wstring tool_id_of(const com_ptr<host::ITool>& tool) {
  try {
    return tool ? tool->ToolID() : std::wstring();
  } catch (const platform::_com_error&) {
    return {};
  }
}

void append_failure(std::wstring& list, const com_ptr<host::ITool>& tool, std::int32_t code) {
  if (!list.empty()) list += L"\r\n";
  list += L"Tool: " + tool_id_of(tool) + L"  Errorcode: " + std::to_wstring(code);
}

void tell(bool suppress_messages, int code, std::initializer_list<std::wstring> parameters = {}) {
  if (!suppress_messages) show_loading_message(code, parameters);
}

com_ptr<host::ITools> required(const com_ptr<host::ITools>& tools) {
  if (!tools) throw platform::_com_error(platform::E_POINTER, std::nullopt, L"No tools collection given.");
  return tools;
}

// Whether a base name stays a plain file name in the transfer directory: not empty, and without
// folder separators, "..", wildcards or control characters.
bool is_safe_base_name(const std::wstring& base_name) {
  if (base_name.empty() || base_name.find(L"..") != std::wstring::npos) return false;
  for (const wchar_t c : base_name)
    if (c == L'/' || c == L'\\' || c == L'*' || c == L'?' || c < L' ') return false;
  return true;
}

}  // namespace

std::wstring shape_base_name(const std::wstring& tool_id) {
  const std::size_t hash = tool_id.rfind(L'#');
  if (hash == std::wstring::npos) return tool_id;
  const std::wstring last(platform::text::trim_spaces(std::wstring_view(tool_id).substr(hash + 1)));
  if (last.empty()) return tool_id;
  const std::int32_t open = Functions::FindDelimited(last, L"(", L")", false).OpenPos;
  return open >= 2 ? last.substr(0, static_cast<std::size_t>(open - 1)) : last;
}

// --- settings ----------------------------------------------------------------------------------

std::wstring QMEspGraphic::config_value(const wchar_t* key) const {
  return Functions::GetCfgValue(section, key, L"0", configuration_directory_ / config_file);
}

bool QMEspGraphic::debug_geometry() const { return numeric_value_of(config_value(L"DebugQuillmarkGeometry")) == 1.0; }

void QMEspGraphic::ResetShifts(host::ITool& tool) {
  const auto value = numeric_value_of(config_value(L"ResetShifts"));
  if (!value) return;
  std::int32_t flags = 0;
  try {
    flags = Functions::whole_number<std::int32_t>(*value);
  } catch (const dxf_error&) {
    return;  // beyond any flags: not a setting that means anything
  }
  // Without a flag the document's kind does not matter, so no document needs to be bound.
  if ((flags & (reset_other_kinds | reset_kind_2)) == 0) return;
  if (!document_) throw platform::_com_error(platform::E_POINTER, std::nullopt, L"No document is bound.");
  const long kind = document_->MachineType();
  if ((kind == document_kind_2 && (flags & reset_kind_2)) || (kind != document_kind_2 && (flags & reset_other_kinds))) {
    tool.ToolShiftX(0.0);
    tool.ToolShiftY(0.0);
    tool.ToolShiftZ(0.0);
  }
}

// The transfer directory set to an empty text is "/" alone, the root: never a transfer directory.
bool QMEspGraphic::has_transfer_directory() const {
  if (platform::file::text_to_path(transfer_directory_).lexically_normal() == "/") return false;
  return Functions::IsValidTransferDirectory(transfer_directory_);
}

std::wstring QMEspGraphic::shape_file_name(const std::wstring& base_name) const {
  return transfer_directory_ + base_name + (file_format_ == shapeload::QMGeometry_DXF ? L".dxf" : L".geo");
}

com_ptr<_QMEspToolGeometry> QMEspGraphic::geometry_for(const std::wstring& tool_id) {
  if (auto geometry = tool_geometries_->find(tool_id)) return geometry;
  return tool_geometries_->AddToolGeometry(tool_id);
}

// --- one tool ----------------------------------------------------------------------------------

long QMEspGraphic::GetQuillmarkShape(const com_ptr<host::ITool>& Tool, bool SuppressMessages) {
  return at_com_boundary([&] { return get_quillmark_shape_of(Tool, SuppressMessages); });
}

long QMEspGraphic::get_quillmark_shape_of(const com_ptr<host::ITool>& tool, bool suppress_messages) {
  if (tool) ResetShifts(*tool);
  if (!has_transfer_directory()) {
    tell(suppress_messages, 1);
    return 1;
  }
  if (!tool) {
    tell(suppress_messages, 2);
    return 2;
  }
  const std::wstring tool_id = tool->ToolID();
  const std::wstring base_name = shape_base_name(tool_id);
  const std::wstring file = shape_file_name(base_name);
  // A name that is no plain file name would lead elsewhere than the transfer directory.
  if (!is_safe_base_name(base_name) || !Functions::FileExists(file)) {
    tell(suppress_messages, 3, {file});
    return 3;
  }
  bool readable = false;
  for (int attempt = 0; attempt < read_attempts && !readable; ++attempt) {
    readable = Functions::FileIsReadable(file) == 0;
    if (!readable) std::this_thread::sleep_for(read_pause);
  }
  if (!readable) {
    tell(suppress_messages, 4, {file});
    return 4;
  }

  const auto geometry = geometry_for(tool_id);
  std::int32_t code = 0;
  try {
    code = file_format_ == shapeload::QMGeometry_DXF ? geometry->LoadDxfFile(file) : geometry->LoadGeoFile(file);
  } catch (...) {
    code = error_number(std::current_exception());  // a file gone or unreadable since the test
  }
  if (code != 0) {
    tell(suppress_messages, 5, {file, std::to_wstring(code)});
    return 5;
  }

  const auto properties = tool->CustomProperties();
  auto group = Functions::GetPropertyByName(properties, geometry_group);
  if (!group) {
    group = properties->Add(geometry_group, geometry_group, host::property_group);
    group->Visible(true);
  }
  geometry->SaveProperties(group);
  // Only a shape that is loaded and kept with the tool lets its file go; a failed load keeps it
  // for the next try.
  if (!keep_loaded_geofiles_) {
    std::error_code ignored;
    std::filesystem::remove(platform::file::text_to_path(file), ignored);
  }
  if (debug_geometry()) geometry->CreateGraphicObjects(document_.source());
  return 0;
}

long QMEspGraphic::LoadEspritToolShape(const com_ptr<host::ITool>& Tool, bool SuppressMessages) {
  return at_com_boundary([&] { return load_esprit_tool_shape_of(Tool, SuppressMessages); });
}

long QMEspGraphic::load_esprit_tool_shape_of(const com_ptr<host::ITool>& tool, bool suppress_messages) {
  if (!tool) throw platform::_com_error(platform::E_POINTER, std::nullopt, L"No tool given.");
  const std::wstring tool_id = tool->ToolID();
  const auto geometry = geometry_for(tool_id);
  const auto properties = tool->CustomProperties();
  if (const auto group = Functions::GetPropertyByName(properties, geometry_group)) {
    if (group->Type() != host::property_group) {
      tell(suppress_messages, 7);
      return 2;
    }
    if (!geometry) return -1;  // a tool without ToolID has no place among the geometries
    std::int32_t code = 0;
    try {
      code = geometry->LoadProperties(group);
    } catch (...) {
      code = error_number(std::current_exception());  // a group written by another hand
    }
    if (code == 0) return 0;
    tell(suppress_messages, 8, {std::to_wstring(code)});
    return 1;
  }

  if (!Functions::GetPropertyByName(properties, tool_guid)) return -1;
  const std::wstring base_name = shape_base_name(tool_id);
  if (!numeric_value_of(base_name) || !Functions::FileExists(shape_file_name(base_name))) return -1;
  const long code = get_quillmark_shape_of(tool, true);
  if (code == 0) return 0;
  tell(suppress_messages, 9, {std::to_wstring(code)});
  return -1;
}

// --- many tools --------------------------------------------------------------------------------

long QMEspGraphic::GetQuillmarkShapes(const com_ptr<host::ITools>& Tools, bool SuppressMessages) {
  return at_com_boundary([&]() -> long {
    if (!has_transfer_directory()) {
      tell(SuppressMessages, 1);
      return 1;
    }
    const auto tools = required(Tools);
    std::wstring failures;
    for (long i = 1; i <= tools->Count(); ++i) {
      const auto tool = tools->Item(platform::_variant_t(static_cast<int>(i)));
      // One tool that fails does not keep the others from their shapes.
      std::int32_t code = 0;
      try {
        code = get_quillmark_shape_of(tool, true);
      } catch (...) {
        code = error_number(std::current_exception());
      }
      if (code != 0) append_failure(failures, tool, code);
    }
    if (failures.empty()) return 0;
    tell(SuppressMessages, 6, {failures});
    return 2;
  });
}

long QMEspGraphic::LoadEspritToolShapes(const com_ptr<host::ITools>& Tools, bool SuppressMessages) {
  return at_com_boundary([&]() -> long {
    const auto tools = required(Tools);
    std::wstring failures;
    for (long i = 1; i <= tools->Count(); ++i) {
      const auto tool = tools->Item(platform::_variant_t(static_cast<int>(i)));
      try {
        const long code = load_esprit_tool_shape_of(tool, true);
        if (code > 0) append_failure(failures, tool, static_cast<std::int32_t>(code));
      } catch (...) {
        append_failure(failures, tool, error_number(std::current_exception()));
      }
    }
    if (failures.empty()) return 0;
    tell(SuppressMessages, 6, {failures});
    return 1;
  });
}

long QMEspGraphic::RefreshQuillmarkShapes() {
  return at_com_boundary([&]() -> long {
    if (!document_) return 0;
    return GetQuillmarkShapes(document_->Tools(), true);
  });
}

}  // namespace shapeload
