#pragma once
// What a row of the tool file writes into its tool: the parameters, by column, with their
// conversions, in the order of the columns, and the custom properties the import keeps on every
// tool. A value the host refuses leaves the parameter as it was, and the next one is written.
#include <optional>
#include <string>
#include <string_view>

#include "addin/import/row_conversions.h"
#include "addin/import/tool_file.h"
#include "addin/services/module_state.h"
#include "host/interfaces/tools.h"
#include "platform/com/variant.h"

namespace addin {

// The conversions of a row made when it is read, before anything is written. Every row starts
// from nothing: a conversion that fails leaves its value empty, and its parameter is not written.
struct row_values {
  // The knowledge base's cutter material for the ToolMaterial column.
  std::optional<std::wstring> cutter_material;
  // The lathe orientation, written to LatheToolOrientation.
  platform::_variant_t lathe_orientation;
};

row_values read_row_values(const tool_file::row& row);

// One parameter write of the error-tolerant sequence: a parameter the tool lacks or a value the
// host refuses is passed over.
void write_parameter(host::IToolParameters& parameters, std::wstring_view name,
                     const platform::_variant_t& value) noexcept;
// The same for a custom property (made when missing, of the type asked for).
void write_custom_property(const com_ptr<host::ITool>& tool, const std::wstring& name, long type,
                           const platform::_variant_t& value) noexcept;

// After the identity and the placement: "OldLatheToolOrientation" and "OldOrientation" set to 0,
// so the orientation update that follows takes the orientation as changed; the parameters of
// columns 4 to 126 in column order, the host asked to draw the tool anew right after
// ThreadPerUnit; for a tool with a user model, HolderDimensionA and HolderDimensionD 0.
void write_tool_parameters(module_state& state, const com_ptr<host::ITool>& tool, host::IToolParameters& parameters,
                           const tool_file::row& row, const row_values& values, bool has_user_model);

// Once the tool is in the document: the shifts as the tool file gave them ("ToolShiftXSave",
// "ToolShiftYSave", "ToolShiftZSave"), the tool type ("ToolStyle") and "UserModelFlag".
void write_saved_values(const com_ptr<host::ITool>& tool, const tool_file::row& row);

}  // namespace addin
