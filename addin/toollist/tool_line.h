#pragma once
// One tool's line of the tool-list file: nine fields separated by ";",
//   Ident;Ver;T;D;H;R;Operating Time;StationID;Orientation
// Ident is the Quillmark tool number after the "#" of the tool's ToolID ("End mill D12 #1002"),
// T its tool number, D its "LengthCompRegister", R its turret, then the minutes of the operations
// that use it, its station and its "Orientation" ("LatheToolOrientation" for a turning tool).
// Ver and H stay empty.
#include "addin/toollist/list_writing.h"

namespace addin {

// mQuillmarkList.WriteToolLine. A ToolID without exactly one "#" shows "<ToolID> is not allowed
// Toolid!" and writes nothing; an Ident that does not read as a number, or a value of the line
// that cannot be read, writes nothing without a message.
void WriteToolLine(list_writing& writing, const com_ptr<host::ITool>& tool);

}  // namespace addin
