#pragma once
// Command 2, "ToolList -> Quillmark": the active document's tools into the tool-list file
// "QMEspritList.tls" in the folder QMMakeListPath names, then the tool-list import QMMakeList (in
// the folder QMEspritInstallPath names) started on it and waited for.
#include "addin/services/module_state.h"
#include "host/interfaces/document.h"

namespace addin {

// With the active document bound; reports its own failures. A configured header identifier that is
// not a whole number is shown and the command stops before anything is written. An unset QMMakeListPath
// or QMEspritInstallPath shows its message and the command stops. A list that cannot be written
// whole (its folder missing or not writable, a value of the document that cannot be read while a
// failure ends the command) is shown and never handed to the import.
void ExportToolList(module_state& state);

// The same for the given document, the active one for the command.
void ExportToolList(module_state& state, const com_ptr<host::IDocument>& document);

}  // namespace addin
