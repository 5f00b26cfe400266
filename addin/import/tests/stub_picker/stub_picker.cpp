// A stand-in for the tool picker QM-ToolExport in the camhost tests: it does what the picker and the
// export program it starts leave behind, without a database. It copies the files that
// QM_STUB_TOOL_FILE and QM_STUB_CUTTING_DATA_FILE name into the folder QMEspritExportPath names, as
// "QM-Esprit-Export.csv" and "QM-Esprit-KB-Integration.csv"; an unset variable copies nothing (the
// user closed the picker without a choice). It never waits for anything.
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

int copy(const char* source_variable, const fs::path& folder, const char* name) {
  const char* source = std::getenv(source_variable);
  if (!source) return 0;
  std::error_code error;
  fs::copy_file(source, folder / name, fs::copy_options::overwrite_existing, error);
  return error ? 1 : 0;
}

}  // namespace

int main() {
  const char* folder = std::getenv("QMEspritExportPath");
  if (!folder) return 1;
  return copy("QM_STUB_TOOL_FILE", folder, "QM-Esprit-Export.csv") |
         copy("QM_STUB_CUTTING_DATA_FILE", folder, "QM-Esprit-KB-Integration.csv");
}
