// QM-ToolExport, the tool picker: choose a tool, a tool list or a machine, then run the export.
#include "picker/run/headless_kit.h"
#include "picker/run/run.h"

int main(int argc, char** argv) {
  // The dialogs' windows join with their views; until then the picker runs as it does without a
  // display: a start with a mode performs its action, a start without one says why it ends.
  qmte::headless_dialog_kit dialogs;
  return qmte::Run(qmte::current_invocation(argc, argv), qmte::GetSettings(), dialogs);
}
