#pragma once
// The last step of "Tool from Quillmark": the export program's cutting-data file into the
// knowledge base, and the cutter materials of the imported tools.
#include "addin/services/module_state.h"

namespace addin {

// Reads QM-Esprit-KB-Integration.csv from the folder QMEspritExportPath names, writes each record
// into the knowledge base (one transaction a record) and points the ToolMaterial of the active
// document's tools at the cutter material of their number. A failure (a missing file, a short
// record, a failing knowledge base) ends the import with one message; the records before it stay.
// A record with a number that does not read as one is passed over, and one message names each
// such record and field.
// At the end of the file, with OutputMSG 1, reminds the user when the document has no material
// selected. Always returns normally.
void ImportKnowledgeBase(module_state& state);

}  // namespace addin
