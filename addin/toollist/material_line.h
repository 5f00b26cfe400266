#pragma once
// The header's material line, "HARLUNDMaterialCode:", from the material the host's knowledge-base
// setup gave the document: its custom properties "KBM_StandardName" and
// "KBM_PartMaterialConditionName".
#include <string>

#include "addin/services/module_state.h"
#include "addin/toollist/list_writing.h"

namespace addin {

// mQuillmarkList.MaterialCodeFromCondition: the text between the condition's first "{" and its
// first "}" ("C45 {4711}" gives "4711"), the text before the first "}" when it has no "{", and the
// empty text when it has no "}" or the "}" comes first. A code that does not read as a number shows
// "not the right HarlundMaterialCode in the interfacefile!"; it is given back all the same.
std::wstring MaterialCodeFromCondition(module_state& state, const std::wstring& condition);

// The standard "None", or none that can be read: the line without a value, and a later failure
// ends the command. Any other standard: the line with the condition's code, or no line when the
// condition cannot be read, and a later failing step is skipped.
void write_material_line(list_writing& writing);

}  // namespace addin
