#pragma once
// The order of the tool lines. Milling documents follow their operations (each tool once, at its
// first operation), lathes their turrets and stations, and with both switches of the configuration
// off a document is written in its own tool order, where tools that no operation uses are removed
// from the document or written as the configuration says.
#include "addin/services/module_state.h"
#include "addin/toollist/list_writing.h"

namespace addin {

enum class tool_order { operations, stations, document };

// Operation order when "ToolOutputorderByMillOperation" is "1" and the machine type is not 1
// (lathe); station order when "ToolOutputorderByLatheStation" is "1" and it is 1; document order
// otherwise.
tool_order choose_tool_order(module_state& state, long machine_type);

// Writes the tool lines of the active document in the order choose_tool_order gives.
void write_tool_lines(list_writing& writing);

// Removes exactly this tool object from the collection: by its place, never by its ToolID, which
// other tools may share. A tool that is no longer in the collection is left alone.
void remove_tool(host::ITools& tools, const com_ptr<host::ITool>& tool);

}  // namespace addin
